#pragma once

#include "engine/scene/Actor.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Requests its video mode when it begins play, after its Blueprint's event.
class ATestResolution : public AActor
{
    DECLARE_CLASS(AActor)

    ATestResolution();

    static void Reflect(ClassBuilder<ATestResolution>& type);

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override { Super::Tick(DeltaSeconds); }

    bool m_fullscreen = false;
    int32 m_resolutionHorizontal = 0; // Pixels.
    int32 m_resolutionVertical = 0;
};

} // namespace pellmoor
