/*
 * Requests one display mode when the actor begins play, taken from its three reflected properties.
 */
#include "pellmoor/settings/TestResolution.h"

#include "engine/object/ClassBuilder.h"
#include "pellmoor/settings/VideoModeRequest.h"

namespace pellmoor
{

DEFINE_CLASS(ATestResolution)

void ATestResolution::Reflect(ClassBuilder<ATestResolution>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.Property("m_fullscreen", &ATestResolution::m_fullscreen);
    type.Property("m_resolutionHorizontal", &ATestResolution::m_resolutionHorizontal);
    type.Property("m_resolutionVertical", &ATestResolution::m_resolutionVertical);
}

ATestResolution::ATestResolution()
{
    PrimaryActorTick.bCanEverTick = true;
}

void ATestResolution::BeginPlay()
{
    // The base class goes first, so that values which the Blueprint's event sets are the ones
    // requested below.
    Super::BeginPlay();
    ApplyVideoMode(m_resolutionHorizontal, m_resolutionVertical, m_fullscreen);
}

} // namespace pellmoor
