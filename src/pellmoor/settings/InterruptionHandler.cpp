/*
 * Answers whether the player's window is in the background by following pointers from the
 * controller to its viewport.
 */
#include "pellmoor/settings/InterruptionHandler.h"

#include "engine/object/ClassBuilder.h"

namespace pellmoor
{

DEFINE_CLASS(UInterruptionHandler)

void UInterruptionHandler::Reflect(ClassBuilder<UInterruptionHandler>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.Function("IsOutOfFocus", &IsOutOfFocus, "player");
}

bool UInterruptionHandler::IsOutOfFocus(APlayerController* player)
{
    // The cast gives null for a player that is not local, and each later step passes that null on
    // to the final test.
    const ULocalPlayer* localPlayer = player ? Cast<ULocalPlayer>(player->Player) : nullptr;
    const UGameViewportClient* client = localPlayer ? localPlayer->ViewportClient : nullptr;
    const Viewport* viewport = client ? client->ClientViewport : nullptr;
    return !viewport || !viewport->ViewportIsForeground();
}

} // namespace pellmoor
