/*
 * Copies what a frame needs out of the world and the message list into a Snapshot. It walks the
 * components of every actor and groups those that share a mesh into one batch with a transform for
 * each, then adds the message lines.
 */
#include "engine/runtime/SnapshotCapture.h"

#include "engine/runtime/OnScreenMessages.h"
#include "engine/scene/StaticMeshComponent.h"
#include "engine/scene/World.h"

namespace engine
{

constexpr size_t kMostLines = 256; // More than any display has room for.

Snapshot CaptureSnapshot(const World& world, const OnScreenMessages& messages)
{
    Snapshot snapshot;
    snapshot.camera = world.Camera;

    TMap<const UStaticMesh*, size_t> batchIndices;
    for (const std::unique_ptr<AActor>& actor : world.Actors())
    {
        for (const std::unique_ptr<UActorComponent>& component : actor->Components())
        {
            const auto* shown = Cast<UStaticMeshComponent>(component.get());
            const UStaticMesh* mesh = shown ? shown->GetStaticMesh() : nullptr;
            if (!mesh || !mesh->Resource())
                continue;

            // The batch count before the push is the index a new mesh will get; a known mesh keeps
            // its old one. Meshes A, B, A get 0, 1, 0: two batches, the first with two instances.
            const auto [batchIndex, isNew] = batchIndices.try_emplace(mesh, snapshot.batches.size());
            if (isNew)
                snapshot.batches.push_back({mesh->Resource(), {}});
            snapshot.batches[batchIndex->second].instances.push_back(shown->K2_GetComponentToWorld());
        }
    }

    // The list runs from the newest, so the limit drops the oldest: of 300 messages the first 256
    // are taken.
    for (size_t i = 0; i < std::min(messages.List().size(), kMostLines); ++i)
        snapshot.lines.push_back({ToUtf8(messages.List()[i].text), messages.List()[i].color});
    return snapshot;
}

} // namespace engine
