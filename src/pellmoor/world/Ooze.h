#pragma once

#include "engine/assets/TextureRenderTarget2D.h"
#include "engine/scene/Actor.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Clears its three height targets once, when it begins play, for whatever draws into them afterwards.
class AOoze : public AActor
{
    DECLARE_CLASS(AActor)

    AOoze();

    static void Reflect(ClassBuilder<AOoze>& type);

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override { Super::Tick(DeltaSeconds); }

private:
    void ClearHeights();

    // Does not wait for the rendering thread. A target that is none, or has no resource, is passed over.
    static void ClearRenderTarget(const UTextureRenderTarget2D* target, LinearColor color);

    UTextureRenderTarget2D* m_height0 = nullptr;
    UTextureRenderTarget2D* m_height1 = nullptr;
    UTextureRenderTarget2D* m_height2 = nullptr;
};

} // namespace pellmoor
