/*
 * Builds actors from templates, drives them through play and steps their physics. CreateActor
 * makes and registers an actor, ResolveReferences then sets the properties that need other objects
 * by looking them up through FindObject, and BeginPlay comes last; SpawnActorInWorld keeps that
 * order. While Tick runs, m_ticking holds the actor whose turn it is, which CreateActor records as
 * the spawner and AdmitSpawn takes as the start of its walk.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/scene/SphereComponent.h"

namespace engine
{
namespace
{

constexpr uint64 kMostSpawnsOfOwnKind = 1000;

// Leaves out the actors that are spawned meanwhile.
template <class Visit>
void ForEachPresent(const TArray<std::unique_ptr<AActor>>& actors, const Visit& visit)
{
    const size_t count = actors.size();
    for (size_t i = 0; i < count; ++i) // By index, since a spawn may move the list.
        visit(*actors[i]);
}

} // namespace

World::World(UPlayer* localPlayer) : m_localController(CreateObject<APlayerController>())
{
    m_localController->m_world = this;
    m_localController->Player = localPlayer;
}

AActor& World::CreateActor(const ObjectTemplate& actorTemplate)
{
    const FName name = actorTemplate.name.IsNone() ? UnusedName(*actorTemplate.type) : actorTemplate.name;
    AActor& actor = *m_actors.emplace_back(StaticCast<AActor>(CreateObject(actorTemplate, nullptr, name)));
    actor.m_world = this;
    // Null outside Tick, so an actor made then ends the chain that AdmitSpawn follows.
    actor.m_spawner = m_ticking;
    // A repeated name finds the newer actor from here on; the older one stays in m_actors and
    // still ticks.
    m_actorsByName[name] = &actor;
    for (const ObjectTemplate& component : actorTemplate.components)
        actor.AddComponent(StaticCast<UActorComponent>(CreateObject(component, &actor, component.name)));
    return actor;
}

bool World::AdmitSpawn(const UClass& type)
{
    // Follows the spawners back to an actor of exactly this class. If an A in its tick spawns a B,
    // and that B in its tick asks for an A, the walk goes from B to A and the spawn is counted.
    const AActor* ancestor = m_ticking;
    while (ancestor && ancestor->GetClass() != &type)
        ancestor = ancestor->m_spawner;
    if (!ancestor || ++m_spawnsOfOwnKind <= kMostSpawnsOfOwnKind)
        return true;

    // True for the 1,001st counted spawn alone, so one line is logged however many follow. The
    // count is shared by all classes in the world.
    if (m_spawnsOfOwnKind == kMostSpawnsOfOwnKind + 1)
        LogError("{} spawns its own kind without end; no more are spawned", type.GetOuter()->GetPathName());
    return false;
}

TArray<std::string> World::ResolveReferences(AActor& actor, const ObjectTemplate& actorTemplate) const
{
    const ReferenceResolver findInWorld = [this](const FString& reference, const UClass&) {
        if (UObject* object = FindObject(reference))
            return object;
        throw ValueError(fmt::format("nothing in the map is named \"{}\"", ToUtf8(reference)));
    };

    TArray<std::string> problems;
    const auto resolve = [&](UObject& object, const ObjectTemplate& objectTemplate) {
        for (const PropertySetting& setting : objectTemplate.properties)
        {
            // Caught for each setting, so that one bad reference does not keep the rest from being
            // set.
            try
            {
                if (setting.needsWorld)
                    setting.property->Set(object, setting.property->Accept(setting.value, findInWorld));
            }
            catch (const ValueError& error)
            {
                problems.push_back(fmt::format("{}{}: {}", setting.where, error.element, error.what()));
            }
        }
    };

    resolve(actor, actorTemplate);
    // Pairs by index, which relies on CreateActor adding the components in the template's order.
    for (size_t i = 0; i < actorTemplate.components.size(); ++i)
        resolve(*actor.Components()[i], actorTemplate.components[i]);
    return problems;
}

void World::BeginPlay()
{
    m_playing = true;
    ForEachPresent(m_actors, [](AActor& actor) { actor.BeginPlay(); });
}

void World::Tick(float deltaSeconds)
{
    ForEachPresent(m_actors, [&](AActor& actor) {
        m_ticking = &actor;
        actor.TickWithComponents(deltaSeconds);
    });
    m_ticking = nullptr;
    StepPhysics(deltaSeconds);
}

void World::EndPlay()
{
    m_playing = false;
    ForEachPresent(m_actors, [](AActor& actor) { actor.EndPlay(EEndPlayReason::WorldEnded); });
}

UObject* World::FindObject(FStringView reference) const
{
    // In "Door.Mesh" the dot is at 4, giving the actor "Door" and the component "Mesh". Without a
    // dot, npos makes substr take the whole text.
    const size_t dot = reference.find(u'.');
    const auto found = m_actorsByName.find(FName(reference.substr(0, dot)));
    if (found == m_actorsByName.end())
        return nullptr;
    if (dot == FString::npos)
        return found->second;
    return found->second->FindComponent(FName(reference.substr(dot + 1)));
}

void World::AddSphere(USphereComponent& sphere)
{
    m_spheres.push_back(&sphere);
    m_physics.Add(sphere.Body());
}

FName World::UnusedName(const UClass& type)
{
    while (true)
    {
        // The number moves on even when the name is taken: if Door_0 exists, this gives Door_1 and
        // the next search starts at 2.
        const FName name(fmt::format("{}_{}", type.GetName().Text(), m_nextNumbers[type.GetName()]++));
        if (!m_actorsByName.contains(name))
            return name;
    }
}

void World::StepPhysics(float deltaSeconds)
{
    for (USphereComponent* sphere : m_spheres)
        sphere->PlaceBody();
    m_physics.Step(deltaSeconds);
    for (USphereComponent* sphere : m_spheres)
        sphere->FollowBody();
}

AActor* SpawnActorInWorld(World& world, UClass* type)
{
    // AdmitSpawn is asked last because it counts: a request refused for another reason must not
    // use up the allowance.
    if (!type || !type->IsChildOf(AActor::StaticClass()) || (type->Flags() & ClassFlags::Abstract) != 0 ||
        !world.AdmitSpawn(*type))
        return nullptr;

    AActor& actor = world.CreateActor(type->Template());
    for (const std::string& problem : world.ResolveReferences(actor, type->Template()))
        LogError("{}", problem);
    if (world.IsPlaying())
        actor.BeginPlay();
    return &actor;
}

} // namespace engine
