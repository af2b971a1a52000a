/*
 * Runs small scripts, written as JSON, in a playing game and judges them by two traces: the notes
 * that their Notebook calls leave and the text of the log. PlayScript turns function definitions
 * into a blueprint, places it as actor A and plays it; TakeNotes then hands over what was noted
 * since it was last asked. Two tests also call native functions directly, without a blueprint.
 */
#include "engine/object/Interpreter.h"
#include "harness/GameTest.h"

namespace pellmoor
{

class ScriptTest : public GameTest
{
protected:
    // Plays an actor that has a follower and those functions; gives the log.
    std::string PlayScript(const std::string& functions, int frames = 0)
    {
        // A fresh name for each script, as a test may play several and must not meet a blueprint
        // it wrote before.
        const std::string name = fmt::format("Script{}", m_count++);
        WriteBlueprint(name, "Actor",
                       R"("components": [{"name": "Follower", "class": "SplineFollower"}], "functions": {)" +
                           functions + "}");
        return LogOf([&] {
            Play(R"({"name": "A", "class": "/Game/)" + name + R"("})");
            Tick(frames);
        });
    }

private:
    int m_count = 0;
};

TEST_F(ScriptTest, ThunksReadScriptCodeAndNativeArgumentsAlike)
{
    EXPECT_EQ(PlayScript(R"("ReceiveBeginPlay": [{"call": "Notebook.Note", "args": [
        {"call": "Notebook.Join", "args": [{"call": "Notebook.Join", "args": ["a", "b"]}, "c"]}]}, )" +
                         Note("next") + "]"),
              "");
    EXPECT_THAT(TakeNotes(), ElementsAre("abc", "next"));

    const UFunction& join = *FindNativeClass("Notebook")->FindFunction("Join");
    EXPECT_EQ(FromValue<FString>(join.Call(nullptr, TArray<Value>{FString(u"a"), FString(u"b")})), u"ab");
    // A native caller gets an exception for a number where a string belongs; a script's bad
    // argument is logged instead.
    EXPECT_THROW(join.Call(nullptr, TArray<Value>{FString(u"a"), 1.0}), ValueError);
}

TEST_F(ScriptTest, ABoolIsTrueWhenAnyOfItsBitsIsSet)
{
    Start();
    // The one set bit lies in the highest byte, so reading the argument as a single low byte would
    // make it false.
    const ScriptBool highBit{0x01000000};
    FindNativeClass("Notebook")->FindFunction("NoteFlag")->Call(nullptr, TArray<Value>{highBit});

    Script script;
    script.code = {CallToken{"NoteFlag", "Notebook", u"", 1, 3, ""}, Value(highBit), EndOfParameters()};
    Interpreter::Run(script, *UObject::StaticClass()->DefaultObject());
    EXPECT_THAT(TakeNotes(), ElementsAre("true", "true"));
}

TEST_F(ScriptTest, ACallThatCannotBeMadeIsLoggedAndSkipped)
{
    // The expected text follows straight after the function's name, so its brackets tell the
    // place: [0] is the first call, [0].args[0] that call's first argument. In the last case the
    // inner Note must not run either, or "inner" would turn up in the notes.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"call": "Trigger", "on": "Nobody"})", R"([0]: nothing is named "Nobody")"},
        {R"({"call": "Trigger", "on": null})", "[0]: nothing is named"},
        {R"({"call": "Trigger"})", R"([0]: A has no function "Trigger")"},
        {R"({"call": "Nothing.Note"})", R"([0]: no library "Nothing")"},
        {R"({"call": "SplineFollower.SetSpeed", "args": [1]})", "[0]: /Script/Pellmoor.SplineFollower has no static"},
        {R"({"call": "SetSpeed", "on": "self.Follower"})", "[0]: SetSpeed takes 1 argument(s), not 0"},
        {R"({"call": "SetSpeed", "on": "A.Follower", "args": ["fast"]})", "[0].args[0]: expected a number"},
        {R"({"call": "SetSplineActor", "on": "self.Follower", "args": ["A.Follower"]})",
         "[0].args[0]: A.Follower is of class SplineFollower, not Actor"},
        {R"({"call": "Notebook.Note", "args": [{"call": "Missing"}]})", "[0].args[0]: A has no function"},
        {R"({"call": "Notebook.Note", "args": [{"call": "Notebook.Note", "args": ["inner"]}]})",
         "[0].args[0]: Note gives no result"},
    };
    for (const auto& [call, message] : cases)
    {
        const std::string log = PlayScript(fmt::format(R"("ReceiveBeginPlay": [{}, {}])", call, Note("goes on")));
        EXPECT_THAT(log, HasSubstr(std::string(".uasset: functions.ReceiveBeginPlay") + message));
        EXPECT_EQ(Occurrences(log, "\n"), 1U) << log;
        EXPECT_THAT(TakeNotes(), ElementsAre("goes on")) << call;
    }
}

TEST_F(ScriptTest, ASkippedCallIsLoggedOnceForItsPlaceAndTriedAgain)
{
    // The first boid ticks from frame 2, when BasicBoid_2 is still missing, so place [2] is
    // logged. In frame 3 the third boid is there before the other two tick, and both calls
    // succeed. The two equal misspelt calls show that repeats are held back by place, not by text.
    WriteBlueprint("Blueprints/BasicBoid", "Actor", R"("functions": {"Greet": [)" + Note("greeted") + R"(],
        "ReceiveTick": [{"call": "Gret"}, {"call": "Gret"}, {"call": "Greet", "on": "BasicBoid_2"}]})");
    Play(R"({"name": "A", "class": "Actor", "components": [{"name": "Flock", "class": "FlockingHost",
             "properties": {"m_updateRate": 0, "m_spawnRate": 0}}]})");

    const std::string log = LogOf([&] { Tick(3); }); // The third boid comes in the third frame, when two tick.
    for (const char* place : {"ReceiveTick[0]", "ReceiveTick[1]", "ReceiveTick[2]"})
        EXPECT_EQ(Occurrences(log, place), 1U) << log;
    EXPECT_THAT(TakeNotes(), ElementsAre("greeted", "greeted"));
}

TEST_F(ScriptTest, AFunctionThatWouldNeverEndIsAbandonedWithOneMessage)
{
    const std::string callsItselfTwice = R"("ReceiveTick": [{"call": "ReceiveTick"}, {"call": "ReceiveTick"}])";
    std::string doubles = R"("F60": [], "ReceiveTick": [{"call": "F0"}])";
    // Each level calls the next twice, so F60 would be reached 2^60 times at a depth of only about
    // 60: a limit on depth alone would not end this.
    for (int level = 0; level < 60; ++level)
        doubles += fmt::format(R"(, "F{0}": [{{"call": "F{1}"}}, {{"call": "F{1}"}}])", level, level + 1);

    for (const std::string& functions : {callsItselfTwice, doubles})
    {
        // Three frames must still give a single line, and giving up on the tick must not cost the
        // actor its other functions.
        const std::string log = PlayScript(functions + R"(, "ReceiveEndPlay": [)" + Note("still works") + "]", 3);
        EXPECT_THAT(log, HasSubstr(".uasset: functions."));
        EXPECT_EQ(Occurrences(log, "\n"), 1U) << log;
        Stop();
        EXPECT_THAT(TakeNotes(), ElementsAre("still works"));
    }
}

} // namespace pellmoor
