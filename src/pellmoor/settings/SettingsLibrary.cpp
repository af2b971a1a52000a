/*
 * Lets Blueprints change the video mode and the scalability level; the mode's parts are kept in
 * statics, so that a call changing one part can send the others along.
 */
#include "pellmoor/settings/SettingsLibrary.h"

#include "engine/object/ClassBuilder.h"
#include "pellmoor/settings/VideoModeRequest.h"

namespace pellmoor
{

DEFINE_CLASS(USettingsLibrary)

void USettingsLibrary::Reflect(ClassBuilder<USettingsLibrary>& type)
{
    type.Function("SetFullScreen", &SetFullScreen, "fullscreenEnabled");
    type.Function("SetResolution", &SetResolution, "x", "y");
    type.Function("SetScalability", &SetScalability, "scalability");
}

void USettingsLibrary::SetFullScreen(bool fullscreenEnabled)
{
    // Stored first, so that a later SetResolution keeps this choice.
    s_fullscreen = fullscreenEnabled;
    ApplyVideoMode(s_resolutionHorizontal, s_resolutionVertical, s_fullscreen);
}

void USettingsLibrary::SetResolution(int32 x, int32 y)
{
    s_resolutionHorizontal = x;
    s_resolutionVertical = y;
    ApplyVideoMode(s_resolutionHorizontal, s_resolutionVertical, s_fullscreen);
}

void USettingsLibrary::SetScalability(int32 scalability)
{
    // Without user settings the request is dropped, and nothing remembers it for later.
    if (UGameUserSettings* settings = FindUserSettings())
        settings->SetOverallScalabilityLevel(scalability);
}

} // namespace pellmoor
