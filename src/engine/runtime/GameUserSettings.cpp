/*
 * Loads and saves the player's settings as JSON. Reflect registers each saved value as a property,
 * and both ReadFrom and SaveSettings walk those properties, so a value's name in the file and its
 * conversion are set in one place. Load falls back to a fresh object when the file is damaged.
 * Scalability levels exist twice: the file fills those in force, and the chosen ones start as
 * their copy.
 */
#include "engine/runtime/GameUserSettings.h"

#include "engine/content/ContentNode.h"
#include "engine/core/FileLayer.h"
#include "engine/core/Paths.h"
#include "engine/object/ClassBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine
{
namespace
{

constexpr const char* kFileName = "Saved/Config/GameUserSettings.json";

FString FilePath()
{
    // Nothing is put in between, so GameDirectory has to end with a separator.
    return GameDirectory() + FromUtf8(kFileName);
}

// Under a name that no earlier damaged file has.
bool SetDamagedFileAside()
{
    // Tries .damaged, .damaged2 and so on up to .damaged999, and moves the file to the first free
    // name. If that move fails or no name is free, the result is false.
    for (int number = 1; number < 1000; ++number)
    {
        const std::string suffix = number == 1 ? ".damaged" : fmt::format(".damaged{}", number);
        if (const FString path = FilePath() + FromUtf8(suffix); !PlatformFile().FileExists(path))
            return PlatformFile().MoveFile(FilePath(), path);
    }
    return false;
}

int32 LimitLevel(int32 level, int32 ScalabilityLevels::*group)
{
    // A group's default is also its highest level: 5 gives 3 for ViewDistanceQuality and 2 for
    // ShadingQuality, and -1 gives 0.
    return std::clamp(level, 0, ScalabilityLevels().*group);
}

EWindowMode ToWindowMode(int32 number)
{
    // Relies on Fullscreen being the lowest enumerator and Windowed the highest, with no gaps
    // between them.
    if (number < static_cast<int32>(EWindowMode::Fullscreen) || number > static_cast<int32>(EWindowMode::Windowed))
        throw ValueError("no such window mode");
    return static_cast<EWindowMode>(number);
}

} // namespace

DEFINE_CLASS(UGameUserSettings)

void UGameUserSettings::Reflect(ClassBuilder<UGameUserSettings>& type)
{
    using Self = UGameUserSettings;
    const auto mode = [&type](FName name, EWindowMode Self::*member) {
        type.Accessors(
            name, [member](const Self& self) { return static_cast<int32>(self.*member); },
            [member](Self& self, int32 number) { self.*member = ToWindowMode(number); }, CPF_Config);
    };
    // A level out of range is clamped, where a window mode out of range throws.
    const auto level = [&type](FName name, int32 ScalabilityLevels::*group) {
        type.Accessors(
            name, [group](const Self& self) { return self.m_scalabilityInForce.*group; },
            [group](Self& self, int32 number) { self.m_scalabilityInForce.*group = LimitLevel(number, group); },
            CPF_Config);
    };

    type.Attributes(ClassFlags::Config);
    type.ConfigName("GameUserSettings");
    type.Property("ResolutionSizeX", &Self::ResolutionSizeX, CPF_Config);
    type.Property("ResolutionSizeY", &Self::ResolutionSizeY, CPF_Config);
    mode("FullscreenMode", &Self::FullscreenMode);
    type.Property("LastUserConfirmedResolutionSizeX", &Self::LastUserConfirmedResolutionSizeX, CPF_Config);
    type.Property("LastUserConfirmedResolutionSizeY", &Self::LastUserConfirmedResolutionSizeY, CPF_Config);
    mode("LastConfirmedFullscreenMode", &Self::LastConfirmedFullscreenMode);
    level("ViewDistanceQuality", &ScalabilityLevels::ViewDistanceQuality);
    level("ShadingQuality", &ScalabilityLevels::ShadingQuality);
}

std::unique_ptr<UGameUserSettings> UGameUserSettings::Load()
{
    auto settings = CreateObject<UGameUserSettings>();
    try
    {
        // An absent file is no error and leaves the defaults; one that exists but gives no text
        // counts as damaged.
        if (const std::optional<std::string> text = PlatformFile().ReadFile(FilePath()))
            settings->ReadFrom(*text);
        else if (PlatformFile().FileExists(FilePath()))
            throw ContentError(fmt::format("{}: cannot be read", kFileName));
    }
    catch (const ContentError& error)
    {
        LogWarning("{}; using the defaults", error.what());
        // ReadFrom may have set some values before it threw, so a new object is needed.
        settings = CreateObject<UGameUserSettings>();
        // While the damaged file is still in its place, saving would overwrite it.
        if (SetDamagedFileAside())
            settings->SaveSettings();
    }
    return settings;
}

void UGameUserSettings::ReadFrom(std::string_view text)
{
    const ContentNode file = ContentNode::Parse(text, kFileName);
    // Goes by the properties and not by the file, so names that no property has are passed over.
    for (const std::unique_ptr<UProperty>& property : StaticClass()->OwnProperties())
    {
        if (const std::optional<ContentNode> node = file.Find(property->GetName().Text()))
        {
            const Value value = node->AsValue();
            node->Blame([&] { property->Set(*this, property->Accept(value, {})); });
        }
    }
    m_chosenScalability = m_scalabilityInForce;
}

void UGameUserSettings::SaveSettings() const
{
    nlohmann::ordered_json file;
    // Each property must hold an int32, so the accessors in Reflect give window modes as numbers.
    for (const std::unique_ptr<UProperty>& property : StaticClass()->OwnProperties())
        file[property->GetName().Text()] = FromValue<int32>(property->Get(*this));
    if (!FileManager().WriteFile(FilePath(), file.dump(2) + '\n'))
        LogWarning("{}: cannot be saved", kFileName);
}

void UGameUserSettings::SetScreenResolution(IntPoint size)
{
    ResolutionSizeX = size.x;
    ResolutionSizeY = size.y;
}

void UGameUserSettings::ConfirmVideoMode()
{
    LastUserConfirmedResolutionSizeX = ResolutionSizeX;
    LastUserConfirmedResolutionSizeY = ResolutionSizeY;
    LastConfirmedFullscreenMode = FullscreenMode;
}

IntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
    return {LastUserConfirmedResolutionSizeX, LastUserConfirmedResolutionSizeY};
}

void UGameUserSettings::SetOverallScalabilityLevel(int32 level)
{
    // Level 3 chooses 3 and 2. The levels in force, which SaveSettings writes, stay as they are.
    for (const auto group : {&ScalabilityLevels::ViewDistanceQuality, &ScalabilityLevels::ShadingQuality})
        m_chosenScalability.*group = LimitLevel(level, group);
}

} // namespace engine
