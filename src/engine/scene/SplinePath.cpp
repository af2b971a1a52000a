#include "engine/scene/SplinePath.h"

#include <algorithm>

namespace engine
{
namespace
{

using Point = glm::dvec3;

constexpr size_t kSlices = 32; // For each segment; equal steps of t.
constexpr double kSliceWidth = 1.0 / kSlices;

Point UnitOrZero(const Point& vector)
{
    const double length = glm::length(vector);
    return length > 0.0 ? vector / length : Point(0);
}

// The points to pass through, without repeats; a closed path ends with its first point again.
TArray<Point> Knots(std::span<const FVector> points, bool closed)
{
    TArray<Point> knots(points.begin(), points.end());
    if (closed && !knots.empty())
        knots.push_back(knots.front());
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    return knots;
}

// Halfway between the chord that arrives and the one that leaves. Their lengths have no say: a long chord beside a
// short one would otherwise throw the short one into a loop.
Point DirectionAtKnot(const TArray<Point>& knots, size_t i, bool closed)
{
    const size_t last = knots.size() - 1;
    const Point& beforeFirst = closed ? knots[last - 1] : knots.front();
    const Point& afterLast = closed ? knots[1] : knots.back();
    const Point& before = i == 0 ? beforeFirst : knots[i - 1];
    const Point& after = i == last ? afterLast : knots[i + 1];
    return UnitOrZero(UnitOrZero(knots[i] - before) + UnitOrZero(after - knots[i]));
}

} // namespace

// Three-point Gauss-Legendre quadrature.
double SplinePath::Segment::LengthBetween(double from, double to) const
{
    const double middle = (from + to) / 2;
    const double offset = (to - from) / 2 * std::sqrt(0.6);
    const auto speed = [this](double t) { return glm::length(Velocity(t)); };
    return (5 * speed(middle - offset) + 8 * speed(middle) + 5 * speed(middle + offset)) / 18 * (to - from);
}

SplinePath::SplinePath(std::span<const FVector> points, bool closed, const FVector& scale)
{
    const Point stretch = IsFinite(scale) ? Point(scale) : Point(0);
    const TArray<Point> knots = Knots(points, closed);
    if (knots.size() < 2)
    {
        m_segments.front().start = knots.empty() ? Point(0) : knots.front() * stretch;
        return;
    }

    m_segments.clear();
    for (size_t i = 0; i + 1 < knots.size(); ++i)
    {
        const Point chord = knots[i + 1] - knots[i];
        const Point leaving = DirectionAtKnot(knots, i, closed) * glm::length(chord);
        const Point arriving = DirectionAtKnot(knots, i + 1, closed) * glm::length(chord);
        m_segments.push_back({knots[i] * stretch, leaving * stretch, (3.0 * chord - 2.0 * leaving - arriving) * stretch,
                              (leaving + arriving - 2.0 * chord) * stretch});

        for (size_t slice = 0; slice < kSlices; ++slice)
        {
            const double from = static_cast<double>(slice) * kSliceWidth;
            m_distances.push_back(m_distances.back() + m_segments.back().LengthBetween(from, from + kSliceWidth));
        }
    }
}

float SplinePath::Length() const
{
    return static_cast<float>(std::min(m_distances.back(), kLargestFloat));
}

glm::dvec3 SplinePath::LocationAt(float distance) const
{
    const auto [segment, t] = Locate(distance);
    return segment.At(t);
}

FVector SplinePath::DirectionAt(float distance) const
{
    // Where the path doubles back it stands still for an instant, so ask a hair's breadth inside the segment.
    constexpr double kHair = 1e-9;
    const auto [segment, t] = Locate(distance);
    const Point direction = UnitOrZero(segment.Velocity(std::clamp(t, kHair, 1.0 - kHair)));
    return direction == Point(0) ? kForward : FVector(direction);
}

SplinePath::Place SplinePath::Locate(float distance) const
{
    if (!(distance > 0.0f)) // Negated, so that a distance that is not a number gives the start.
        return {m_segments.front(), 0.0};
    if (distance >= Length())
        return {m_segments.back(), 1.0};

    const auto end = std::ranges::upper_bound(m_distances, static_cast<double>(distance));
    const auto slice = static_cast<size_t>(end - m_distances.begin()) - 1;
    const Segment& segment = m_segments[slice / kSlices];
    const double from = static_cast<double>(slice % kSlices) * kSliceWidth;
    const double wanted = static_cast<double>(distance) - m_distances[slice];

    // A first guess as if the speed were even across the slice, then Newton's method.
    double t = from + kSliceWidth * wanted / (*end - m_distances[slice]);
    for (int round = 0; round < 3; ++round)
    {
        const double speed = glm::length(segment.Velocity(t));
        if (speed > 0.0)
            t = std::clamp(t - (segment.LengthBetween(from, t) - wanted) / speed, from, from + kSliceWidth);
    }
    return {segment, t};
}

} // namespace engine
