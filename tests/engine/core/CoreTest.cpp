/*
 * Checks text conversion, names, the random sequence and the rotation maths by fixed inputs with
 * known results. The tests share no fixture and play no game.
 */
#include "engine/core/Random.h"
#include "harness/GameTest.h"

namespace pellmoor
{

TEST(StringTest, ConvertsBetweenEncodings)
{
    EXPECT_EQ(ToUtf8(u"a\u00e9\u20ac\U0001F426"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xA6");
    EXPECT_EQ(FromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xA6"), u"a\u00e9\u20ac\U0001F426");
    // FromNarrow decodes nothing: each of the accented letter's two bytes lies above 0x7F and
    // becomes a question mark of its own.
    EXPECT_EQ(FromNarrow("caf\xC3\xA9\x7F"), u"caf??\x7F");

    // A stray continuation, a cut sequence, an overlong "/", a surrogate, a code point beyond the last.
    for (const std::string malformed : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(FromUtf8(malformed + 'x'), FString(malformed.size(), u'\uFFFD') + u'x');
}

TEST(NameTest, IgnoresLetterCaseAndKeepsItsSpelling)
{
    const FName first = "Ooze";
    const FName second = "oOZE";
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.Text(), "oOZE");
    EXPECT_NE(first, FName("Oozes"));
}

TEST(RandomTest, FollowsItsFixedSequence)
{
    for (const int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(engine::rand(), expected);
}

TEST(MathTest, RotatorsTurnByRollThenPitchThenYaw)
{
    const FVector y(0, 1, 0);
    const FVector z(0, 0, 1);
    EXPECT_TRUE(Near(RotatorToQuat({.yaw = 90}) * kForward, y));
    EXPECT_TRUE(Near(RotatorToQuat({.pitch = 90}) * kForward, z));
    EXPECT_TRUE(Near(RotatorToQuat({.roll = 90}) * z, y));
    // Roll takes z to y, pitch leaves y alone and yaw turns it to -x.
    EXPECT_TRUE(Near(RotatorToQuat({90, 90, 90}) * z, -kForward));
    EXPECT_TRUE(Near(RotatorToQuat(Conv_VectorToRotator({-2, 3, 6})) * kForward, FVector(-2, 3, 6) / 7.0f));
    EXPECT_TRUE(SameRotation(QuatToRotator(QuatFromEuler({10, 20, 30})), {.pitch = 20, .yaw = 30, .roll = 10}));
}

TEST(MathTest, RotatorsSurviveTheTripThroughAQuaternion)
{
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so different angles can
    // describe an equal rotation.
    for (const FRotator rotator :
         {FRotator{10, 20, 30}, {-80, 170, -120}, {90, 40, 10}, {-90, 40, 10}, {89.999f, 5, 70}})
        EXPECT_TRUE(SameRotation(QuatToRotator(RotatorToQuat(rotator)), rotator));
}

TEST(MathTest, SlerpTakesTheShorterArcAtAnEvenPace)
{
    // The short way leads over 180 and measures 80 degrees, so a quarter of it ends at 160; the
    // long way would give 70.
    const Quat blend = QuatSlerp(RotatorToQuat({.yaw = 140}), RotatorToQuat({.yaw = -140}), 0.25f);
    EXPECT_TRUE(SameRotation(QuatToRotator(blend), {.yaw = 160}));
    EXPECT_EQ(QuatSlerp(kNoRotation, kNoRotation, 0.25f), kNoRotation);
}

} // namespace pellmoor
