#pragma once

#include "engine/object/ObjectTemplate.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/PlayerController.h"

namespace engine
{

class USphereComponent;

// The actors of one map, and their physics. Nothing is freed before the world is, so plain references between its
// objects never dangle.
class World
{
public:
    explicit World(UPlayer* localPlayer = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates an actor with its components; it does not begin play yet. One without a name is named after its class.
    AActor& CreateActor(const ObjectTemplate& actorTemplate);

    // A class whose actors spawn more of their kind would fill all memory. Past a thousand such spawns in one world,
    // this logs once and says no to them.
    bool AdmitSpawn(const UClass& type);

    // Sets the properties that name other actors. Gives a message for each that cannot be set.
    TArray<std::string> ResolveReferences(AActor& actor, const ObjectTemplate& actorTemplate) const;

    // All three take the actors in creation order. A tick ends with one physics step.
    void BeginPlay();
    void Tick(float deltaSeconds);
    void EndPlay();

    bool IsPlaying() const { return m_playing; }
    const TArray<std::unique_ptr<AActor>>& Actors() const { return m_actors; }

    // Not among the actors: it has no place and nothing to do.
    APlayerController& LocalController() const { return *m_localController; }

    // "Actor" or "Actor.Component"; none when there is no such thing.
    UObject* FindObject(FStringView reference) const;

    void AddSphere(USphereComponent& sphere);

    Transform Camera;

private:
    FName UnusedName(const UClass& type);
    void StepPhysics(float deltaSeconds);

    TArray<std::unique_ptr<AActor>> m_actors;
    TMap<FName, AActor*> m_actorsByName;
    TMap<FName, uint32> m_nextNumbers; // By class name.
    std::unique_ptr<APlayerController> m_localController;
    TArray<USphereComponent*> m_spheres;
    PhysicsScene m_physics;
    const AActor* m_ticking = nullptr;
    uint64 m_spawnsOfOwnKind = 0;
    bool m_playing = false;
};

// An actor of the class, standing where the class puts it. In a world that is playing it begins play at once and first
// ticks in the next frame. None when there is no class, it is abstract or no actor's, or the world does not admit it.
AActor* SpawnActorInWorld(World& world, UClass* type);

} // namespace engine
