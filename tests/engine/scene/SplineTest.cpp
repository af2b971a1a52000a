/*
 * Samples paths laid through points and checks that distance along them is true length, that their
 * ends hold and that extreme input still gives finite numbers. Three tests drive SplinePath itself
 * with points, a closed flag and a scale; the other two go through a component in a played map,
 * where the actor's transform comes in.
 */
#include "engine/scene/SplineComponent.h"
#include "harness/GameTest.h"

namespace pellmoor
{

using SplineTest = GameTest;

TEST_F(SplineTest, EqualStepsOfDistanceAreEquallyLong)
{
    const TArray<FVector> uneven = {{0, 0, 0}, {40, 10, 0}, {900, 300, 100}, {950, 380, 90}, {200, 1500, -300}};
    for (const bool closed : {false, true})
    {
        // The second scale stretches the axes differently and mirrors one, so lengths have to be
        // measured after scaling; no single factor could correct them.
        for (const FVector scale : {FVector(1), FVector(3, 0.5f, -2)})
        {
            const SplinePath path(uneven, closed, scale);
            const int steps = 4000;
            const float step = path.Length() / steps;
            for (int i = 0; i < steps; ++i)
            {
                const FVector stride = path.LocationAt(step * float(i + 1)) - path.LocationAt(step * float(i));
                // A straight stride is slightly shorter than the curve it spans, hence the half
                // percent of slack.
                ASSERT_NEAR(glm::length(stride), step, step * 0.005f) << i;
                ASSERT_TRUE(Near(glm::normalize(stride), path.DirectionAt(step * (float(i) + 0.5f)), 0.02f)) << i;
            }
            EXPECT_TRUE(Near(path.LocationAt(path.Length()), scale * (closed ? uneven.front() : uneven.back())));
            EXPECT_TRUE(!closed || Near(path.DirectionAt(0), path.DirectionAt(path.Length()))) << "no kink at the join";
            EXPECT_EQ(AllocationsOf([&] { path.LocationAt(500); }), 0U);
        }
    }
}

TEST_F(SplineTest, PointsInALineMakeAStraightPathHoweverTheyAreSpaced)
{
    // The gaps are 1, 0, 899 and 2. The repeated point must add nothing, and the curve must not
    // overshoot and run back, or the length would exceed 902.
    const SplinePath path(TArray<FVector>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {900, 0, 0}, {902, 0, 0}}, false,
                          FVector(1));
    EXPECT_EQ(path.Length(), 902);
    // Distances are clamped to the path, and NaN counts as its start.
    for (const auto& [distance, x] : {std::pair{-5.0f, 0}, {kNaN, 0}, {450, 450}, {903, 902}, {kInfinity, 902}})
        EXPECT_TRUE(Near(path.LocationAt(distance), {x, 0, 0})) << distance;
}

TEST_F(SplineTest, DegeneratePathsGiveFiniteAnswers)
{
    // Among them are no point at all, a path straight up, one that doubles back, gaps of 6e38 that
    // overflow a float, and a gap so small that its square is zero.
    const TArray<TArray<FVector>> pointSets = {{},
                                               {{1, 2, 3}},
                                               {{1, 2, 3}, {1, 2, 3}},
                                               {{0, 0, 0}, {0, 0, 9}},
                                               {{0, 0, 0}, {9, 0, 0}, {0, 0, 0}},
                                               {{-3e38f, 0, 0}, {3e38f, 3e38f, 0}, {3e38f, -3e38f, 0}},
                                               {{0, 0, 0}, {1e-45f, 0, 0}}};
    for (const TArray<FVector>& points : pointSets)
        for (const bool closed : {false, true})
            for (const float scale : {1.0f, 0.0f, 3e38f})
            {
                const SplinePath path(points, closed, FVector(scale));
                ASSERT_TRUE(std::isfinite(path.Length()));
                for (const float distance : {-1.0f, 0.0f, path.Length() / 2, path.Length(), kInfinity, kNaN})
                {
                    EXPECT_TRUE(std::isfinite(glm::length(path.LocationAt(distance))));
                    // Holds even where a scale of 0 folds the path into one spot that has no
                    // direction of its own.
                    EXPECT_NEAR(glm::length(path.DirectionAt(distance)), 1, 1e-5);
                }
            }
}

TEST_F(SplineTest, AMapCanCloseABlueprintsPath)
{
    WriteBlueprint("Line", "SplineComponent", R"("properties": {"Points": [[0, 0, 0], [30, 0, 40]]})");
    // The map sets the flag alone and inherits the points, 50 apart.
    Play(R"({"name": "A", "class": "Actor",
             "components": [{"name": "Path", "class": "/Game/Line", "properties": {"ClosedLoop": true}}]})");
    EXPECT_FLOAT_EQ(Find<USplineComponent>("A.Path").GetSplineLength(), 100) << "there and back";
}

TEST_F(SplineTest, AnswersInWorldSpace)
{
    Play(R"({"name": "A", "class": "Actor", "location": [5, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 4],
             "components": [{"name": "Path", "class": "SplineComponent",
                             "properties": {"Points": [[0, 0, 0], [30, 0, 10]]}}]})");
    auto& spline = Find<USplineComponent>("A.Path");
    // The actor's scale turns the end into (30, 0, 40), which is 50 away. Halfway lies (15, 0,
    // 20); the yaw of 90 makes it (0, 15, 20) and the location adds 5 to x. The pitch is atan(40 /
    // 30), or 53.13 degrees.
    EXPECT_EQ(spline.GetSplineLength(), 50);
    EXPECT_TRUE(Near(spline.GetLocationAtDistanceAlongSpline(25, ESplineCoordinateSpace::World), {5, 15, 20}));
    EXPECT_TRUE(
        SameRotation(spline.GetRotationAtDistanceAlongSpline(50, ESplineCoordinateSpace::World), {53.13f, 90, 0}));

    // The actor's scale of 4 takes this z beyond the range of a float.
    spline.SetPoints({{3e38f, 3e38f, 3e38f}});
    EXPECT_TRUE(IsFinite(spline.GetLocationAtDistanceAlongSpline(0, ESplineCoordinateSpace::World)));
}

} // namespace pellmoor
