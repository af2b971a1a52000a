#include "pellmoor/flocking/Steering.h"
#include "engine/core/Random.h"
#include "harness/GameTest.h"

namespace pellmoor
{

TEST(SteeringTest, SeparationIsTheOffsetTimesAWeightThatFallsToZero)
{
    const TArray<Motion> flockmates = {{{250, 0, 0}}, {{0, 600, 0}}};
    EXPECT_EQ(Separation({}, flockmates, -2, 1000), FVector(-250 * 500 / 2, 0, 0));
    EXPECT_EQ(Separation({}, flockmates, kNaN, 1000), kZeroVector);
}

TEST(SteeringTest, CoincidentBoidsPushAtRandomInTheOrderZYX)
{
    // The sequence begins odd, odd, even; even, odd, even.
    EXPECT_EQ(Separation({}, TArray<Motion>{{{0, 0, 0.000009f}}}, -2, 1000), FVector(0, -1, -1));
    EXPECT_EQ(Separation({}, TArray<Motion>{{{kNaN, 0, 0}}}, -2, 1000), FVector(0, -1, 0));
    EXPECT_EQ(engine::rand(), 11478);
}

TEST(SteeringTest, AlignmentHasItsTunedScale)
{
    // At right angles, so the angle is pi / 2 * 3.1456 / 180; the double cross product is -mean * speed².
    const Motion boid{.velocity = {10, 0, 0}};
    EXPECT_TRUE(Near(Alignment(boid, {.velocity = {0, 20, 0}}, 0.5f), {0, -27.45054f, 0}, 1e-4f));

    // Both terms are clamped to 1, so any acute angle between fast boids counts as pi / 4, and any obtuse one as
    // three times that.
    EXPECT_TRUE(Near(Alignment(boid, {.velocity = {500, 20, 0}}, 0.5f), {0, -13.72527f, 0}, 1e-4f));
    EXPECT_TRUE(Near(Alignment(boid, {.velocity = {-500, 20, 0}}, 0.5f), {0, -41.17581f, 0}, 1e-4f));
    EXPECT_EQ(Alignment(boid, {.velocity = {10, kNaN, 0}}, 0.5f), kZeroVector);
}

TEST(SteeringTest, TheGoalVectorVanishesAtTheGoal)
{
    EXPECT_TRUE(Near(GoalVector({{1, 1, 1}}, {4, 5, 1}), {3, 4, 0}, 1e-6f));
    EXPECT_EQ(GoalVector({}, {0.00009f, 0, 0}), kZeroVector);
}

TEST(SteeringTest, TheCapLooksOnlyAlongTheGoalButSetsTheWholeSpeed)
{
    const FVector goal(4, 0, 0);
    const FVector force(400, 0, 0); // Adds 100 to the velocity.
    const auto cap = [&](const FVector& velocity, float mass, const FVector& goalVector) {
        return CappedVelocity({.velocity = velocity}, mass, force, 0.5f, goalVector, 600);
    };
    EXPECT_TRUE(Near(cap({500, 800, 0}, 2, goal).value(), {360, 480, 0})) << "exactly the ideal speed is capped";
    EXPECT_TRUE(Near(cap({-900, 0, 0}, 2, goal).value(), {-600, 0, 0})) << "away from the goal too";
    EXPECT_FALSE(cap({499, 9000, 0}, 2, goal));
    EXPECT_FALSE(cap({900, 0, 0}, 2, kZeroVector));
    EXPECT_FALSE(cap({kInfinity, 0, 0}, 2, {1, 1, 1}));
    for (const float mass : {0.0f, -2.0f, kNaN})
        EXPECT_FALSE(cap({900, 0, 0}, mass, goal));
}

TEST(SteeringTest, AMeshTurnsAShareOfTheWayToItsHeadingPlusTheBasis)
{
    const FRotator basis{.yaw = -90};
    EXPECT_TRUE(SameRotation(QuatToRotator(TurnTowards(kNoRotation, {0, 5, 5}, basis, 1)), {45, 0, 0}));
    EXPECT_TRUE(SameRotation(QuatToRotator(TurnTowards(kNoRotation, {5, 0, 0}, basis, 0.25f)), {0, -22.5f, 0}));
    EXPECT_EQ(TurnTowards(kNoRotation, {5, 0, 0}, basis, kNaN), kNoRotation);
}

} // namespace pellmoor
