#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pellmoor
{

// A game directory that is removed afterwards. Its path has a space, a dot and the word "Blueprints" in it, none of
// which may matter. The paths below are relative to it.
class GameFolder
{
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::filesystem::path Path(const std::string& file = "") const { return m_root / file; }

    void WriteFile(const std::string& file, std::string_view bytes) const;
    std::optional<std::string> ReadFile(const std::string& file) const;

    // "Maps/Cave" is the asset /Game/Maps/Cave.
    void WriteAsset(const std::string& name, std::string_view json) const;

    // The rest is the keys after "parent", if any.
    void WriteBlueprint(const std::string& name, const std::string& parent, const std::string& rest = "") const;

    // One triangle, which faces a camera that looks along X.
    void WriteMesh(const std::string& name, const std::string& color = "[1, 1, 1]") const;

private:
    std::filesystem::path m_root;
};

} // namespace pellmoor
