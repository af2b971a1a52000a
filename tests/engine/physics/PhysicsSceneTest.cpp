/*
 * Steps a bare PhysicsScene, with no world or actors around it, and compares the bodies with
 * results worked out by hand. The scene works on the very bodies that the fixture keeps, so a test
 * changes one through its reference and the next step sees it.
 */
#include "engine/physics/PhysicsScene.h"
#include "harness/GameTest.h"

namespace pellmoor
{

class PhysicsSceneTest : public testing::Test
{
protected:
    SphereBody& Add(const SphereBody& body)
    {
        scene.Add(m_bodies.emplace_back(body));
        return m_bodies.back();
    }

    void Step(int steps, float seconds = 1.0f / 60.0f)
    {
        while (steps-- > 0)
            scene.Step(seconds);
    }

    PhysicsScene scene;

private:
    // A deque, since its elements stay where they are when more are added at the end; the
    // references that Add gives out depend on it.
    std::deque<SphereBody> m_bodies;
};

TEST_F(PhysicsSceneTest, AForceActsForOneStepAndDampingTakesAShareEachSecond)
{
    const SphereBody& pushed = Add({.force = {8, 0, 0}, .radius = 1, .mass = 2});
    const SphereBody& damped = Add({.location = {0, 99, 0}, .velocity = {8, 0, 0}, .mass = 2, .damping = 0.75f});
    Step(2, 0.5f);
    // A force of 8 on a mass of 2 for half a second gives a speed of 2, which the second step
    // leaves alone. Velocity changes before location, so both steps cover 1.
    EXPECT_EQ(pushed.velocity, FVector(2, 0, 0));
    EXPECT_EQ(pushed.location, FVector(2, 0, 0));
    EXPECT_TRUE(Near(damped.velocity, {2, 0, 0}));
}

TEST_F(PhysicsSceneTest, SpheresMeetOnlyWhileBothCollide)
{
    SphereBody& ball = Add({.radius = 10, .mass = 1});
    SphereBody& other = Add({.radius = 10, .mass = 3});
    for (const bool collides : {true, false, true})
    {
        ball = {.location = {-50, 0, 0}, .velocity = {100, 0, 0}, .radius = 10, .mass = 1};
        other = {.radius = 10, .mass = 3, .collides = collides};
        Step(60);
        // The two go on together rather than bounce: 1 * 100 shared by a mass of 1 + 3 is 25.
        EXPECT_TRUE(Near(ball.velocity, {collides ? 25 : 100, 0, 0}, 0.5f));
        EXPECT_TRUE(Near(other.velocity, {collides ? 25 : 0, 0, 0}, 0.5f));
    }
}

TEST_F(PhysicsSceneTest, ASphereWithoutMassIsAnObstacle)
{
    const SphereBody& ball = Add({.location = {-50, 0, 0}, .velocity = {100, 0, 0}, .radius = 10, .mass = 1});
    const SphereBody& obstacle = Add({.radius = 10});
    Step(60);
    EXPECT_NEAR(ball.location.x, -20, 1);
    EXPECT_EQ(obstacle.location, kZeroVector);
}

TEST_F(PhysicsSceneTest, AWildBodyHarmsNoOther)
{
    const SphereBody& bystander = Add({.location = {20, 0, 0}, .radius = 10, .mass = 1});
    SphereBody& wild = Add({});
    // 3e38 is still finite, but squaring it overflows a float.
    for (const float number : {kNaN, kInfinity, -kInfinity, 3e38f})
    {
        for (FVector SphereBody::*member : {&SphereBody::location, &SphereBody::velocity, &SphereBody::force})
        {
            wild = {.radius = 10, .mass = 1};
            (wild.*member).x = number;
            Step(2);
        }
        wild = {.radius = std::abs(number), .mass = 1};
        Step(2);
        EXPECT_TRUE(Near(bystander.location, {20, 0, 0})) << number;
    }

    wild = {.velocity = {-60, 0, 0}, .radius = 10, .mass = 1};
    Step(1);
    EXPECT_TRUE(Near(wild.location, {-1, 0, 0})) << "it takes part again once it is sound";
}

} // namespace pellmoor
