#pragma once

#include "engine/core/Math.h"
#include "engine/core/Types.h"

#include <span>

namespace engine
{

// A smooth curve through points, addressed by arc length. Lengths are worked out once; a query is a binary search and
// allocates nothing. Every answer is finite: a distance beyond either end, or not a number, gives the nearer end or
// the start.
class SplinePath
{
public:
    SplinePath() = default;

    // The curve is laid through the points and then scaled, so that it keeps its shape under an uneven scale.
    SplinePath(std::span<const FVector> points, bool closed, const FVector& scale);

    float Length() const;

    // The origin when there is no point. May lie beyond the range of a float.
    glm::dvec3 LocationAt(float distance) const;

    // Of unit length; forward when the path has no extent.
    FVector DirectionAt(float distance) const;

private:
    // In double precision, so that nothing a float can say overflows or drowns in rounding.
    using Point = glm::dvec3;

    // The cubic start + a t + b t² + c t³, for t from 0 to 1.
    struct Segment
    {
        Point start;
        Point a;
        Point b;
        Point c;

        Point At(double t) const { return start + t * (a + t * (b + t * c)); }
        Point Velocity(double t) const { return a + t * (2.0 * b + t * 3.0 * c); }
        double LengthBetween(double from, double to) const;
    };

    struct Place
    {
        const Segment& segment;
        double t;
    };

    Place Locate(float distance) const;

    TArray<Segment> m_segments{Segment{Point(0), Point(0), Point(0), Point(0)}};
    TArray<double> m_distances{0.0}; // At the start of each slice of each segment, and last at the end.
};

} // namespace engine
