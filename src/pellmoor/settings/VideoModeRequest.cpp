#include "pellmoor/settings/VideoModeRequest.h"

#include "engine/runtime/Engine.h"

namespace pellmoor
{

UGameUserSettings* FindUserSettings()
{
    return GlobalEngine ? GlobalEngine->GetGameUserSettings() : nullptr;
}

void ApplyVideoMode(int32 width, int32 height, bool fullscreen)
{
    UGameUserSettings* settings = FindUserSettings();
    if (!settings)
        return;

    RequestDisplayResolution(width, height, fullscreen ? EWindowMode::Fullscreen : EWindowMode::Windowed);

    // The request does not pass through the settings, so this confirms and saves what they already held. Stored
    // settings rely on that: a map's request must not outlast the run.
    settings->ConfirmVideoMode();
    settings->SetScreenResolution(settings->GetLastConfirmedScreenResolution());
    settings->SetFullscreenMode(settings->GetLastConfirmedFullscreenMode());
    settings->SaveSettings();
}

} // namespace pellmoor
