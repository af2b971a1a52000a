#pragma once

#include "engine/scene/WorldSettings.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// World settings that hold a video mode, for a Blueprint to request. Content knows two such classes, alike but for
// their names and neither derived from the other; this is their body, and to reflection it does not exist.
class VideoModeSettings : public AWorldSettings
{
public:
    template <class Settings>
    static void Reflect(ClassBuilder<Settings>& type);

    // Does not run the base version: the actor never counts as having begun play, so neither its components nor its
    // Blueprint hear of begin or end play.
    void BeginPlay() override;
    void Tick(float /*DeltaSeconds*/) override {}

    void SetResolutionSettings();

protected:
    VideoModeSettings() : AWorldSettings(FObjectInitializer::Get()) {}

private:
    bool m_fullscreen = false;
    int32 m_resolutionHorizontal = 1600; // Pixels.
    int32 m_resolutionVertical = 900;
};

class AGameSettings : public VideoModeSettings
{
    DECLARE_CLASS(AWorldSettings)
};

class AGameSettings2 : public VideoModeSettings
{
    DECLARE_CLASS(AWorldSettings)
};

} // namespace pellmoor
