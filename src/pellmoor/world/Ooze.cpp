/*
 * Resets three height targets to zero when the actor begins play. BeginPlay goes through
 * ClearHeights, which hands each target to ClearRenderTarget. There the work is packed into a
 * command that may run later and on another thread.
 */
#include "pellmoor/world/Ooze.h"

#include "engine/core/GameThread.h"
#include "engine/object/ClassBuilder.h"
#include "engine/render/Renderer.h"

namespace pellmoor
{

DEFINE_CLASS(AOoze)

void AOoze::Reflect(ClassBuilder<AOoze>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.PrivateProperty("m_height0", &AOoze::m_height0);
    type.PrivateProperty("m_height1", &AOoze::m_height1);
    type.PrivateProperty("m_height2", &AOoze::m_height2);
}

AOoze::AOoze()
{
    PrimaryActorTick.bCanEverTick = true;
}

void AOoze::BeginPlay()
{
    Super::BeginPlay();
    ClearHeights();
}

void AOoze::ClearHeights()
{
    constexpr LinearColor kFlat{0.0f, 0.0f, 0.0f, 0.0f};
    ClearRenderTarget(m_height0, kFlat);
    ClearRenderTarget(m_height1, kFlat);
    ClearRenderTarget(m_height2, kFlat);
}

void AOoze::ClearRenderTarget(const UTextureRenderTarget2D* target, LinearColor color)
{
    if (!target || !target->RenderTargetResource())
        return;

    // Holds the resource and not the target, which the rendering thread must never touch.
    const auto clear = [resource = target->RenderTargetResource(), color] {
        SetRenderTarget(ImmediateCommandList(), resource->renderTargetTexture);
        ImmediateCommandList().ClearColor(color);
    };
    // Runs in place only on the game thread of a program that has no rendering thread. Otherwise
    // the clear is queued, and the targets may still hold old heights when BeginPlay returns.
    if (HasRenderingThread() || IsOffGameThread())
        EnqueueRenderCommand(clear);
    else
        clear();
}

} // namespace pellmoor
