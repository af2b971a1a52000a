/*
 * Compares the classes that the module registers with a table of what content relies on: names,
 * bases, flags, properties with their defaults, and functions. The Describe helpers turn a class
 * into text, so that one string comparison covers the types, the order and the values. They also
 * check property and function flags on the way, which the text leaves out except for the mark of a
 * private property. The classes exist only after Start(), so each test begins with it.
 */
#include "engine/object/ClassBuilder.h"
#include "harness/GameTest.h"
#include "pellmoor/world/Ooze.h"

#include <fmt/format.h>

#include <set>

namespace pellmoor
{
namespace
{

// Turns a default value into the text used in the table; a list calls this function again for each
// element, so a vector reads "[0,-1,0]".
std::string Describe(const Value& value)
{
    if (const auto* elements = std::get_if<TArray<Value>>(&value))
    {
        TArray<std::string> texts;
        std::ranges::transform(*elements, std::back_inserter(texts), &Describe);
        return fmt::format("[{}]", fmt::join(texts, ","));
    }
    // Numbers are held as double. Going back to float gives the shortest text, 0.1 instead of
    // 0.10000000149, but a whole number beyond 2^24 could lose digits here.
    if (std::holds_alternative<double>(value))
        return fmt::to_string(FromValue<float>(value));
    if (std::holds_alternative<ScriptBool>(value))
        return fmt::to_string(FromValue<bool>(value));
    if (std::holds_alternative<FString>(value))
        return ToUtf8(FromValue<FString>(value));
    // The table can tell only whether a reference is set, not what it refers to.
    return FromValue<UObject*>(value) ? "object" : "none";
}

// Such as "Float m_speed" or "Actor[] m_rockActor".
std::string Declaration(const UProperty& property)
{
    // For an array the element supplies the type name, and only the brackets tell the two apart.
    const auto* array = dynamic_cast<const UArrayProperty*>(&property);
    const UProperty& element = array ? array->Element() : property;
    const auto* reference = dynamic_cast<const UObjectProperty*>(&element);
    // A reference is named after the class it refers to, any other property after its own class.
    const std::string type = (reference ? &reference->ReferencedClass() : element.GetClass())->GetName().Text();
    // "FloatProperty" becomes "Float". A name without "Property" stays whole, because find() then
    // returns npos, and substr() takes that as the full length.
    return type.substr(0, type.find("Property")) + (array ? "[] " : " ") + property.GetName().Text();
}

// In declaration order; a private one is marked "-".
std::string DescribeProperties(const UClass& type)
{
    TArray<std::string> texts;
    for (const std::unique_ptr<UProperty>& property : type.OwnProperties())
    {
        // The one property whose flags differ, recognised by its name; another instanced component
        // would have to be added here.
        const bool instanced = property->GetName() == "m_sceneComponent";
        // The private flag is masked out because the text below shows it. Any other extra or
        // missing flag fails.
        EXPECT_EQ(property->Flags() & ~CPF_Private,
                  CPF_Edit | (instanced ? CPF_ExportObject | CPF_InstancedReference : 0));
        // Reads the value from the default object, which the caller must have found to exist.
        texts.push_back(((property->Flags() & CPF_Private) != 0 ? "-" : "") + Declaration(*property) + '=' +
                        Describe(property->Get(*type.DefaultObject())));
    }
    return fmt::to_string(fmt::join(texts, "; "));
}

// Lists the functions with their parameters, the result among them as "ReturnValue".
std::string DescribeFunctions(const UClass& type)
{
    using namespace FunctionFlags;
    const bool isLibrary = type.Base()->GetName() == "BlueprintFunctionLibrary";
    // Sorts the texts, so the table lists functions alphabetically whatever order the class keeps
    // them in.
    std::set<std::string> texts;
    for (const auto& [name, function] : type.OwnFunctions())
    {
        // The flags must match exactly: functions of a library are static in addition, all others
        // are not.
        EXPECT_EQ(function->Flags(), BlueprintCallable | Native | Final | Public | (isLibrary ? +Static : 0U));
        TArray<std::string> parameters;
        for (const std::unique_ptr<UProperty>& parameter : function->Parameters())
        {
            const bool isResult = parameter->GetName() == "ReturnValue";
            EXPECT_EQ(parameter->Flags(), CPF_Parm | (isResult ? CPF_OutParm | CPF_ReturnParm : 0));
            parameters.push_back(Declaration(*parameter));
        }
        texts.insert(fmt::format("{}({})", name.Text(), fmt::join(parameters, ", ")));
    }
    return fmt::to_string(fmt::join(texts, " "));
}

// What content is written against.
struct Expected
{
    // Without the prefix letter that the C++ name has, as in AOoze and "Ooze".
    const char* name;
    const char* base;
    // Compared with its case, so "game" and "Game" are different entries.
    const char* configName;
    // Without CompiledIn, Native and Constructed, which the test adds for every class.
    uint32 flags;
    // In the format of DescribeProperties, so moving a member in its class changes this text.
    const char* properties;
    const char* functions;
};

using namespace ClassFlags;

// Shared by both settings classes, which must offer the same private properties with the same
// defaults.
constexpr const char* kVideoMode =
    "-Bool m_fullscreen=false; -Int m_resolutionHorizontal=1600; -Int m_resolutionVertical=900";

// Each entry is looked up by name, so their order has no meaning. A class that is not listed here
// is not checked.
constexpr Expected kClasses[] = {
    {"GameSettings2", "WorldSettings", "game", Exported | Config | NotPlaceable, kVideoMode, "SetResolutionSettings()"},
    {"GameSettings", "WorldSettings", "game", Exported | Config | NotPlaceable, kVideoMode, "SetResolutionSettings()"},
    {"MainGameMode", "GameMode", "Game", Exported | Config | Transient | NotPlaceable, "", ""},
    {"Ooze", "Actor", "Engine", Exported,
     "-TextureRenderTarget2D m_height0=none; -TextureRenderTarget2D m_height1=none; "
     "-TextureRenderTarget2D m_height2=none",
     ""},
    {"RockBridgeActor", "Actor", "Engine", Exported, "Actor[] m_rockActor=[]; -SceneComponent m_sceneComponent=none",
     "Trigger()"},
    {"TestResolution", "Actor", "Engine", Exported,
     "Bool m_fullscreen=false; Int m_resolutionHorizontal=0; Int m_resolutionVertical=0", ""},
    {"FlockingHost", "ActorComponent", "Engine", Exported | InstancedByDefault,
     "Struct m_rotationBasis=[0,-1,0]; StaticMesh[] m_meshSwaps=[]; Float m_meshRandomSwapRate=0.1; "
     "Name m_blueprintName=BasicBoid; UInt32 m_boidCount=150; Float m_scale=0.36; Float m_idealVelocity=600; "
     "Float m_rotationSpeed=0.25; Float m_updateRate=0.033; Float m_fadeOutTime=2.5; Int m_agentViewExtent=3; "
     "Float m_updatePercentage=100; Float m_seperationFactor=1000; Float m_seperationRate=-2; "
     "Float m_alignmentFactor=0.005; Float m_cohesionFactor=2; Float m_goalSeekingFactor=50; "
     "Float m_teleportThreshold=0.5; Float m_spawnRadius=100; Float m_spawnRate=0.2; Bool m_collision=true",
     ""},
    {"InterruptionHandler", "BlueprintFunctionLibrary", "Engine", Exported, "",
     "IsOutOfFocus(PlayerController player, Bool ReturnValue)"},
    {"RockForRockBridge", "ActorComponent", "Engine", Exported | InstancedByDefault,
     "Float m_startDelay=0; Float m_splineDuration=1; Float m_shakeDuration=0; Float m_rotationScale=0; "
     "Float m_rotationSpeed=0; CurveVector m_initialShakeCurve=none; CurveVector m_movingShakeCurve=none; "
     "-CurveFloat m_translationCurve=none",
     ""},
    {"SettingsLibrary", "BlueprintFunctionLibrary", "Engine", 0, "",
     "SetFullScreen(Bool fullscreenEnabled) SetResolution(Int x, Int y) SetScalability(Int scalability)"},
    {"SplineFollower", "ActorComponent", "Engine", Exported | InstancedByDefault,
     "-Actor m_splineActor=none; -Float m_speed=0; -Bool m_repeat=false; -Bool m_useRotation=true",
     "GetSplineDistance(Float ReturnValue) SetSpeed(Float newSpeed) SetSplineActor(Actor newActor) "
     "TeleportToPositionOnSpline(Float distanceOnSpline)"},
    {"WriteTextToFile", "BlueprintFunctionLibrary", "Engine", 0, "",
     "SaveStringTextToFile(Str SaveDirectory, Str FileName, Str SaveText, Bool AllowOverWriting, Bool ReturnValue)"},
};

} // namespace

// The prefix is an A or U with a capital after it; in the second name only the first U is the
// prefix.
static_assert(HasPrefixLetter("ALamp") && HasPrefixLetter("UUInt32Property"));
// F is not among the prefixes, the small n makes "Anchor" a plain word, and a single letter has
// nothing after it.
static_assert(!HasPrefixLetter("FLamp") && !HasPrefixLetter("Anchor") && !HasPrefixLetter("A"));

using RegistrationTest = GameTest;

TEST_F(RegistrationTest, StartUpBuildsTheClassesThatContentKnows)
{
    Start();
    for (const Expected& expected : kClasses)
    {
        SCOPED_TRACE(expected.name);
        const auto* type = Cast<UClass>(StaticFindObjectFast(g_scriptPackage.Get(), expected.name));
        // Ends the test here, because everything below dereferences the class and its default
        // object.
        ASSERT_TRUE(type && type->DefaultObject());
        EXPECT_EQ(type->GetPathName(), std::string("/Script/Pellmoor.") + expected.name);
        EXPECT_EQ(type->DefaultObject()->GetName().Text(), std::string("Default__") + expected.name);
        EXPECT_EQ(type->Base()->GetName().Text(), expected.base);
        EXPECT_EQ(type->ConfigName().Text(), expected.configName);
        // Equality, not a mask, so a flag that is set unexpectedly fails as well.
        EXPECT_EQ(type->Flags(), expected.flags | CompiledIn | Native | Constructed);
        EXPECT_EQ(DescribeProperties(*type), expected.properties);
        EXPECT_EQ(DescribeFunctions(*type), expected.functions);
    }
}

TEST_F(RegistrationTest, NothingIsCreatedTwice)
{
    Start();
    UClass& type = *AOoze::StaticClass();
    const UObject* defaultObject = type.DefaultObject();
    // Registers a class that is already built. A second pass over it would double its three
    // properties or replace the default object.
    DeferClasses<AOoze>();
    ProcessNewlyRegisteredClasses();
    EXPECT_EQ(type.OwnProperties().size(), 3U);
    EXPECT_EQ(type.DefaultObject(), defaultObject);
    // An initializer whose first argument is null yields no object.
    EXPECT_EQ(ClassBuilder<AOoze>::Construct(FObjectInitializer(nullptr, type, nullptr, "Nowhere")), nullptr);
}

} // namespace pellmoor
