/*
 * Gives two world settings classes one shared set of properties and one function, which hands the
 * stored video mode to ApplyVideoMode.
 */
#include "pellmoor/settings/GameSettings.h"

#include "engine/object/ClassBuilder.h"
#include "pellmoor/module/DebugMessage.h"
#include "pellmoor/settings/VideoModeRequest.h"

namespace pellmoor
{

// One template serves both classes, so a property added here reaches each of them.
template <class Settings>
void VideoModeSettings::Reflect(ClassBuilder<Settings>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.ConfigName("game");
    type.PrivateProperty("m_fullscreen", &VideoModeSettings::m_fullscreen);
    type.PrivateProperty("m_resolutionHorizontal", &VideoModeSettings::m_resolutionHorizontal);
    type.PrivateProperty("m_resolutionVertical", &VideoModeSettings::m_resolutionVertical);
    type.Function("SetResolutionSettings", &VideoModeSettings::SetResolutionSettings);
}

DEFINE_CLASS(AGameSettings)
DEFINE_CLASS(AGameSettings2)

void VideoModeSettings::BeginPlay()
{
    ShowDebugMessage("Started Game Settings");
}

void VideoModeSettings::SetResolutionSettings()
{
    // Nothing is applied until this is called; untouched defaults ask for 1600 by 900, not
    // fullscreen.
    ApplyVideoMode(m_resolutionHorizontal, m_resolutionVertical, m_fullscreen);
}

} // namespace pellmoor
