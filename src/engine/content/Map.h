#pragma once

#include "engine/scene/World.h"

#include <optional>

namespace engine
{

class ContentNode;

// An asset that says what a world starts with.
class UMap : public UObject
{
    DECLARE_CLASS(UObject)

    // Creates the world settings, the game mode and the listed actors, in that order, and then resolves the references
    // between them. Nothing begins play. Throws ContentError for a reference that cannot be resolved.
    void Populate(World& world) const;

    friend void Read(UMap& map, const ContentNode& file);

private:
    // What is left out stays as the root component has it.
    struct Placement
    {
        ObjectTemplate actor;
        std::optional<FVector> location = {};
        std::optional<FRotator> rotation = {};
        std::optional<FVector> scale = {};
    };

    Transform m_camera;
    TArray<Placement> m_placements;
};

} // namespace engine
