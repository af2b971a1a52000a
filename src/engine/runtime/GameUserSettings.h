#pragma once

#include "engine/core/VideoMode.h"
#include "engine/object/Object.h"

#include <memory>

namespace engine
{

// One level for each scalability group, from 0 to the group's highest, which is also where it starts.
struct ScalabilityLevels
{
    int32 ViewDistanceQuality = 3;
    int32 ShadingQuality = 2;

    bool operator==(const ScalabilityLevels&) const = default;
};

// What the player has chosen, kept in Saved/Config/GameUserSettings.json under the names of the fields. Changing a
// value here changes nothing on screen: the size and mode are requested at the next start.
class UGameUserSettings : public UObject
{
    DECLARE_CLASS(UObject)

    static void Reflect(ClassBuilder<UGameUserSettings>& type);

    // What the file does not say has its default. A damaged file is logged, set aside and replaced by the defaults.
    static std::unique_ptr<UGameUserSettings> Load();

    // Whole or not at all. A failure is logged.
    void SaveSettings() const;

    VideoMode GetVideoMode() const { return {{ResolutionSizeX, ResolutionSizeY}, FullscreenMode}; }
    void SetScreenResolution(IntPoint size);
    void SetFullscreenMode(EWindowMode mode) { FullscreenMode = mode; }

    // Copies the size and mode that these settings hold into the confirmed ones.
    void ConfirmVideoMode();
    IntPoint GetLastConfirmedScreenResolution() const;
    EWindowMode GetLastConfirmedFullscreenMode() const { return LastConfirmedFullscreenMode; }

    // Chooses that level for each group, as far as the group's range allows. Only the levels in force are saved.
    void SetOverallScalabilityLevel(int32 level);
    const ScalabilityLevels& ChosenScalability() const { return m_chosenScalability; }

private:
    void ReadFrom(std::string_view text);

    int32 ResolutionSizeX = VideoMode().size.x;
    int32 ResolutionSizeY = VideoMode().size.y;
    EWindowMode FullscreenMode = VideoMode().mode;
    int32 LastUserConfirmedResolutionSizeX = ResolutionSizeX;
    int32 LastUserConfirmedResolutionSizeY = ResolutionSizeY;
    EWindowMode LastConfirmedFullscreenMode = FullscreenMode;
    ScalabilityLevels m_scalabilityInForce;
    ScalabilityLevels m_chosenScalability;
};

} // namespace engine
