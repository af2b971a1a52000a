/*
 * Checks that faulty content is refused with a message naming the file and the key at fault, and
 * that good content gets the right values. Most tests are tables of cases: ExpectBadFiles writes
 * each one over the same asset, loads it and compares the error. The helpers Blueprint, Flock and
 * Calls build the JSON around the one part that matters. The later tests play whole maps, where
 * notes left by Blueprint functions show what ran, or read curves at chosen times.
 */
#include "engine/assets/CurveFloat.h"
#include "engine/assets/CurveVector.h"
#include "engine/content/AssetLoader.h"
#include "engine/scene/SphereComponent.h"
#include "harness/GameTest.h"
#include "pellmoor/world/RockBridgeActor.h"

#include <sys/stat.h>

namespace pellmoor
{

class ContentTest : public GameTest
{
protected:
    using Case = std::pair<std::string, std::string>; // Content, and part of the message that it must draw.

    // Gives the message of a ContentError, or "no error" when the load succeeds. Any other
    // exception passes through and fails the test.
    static std::string ErrorOf(const std::function<void()>& load)
    {
        try
        {
            load();
            return "no error";
        }
        catch (const ContentError& error)
        {
            return error.what();
        }
    }

    std::string ErrorOfAsset(const std::string& path)
    {
        // Outside ErrorOf, so that a failure to start is not taken for the asset's error.
        Start();
        // Asks for the most general type, so that the fault comes from the content and not from a
        // wrong type asked for here.
        return ErrorOf([&] { LoadAsset<UObject>(path); });
    }

    void ExpectBadFiles(const TArray<Case>& cases)
    {
        for (const auto& [bytes, message] : cases)
        {
            // Overwrites the last case. The file outlives the loop, which lets a test go on to use
            // it.
            WriteAsset("Bad", bytes);
            // The expected text must follow the file's name directly, so a message that starts
            // with a key pins the whole path to it. The bytes are cut to 200 because some cases
            // are enormous.
            EXPECT_THAT(ErrorOfAsset("/Game/Bad"), HasSubstr("Content/Bad.uasset: " + message)) << bytes.substr(0, 200);
        }
    }

    // Puts the pieces together without escaping. Flock with "m_scale": 1 gives {"type":
    // "Blueprint", "parent": "FlockingHost", "properties": {"m_scale": 1}}.
    static std::string Blueprint(const std::string& parent, const std::string& rest)
    {
        return R"({"type": "Blueprint", "parent": ")" + parent + "\", " + rest + "}";
    }

    static std::string Flock(const std::string& property)
    {
        return Blueprint("FlockingHost", R"("properties": {)" + property + "}");
    }

    // The call becomes the first statement of a function F, hence the "functions.F[0]" in the
    // messages.
    static std::string Calls(const std::string& call)
    {
        return Blueprint("Actor", R"("functions": {"F": [)" + call + "]}");
    }
};

TEST_F(ContentTest, DamagedFilesAreNamed)
{
    // Well-formed JSON, nested deeply enough to exhaust the stack of a reader that recurses
    // without a limit. The cases expect an ordinary error about the content instead.
    const std::string deepArray = std::string(100'000, '[') + std::string(100'000, ']');
    std::string deepCall;
    // Each level opens an object and an array, so the 10,000 calls nest 20,000 deep.
    for (int depth = 0; depth < 10'000; ++depth)
        deepCall += R"({"call": "F", "args": [)";
    for (int depth = 0; depth < 10'000; ++depth)
        deepCall += "]}";

    ExpectBadFiles({
        {"", "not valid JSON"},
        {R"({"type": "Map", "act)", "not valid JSON"},
        {"\x89PNG\xFF\xFE", "not valid JSON"},
        {std::string(R"({"type": "Map"})") + '\0' + "junk", "not valid JSON"},
        {R"({"type": "CurveFloat", "keys": [[0, 1e999]]})", "not valid JSON"},
        {deepArray, "expected an object"},
        {Flock(R"("m_meshSwaps": )" + deepArray), "properties.m_meshSwaps[0][0]"},
        {Calls(deepCall), "functions.F[0].args[0].args[0]"},
        {"{}", "type: this key is missing"},
        {R"({"type": "Sound"})", "type: no such type"},
        {R"({"type": "Map", "actor": []})", "actor: unknown key"},
        {R"({"type": "Map", "actors": [{"a": 1}, {"a": {"a": [], "b": 1, "\u0061": 2}}]})",
         "actors[1].a.a: this key is given twice"},
        {R"({"type": "Map", "a\u0000\nb": []})", "a??b: unknown key"},
    });

    // Stretches the last bad case to 300 MiB. The error must be about reading, not about JSON.
    std::filesystem::resize_file(Path("Content/Bad.uasset"), 300 << 20);
    EXPECT_EQ(ErrorOfAsset("/Game/Bad"), "Content/Bad.uasset: cannot be read");
    // Opening a pipe that nobody writes to would normally block, so a loader that simply opened it
    // would hang the test. The mode lets the owner read it, which rules out permissions as the
    // cause.
    mkfifo(Path("Content/Pipe.uasset").c_str(), 0600);
    EXPECT_EQ(ErrorOfAsset("/Game/Pipe"), "Content/Pipe.uasset: cannot be read");
    // A valid map beside the Content folder, so that only the path can be at fault.
    WriteFile("Outside.uasset", R"({"type": "Map"})");
    EXPECT_THAT(ErrorOfAsset("/Game/../Outside"), HasSubstr("is no asset path"));
}

TEST_F(ContentTest, FaultsInBlueprintsNameTheirKey)
{
    // Half of a cycle: one case below gives Bad the parent Child, whose own parent is Bad.
    WriteBlueprint("Child", "/Game/Bad");
    WriteAsset("Curve", R"({"type": "CurveFloat", "keys": [[0, 0]]})");
    WriteAsset("Loaded", R"({"type": "CurveFloat", "keys": [[0, 0]]})");
    // Loaded ahead of the cases, unlike Curve, which is first met as a reference. An assertion,
    // because the case with this parent means nothing if the asset itself is faulty.
    ASSERT_EQ(ErrorOfAsset("/Game/Loaded"), "no error");
    // The numbers sit just past a limit: 1e39 is too large for a float, -1 is below an unsigned
    // integer's range, and 2147483648 is one more than a signed 32-bit integer holds.
    ExpectBadFiles({
        {Flock(R"("m_sped": 1)"), "properties.m_sped: no such property"},
        {Flock(R"("m_scale": 1, "M_SCALE": 2)"), "properties.m_scale: given twice, since names ignore letter case"},
        {Blueprint("Actor", R"("functions": {"F": [], "G": [], "F": []})"), "functions.F: this key is given twice"},
        {Flock(R"("m_scale": "big")"), "properties.m_scale: expected a number"},
        {Flock(R"("m_scale": 1e39)"), "properties.m_scale: the number is too large"},
        {Flock(R"("m_boidCount": -1)"), "properties.m_boidCount: expected a whole number from 0 to 4294967295"},
        {Flock(R"("m_agentViewExtent": 2147483648)"), "properties.m_agentViewExtent: expected a whole number"},
        {Flock(R"("m_agentViewExtent": 1.5)"), "properties.m_agentViewExtent: expected a whole number"},
        {Flock(R"("m_collision": 1)"), "properties.m_collision: expected true or false"},
        {Flock(R"("m_rotationBasis": [1, 2])"), "properties.m_rotationBasis: expected an array of three"},
        {Flock(R"("m_meshSwaps": [null, 7])"), "properties.m_meshSwaps[1]: expected a reference"},
        {Flock(R"("m_meshSwaps": ["/Game/Gone"])"), "properties.m_meshSwaps: Content/Gone.uasset: no such file"},
        {Flock(R"("m_meshSwaps": ["/Game/Curve"])"), "properties.m_meshSwaps: Content/Curve.uasset: type: is a Curve"},
        {Blueprint("/Game/Child", R"("functions": {})"), "parent: Content/Bad.uasset: a cycle of parents"},
        {Blueprint("/Game/Loaded", R"("functions": {})"), "parent: /Game/Loaded: is a CurveFloat, not a Blueprint"},
        {Blueprint("SettingsLibrary", R"("functions": {})"), "parent: expected an actor, a component"},
        {Blueprint("Actor", R"("components": [{"name": "New"}])"),
         R"(components[0].name: nothing inherited is named "New", and a new component needs a "class")"},
        {Blueprint("Actor", R"("components": [{"name": "C", "class": "Ooze"}])"), "components[0].class: Ooze does not"},
        {Blueprint("FlockingHost", R"("components": [{}])"), "components[0]: only an actor has components"},
        {Blueprint("RockBridgeActor", R"("functions": {"Trigger": []})"), "functions.Trigger: a native function"},
        {Calls(R"({"call": "SettingsLibrary.SetResolution", "args": [1]})"), "functions.F[0]: SetResolution takes 2"},
        {Calls(R"({"call": "SettingsLibrary.SetScalability", "args": [true]})"), "functions.F[0].args[0]: expected"},
    });
}

TEST_F(ContentTest, FaultsInOtherAssetsNameTheirKey)
{
    WriteFile("Content/Empty.obj", "v 0 0 0\n");
    // The first face is good and the second uses vertex 9 of 3, so checking only the first would
    // miss it.
    WriteFile("Content/Beyond.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 3 9\n");
    // Negative indices count back from the latest vertex. With one vertex, -1 is that vertex, and
    // -2 and -3 lie before the first.
    WriteFile("Content/Before.obj", "v 0 0 0\nf -1 -2 -3\n");
    // 1e60 fits a double but becomes infinite as a float.
    WriteFile("Content/Huge.obj", "v 0 0 0\nv 1e60 0 0\nv 0 1 0\nf 1 2 3\n");
    const auto mesh = [](const std::string& file) { return R"({"type": "StaticMesh", "source": ")" + file + "\"}"; };
    ExpectBadFiles({
        {R"({"type": "CurveFloat", "keys": [[1, 0], [0, 1]]})", "keys[1]: out of order"},
        {R"({"type": "CurveVector", "keys": [[0, 1]]})", "keys[0][1]: expected an array of three"},
        {R"({"type": "TextureRenderTarget2D", "size": [16, 0]})", "size[1]: expected from 1 to"},
        {R"({"type": "TextureRenderTarget2D", "size": [100000, 100000]})", "size[0]: expected from 1 to"},
        {mesh("Gone.obj"), "source: Content/Gone.obj: cannot be read"},
        {mesh("../Secret.obj"), "source: expected the name of a file beside"},
        {mesh("Empty.obj"), "source: Content/Empty.obj: the file has no faces"},
        {mesh("Beyond.obj"), "source: Content/Beyond.obj: a face uses a vertex"},
        {mesh("Before.obj"), "source: Content/Before.obj: "}, // Newer parsers refuse it first, in their own words.
        {mesh("Huge.obj"), "source: Content/Huge.obj: a vertex is not finite"},
    });
}

TEST_F(ContentTest, FaultsInMapsAreFoundBeforePlayBegins)
{
    // Leaves a note as soon as play begins, which makes it the witness for the check at the end.
    WriteBlueprint("Herald", "Actor", R"("functions": {"ReceiveBeginPlay": [)" + Note("began") + "]}");
    // The none in front is allowed, so the fault must be reported at index 1 of the list.
    const auto bridge = [](const std::string& rock) {
        return R"({"name": "B", "class": "RockBridgeActor", "properties": {"m_rockActor": [null, ")" + rock + R"("]}})";
    };
    const TArray<Case> cases = {
        {bridge("Nobody"), R"(properties.m_rockActor[1]: nothing in the map is named "Nobody")"},
        {bridge("/Game/Herald"), "properties.m_rockActor[1]: expected the name of something in the map"},
        {R"({"name": "herald", "class": "Actor"})", "name: another actor is named"},
        {R"({"name": "A.B", "class": "Actor"})", "name: expected a name"},
        {R"({"name": "A", "class": "GameSettings"})", "class: GameSettings cannot be placed"},
        {R"({"name": "A", "class": "Actor", "components": [{"name": "C", "class": "ActorComponent"}]})",
         "components[0].class: ActorComponent is abstract"},
    };
    // The good Herald comes first in each map and the faulty actor second, hence "actors[1]". It
    // also gives the lower-case "herald" a name to collide with.
    for (const Case& bad : cases)
        EXPECT_THAT(ErrorOf([&] { Play(R"({"name": "Herald", "class": "/Game/Herald"}, )" + bad.first); }),
                    HasSubstr(".uasset: actors[1]." + bad.second));
    // No note from any of the maps: the faults were found before the Herald's event could run.
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ContentTest, AMapOverridesABlueprintWhichOverridesItsParent)
{
    WriteBlueprint("Heavy", "SphereComponent", R"("properties": {"Mass": 7, "RelativeLocation": [1, 0, 0]})");
    // Nothing in the map is named "Nobody". The map loads only because the child's list replaces
    // this one before names are looked up.
    WriteBlueprint("Parent", "RockBridgeActor",
                   R"("properties": {"m_rockActor": ["Nobody"]},
        "components": [{"name": "Root", "class": "SceneComponent"}, {"name": "Ball", "class": "/Game/Heavy"}],
        "functions": {"Greet": [)" +
                       Note("parent") + R"(], "ReceiveBeginPlay": [{"call": "Greet"}]})");
    // Changes only the location of the inherited Ball and gives it no class, since it keeps the
    // parent's. Greet is replaced, but the event that calls it is inherited.
    WriteBlueprint("Child", "/Game/Parent",
                   R"("properties": {"m_rockActor": ["Later"]},
        "components": [{"name": "Ball", "properties": {"RelativeLocation": [2, 0, 0]}}],
        "functions": {"Greet": [)" +
                       Note("child") + "]}");
    // A names Later before the map has reached it, so references must wait until all the actors
    // are known.
    Play(R"({"name": "A", "class": "/Game/Child", "components": [{"name": "Ball", "properties": {"Mass": 9}}]},
            {"name": "Later", "class": "/Game/Child"})");

    // One note for each of the two actors: the parent's event calls the child's Greet.
    EXPECT_THAT(TakeNotes(), ElementsAre("child", "child"));
    EXPECT_THAT(Find<ARockBridgeActor>("A").m_rockActor, ElementsAre(&Find("Later")));
    // The mass goes from 7 in Heavy to 9 in the map, for this actor only; Later's Ball keeps 7.
    // The location goes from 1 in Heavy to 2 in the child, and the map's change of mass must not
    // reset it.
    EXPECT_EQ(Find<USphereComponent>("A.Ball").GetMass(), 9);
    EXPECT_EQ(Find<USphereComponent>("Later.Ball").GetMass(), 7);
    EXPECT_EQ(Find<USphereComponent>("A.Ball").RelativeLocation().x, 2);
}

TEST_F(ContentTest, CurvesAreLinearBetweenKeysAndHoldOutsideThem)
{
    // Two keys at time 3 make a step, from 20 up to 50.
    WriteAsset("Float", R"({"type": "CurveFloat", "keys": [[1, 10], [3, 20], [3, 50], [4, 60]]})");
    // The x values are 6e38 apart, which is more than a float holds, so interpolating through
    // their difference would give infinity rather than 0 at the middle.
    WriteAsset("Vector", R"({"type": "CurveVector", "keys": [[0, [-3e38, 0, 2]], [1, [3e38, 4, 2]]]})");
    Start();
    // Time 2 is halfway from 10 to 20, and 3.5 halfway from 50 to 60. At the step itself the later
    // key counts.
    for (const auto& [time, value] : {std::pair{-kInfinity, 10}, {1, 10}, {2, 15}, {3, 50}, {3.5f, 55}, {9, 60}})
        EXPECT_EQ(LoadAsset<UCurveFloat>("/Game/Float").GetFloatValue(time), value) << time;
    EXPECT_EQ(LoadAsset<UCurveVector>("/Game/Vector").GetVectorValue(0.5f), FVector(0, 2, 2));
}

} // namespace pellmoor
