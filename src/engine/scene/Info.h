#pragma once

#include "engine/scene/Actor.h"

namespace engine
{

// An actor that keeps facts about its map. A map cannot place one, and it does not tick.
class AInfo : public AActor
{
    DECLARE_CLASS(AActor)

    explicit AInfo(const FObjectInitializer& initializer = FObjectInitializer::Get());

    static void Reflect(ClassBuilder<AInfo>& type);
};

} // namespace engine
