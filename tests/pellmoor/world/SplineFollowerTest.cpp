/*
 * Moves a cart along another actor's spline and reads its Y, which on the straight track equals
 * the distance travelled. The cart starts at -7, off the track, so a follower that has not yet
 * moved it is easy to tell from one at distance 0. Ticks last a whole second, so each step is
 * simply the speed.
 */
#include "pellmoor/world/SplineFollower.h"
#include "harness/GameTest.h"

namespace pellmoor
{

// The track runs 100 units along Y.
class SplineFollowerTest : public GameTest
{
protected:
    USplineFollower& PlayCart(const std::string& properties)
    {
        Play(R"({"name": "Cart", "class": "Actor", "location": [0, -7, 0], "components": [
                    {"name": "Root", "class": "SceneComponent"},
                    {"name": "Follower", "class": "SplineFollower", "properties": {)" +
             properties + R"(}}]},
                {"name": "Track", "class": "Actor", "components": [
                    {"name": "Path", "class": "SplineComponent", "properties": {"Points": [[0, 0, 0], [0, 100, 0]]}}]})");
        return Find<USplineFollower>("Cart.Follower");
    }

    // Where the cart is after that many more seconds.
    float After(int seconds)
    {
        // With 0 seconds nothing ticks, so this shows what has happened already.
        Tick(seconds, 1.0f);
        return Find("Cart").GetActorLocation().y;
    }

    FRotator Rotation() { return Find("Cart").RootComponent()->K2_GetComponentRotation(); }
};

TEST_F(SplineFollowerTest, StopsAtTheEndUntilItIsGivenASplineAgain)
{
    USplineFollower& follower = PlayCart(R"("m_splineActor": "Track", "m_speed": 40)");
    EXPECT_EQ(After(0), -7);
    EXPECT_EQ(After(2), 80);
    EXPECT_EQ(follower.GetSplineDistance(), 100);
    EXPECT_EQ(After(1), 100);
    EXPECT_TRUE(SameRotation(Rotation(), {.yaw = 90}));

    // Reaching the end has stopped it, so even a reversed speed does not move it.
    follower.SetSpeed(-10);
    EXPECT_EQ(After(1), 100);
    follower.SetSplineActor(&Find("Track"));
    // Setting the spline starts again from 0. Three seconds at -10 make -30, which is shown as 0
    // but kept, so the next 50 lead to 20.
    EXPECT_EQ(After(3), 0);
    follower.SetSpeed(50);
    EXPECT_EQ(After(1), 20) << "it had gone 30 below the start";
    follower.SetSpeed(kNaN);
    EXPECT_EQ(After(1), 100);
}

TEST_F(SplineFollowerTest, TurnsWithTheSpline)
{
    // The bend is symmetric, so halfway along is its corner, and there it has made half its turn.
    USplineFollower& follower = PlayCart(R"("m_splineActor": "Track")");
    Find<USplineComponent>("Track.Path").SetPoints({{0, 0, 0}, {0, 100, 0}, {-100, 100, 0}});
    // Half the length in one second. The yaw goes from 90 to 180 over the bend, so 135 is its
    // middle.
    follower.SetSpeed(follower.GetSplineDistance() / 2);
    EXPECT_NEAR(After(1), 100, 0.01f);
    EXPECT_TRUE(SameRotation(Rotation(), {.yaw = 135}));
}

TEST_F(SplineFollowerTest, ARepeatDropsTheOvershoot)
{
    // Two seconds make exactly 100 or an overshoot of 140, and both start again at 0 instead of 40
    // further on.
    for (const float speed : {50.0f, 70.0f})
    {
        PlayCart(R"("m_splineActor": "Track", "m_repeat": true, "m_useRotation": false)").SetSpeed(speed);
        EXPECT_EQ(After(2), 0);
        EXPECT_EQ(After(1), speed);
        EXPECT_TRUE(SameRotation(Rotation(), {}));
    }
}

TEST_F(SplineFollowerTest, ATeleportMovesTheOwnerButNotTheFollower)
{
    USplineFollower& follower = PlayCart(R"("m_splineActor": "Track", "m_speed": 10)");
    for (const auto& [distance, y] : {std::pair{500.0f, 100}, {-5, 0}, {60, 60}, {kNaN, 0}, {70, 70}})
    {
        follower.TeleportToPositionOnSpline(distance);
        EXPECT_EQ(After(0), y);
    }
    // The track has a yaw of 90, but a teleport does not turn the owner.
    EXPECT_TRUE(SameRotation(Rotation(), {}));
    // The follower goes on from its own distance of 0, not from 70.
    EXPECT_EQ(After(1), 10);
}

TEST_F(SplineFollowerTest, PausesWhileItIsInactiveOrHasNoSpline)
{
    USplineFollower& follower = PlayCart(R"("m_speed": 10)");
    follower.TeleportToPositionOnSpline(50);
    EXPECT_EQ(After(1), -7);
    EXPECT_EQ(follower.GetSplineDistance(), 0);

    follower.SetSplineActor(&Find("Track"));
    follower.SetActive(false);
    EXPECT_EQ(After(5), -7);
    follower.SetActive(true);
    // The five inactive seconds are not made up for.
    EXPECT_EQ(After(1), 10);

    // Null stops the follower but keeps the spline for teleports, whereas an actor without a
    // spline replaces it with none.
    follower.SetSplineActor(nullptr);
    follower.TeleportToPositionOnSpline(50);
    EXPECT_EQ(After(1), 50) << "stopped, with the earlier spline";
    follower.SetSplineActor(&Find("Cart"));
    EXPECT_EQ(After(1), 50) << "that actor has no spline";
    EXPECT_EQ(follower.GetSplineDistance(), 0);
}

} // namespace pellmoor
