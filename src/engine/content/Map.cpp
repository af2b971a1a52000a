/*
 * Turns a map file into a list of placements, each an object template with an optional location,
 * rotation and scale, and later creates a world's actors from that list. Read puts the world
 * settings first, the game mode second and the listed actors after them, and settles the game
 * mode's name last, when the other names are known. Populate goes through the list twice, first
 * creating the actors and then resolving their references.
 */
#include "engine/content/Map.h"

#include "engine/content/TemplateReader.h"
#include "engine/object/ClassBuilder.h"
#include "engine/scene/GameMode.h"
#include "engine/scene/WorldSettings.h"

#include <unordered_set>

namespace engine
{
namespace
{

// The template of the class that the key names, or of the base when it is left out.
ObjectTemplate TemplateOrBase(const std::optional<ContentNode>& className, UClass& base)
{
    return (className ? ReadConcreteClass(*className, base) : base).Template();
}

ObjectTemplate ReadWorldSettings(const std::optional<ContentNode>& entry)
{
    // A map without this entry still gets world settings, made from the base class's template with
    // no overrides.
    ObjectTemplate settings =
        TemplateOrBase(entry ? entry->Find("class") : std::nullopt, *AWorldSettings::StaticClass());
    settings.name = "WorldSettings";
    if (entry)
    {
        // "components" is refused here, so ReadOverrides has only properties to apply.
        entry->AllowOnly({"class", "properties"});
        ReadOverrides(*entry, settings);
    }
    return settings;
}

ObjectTemplate ReadActor(const ContentNode& entry)
{
    entry.AllowOnly({"name", "class", "location", "rotation", "scale", "properties", "components"});
    UClass& type = ReadConcreteClass(entry["class"], *AActor::StaticClass());
    if ((type.Flags() & ClassFlags::NotPlaceable) != 0)
        entry["class"].Fail(fmt::format("{} cannot be placed in a map", type.GetName().Text()));

    // A copy, so that the overrides of this entry do not reach the class's own template.
    ObjectTemplate actor = type.Template();
    actor.name = ReadName(entry["name"]);
    ReadOverrides(entry, actor);
    return actor;
}

Transform ReadCamera(const ContentNode& entry)
{
    entry.AllowOnly({"location", "rotation"});
    return {entry.Optional<FVector>("location").value_or(kZeroVector),
            RotatorToQuat(entry.Optional<FRotator>("rotation").value_or(FRotator()))};
}

// The class's name, or that with underscores appended should the map have given it to an actor.
FName NameForGameMode(const ObjectTemplate& gameMode, const std::unordered_set<FName>& taken)
{
    FName name = gameMode.type->GetName();
    // The name grows by one underscore a turn: if actors are named "Arena" and "Arena_", a game
    // mode of class "Arena" becomes "Arena__".
    while (taken.contains(name))
        name = FName(name.Text() + '_');
    return name;
}

} // namespace

DEFINE_CLASS(UMap)

void Read(UMap& map, const ContentNode& file)
{
    file.AllowOnly({"type", "gameMode", "worldSettings", "camera", "actors"});
    if (const std::optional<ContentNode> camera = file.Find("camera"))
        map.m_camera = ReadCamera(*camera);

    TArray<UMap::Placement>& placements = map.m_placements;
    // The order matters: the code below finds the world settings at index 0 and the game mode at
    // index 1.
    placements.push_back({ReadWorldSettings(file.Find("worldSettings"))});
    placements.push_back({TemplateOrBase(file.Find("gameMode"), *AGameMode::StaticClass())});

    // Starts with the world settings' name, so an actor that takes it is refused as a duplicate.
    // The game mode is left out, since it gives way to the actors instead.
    std::unordered_set<FName> names = {placements[0].actor.name};
    for (const ContentNode& entry : file.ElementsOf("actors"))
    {
        placements.push_back({ReadActor(entry), entry.Optional<FVector>("location"),
                              entry.Optional<FRotator>("rotation"), entry.Optional<FVector>("scale")});
        if (const FName name = placements.back().actor.name; !names.insert(name).second)
            entry["name"].Fail(fmt::format("another actor is named \"{}\"", name.Text()));
    }
    placements[1].actor.name = NameForGameMode(placements[1].actor, names);
}

void UMap::Populate(World& world) const
{
    world.Camera = m_camera;

    TArray<AActor*> actors;
    for (const Placement& placement : m_placements)
    {
        AActor& actor = *actors.emplace_back(&world.CreateActor(placement.actor));
        if (placement.location)
            actor.K2_SetActorLocation(*placement.location);
        if (placement.rotation)
            actor.K2_SetActorRotation(*placement.rotation);
        if (placement.scale)
            actor.SetActorScale3D(*placement.scale);
    }

    // A second pass, because an actor may refer to one that is listed after it. Both arrays have
    // the same order, so an index pairs an actor with the template it was made from.
    for (size_t i = 0; i < actors.size(); ++i)
    {
        const TArray<std::string> problems = world.ResolveReferences(*actors[i], m_placements[i].actor);
        if (!problems.empty())
            throw ContentError(problems.front());
    }
}

} // namespace engine
