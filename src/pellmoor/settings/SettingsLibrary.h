#pragma once

#include "engine/object/BlueprintFunctionLibrary.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// The display settings, for Blueprints.
class USettingsLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UBlueprintFunctionLibrary)

    static void Reflect(ClassBuilder<USettingsLibrary>& type);

    // Each requests its own value together with what the other was last given, not with what the window has.
    static void SetFullScreen(bool fullscreenEnabled);
    static void SetResolution(int32 x, int32 y);

    // Hands the level to the user settings, which neither apply nor save it.
    static void SetScalability(int32 scalability);

private:
    // For the whole process; never saved.
    static inline bool s_fullscreen = false;
    static inline int32 s_resolutionHorizontal = 1600;
    static inline int32 s_resolutionVertical = 900;
};

} // namespace pellmoor
