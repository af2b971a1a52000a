#pragma once

#include "engine/scene/Actor.h"
#include "engine/scene/Player.h"

namespace engine
{

// Stands for a player in a world. Blueprints know the local player's as "player".
class APlayerController : public AActor
{
    DECLARE_CLASS(AActor)

    UPlayer* Player = nullptr; // May be none.
};

} // namespace engine
