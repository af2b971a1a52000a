#pragma once

#include "engine/object/BlueprintFunctionLibrary.h"
#include "engine/scene/PlayerController.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Tells Blueprints when the player has turned to another window.
class UInterruptionHandler : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UBlueprintFunctionLibrary)

    static void Reflect(ClassBuilder<UInterruptionHandler>& type);

    // Also true when anything is missing between the controller and a window, as in a headless run.
    static bool IsOutOfFocus(APlayerController* player);
};

} // namespace pellmoor
