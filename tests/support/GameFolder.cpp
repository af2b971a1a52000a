/*
 * Creates a uniquely named game directory under the system's temporary one, writes assets and
 * other files into it, and deletes it at the end.
 */
#include "support/GameFolder.h"

#include <fmt/core.h>

#include <fstream>
#include <random>
#include <sstream>

namespace pellmoor
{

namespace fs = std::filesystem;

GameFolder::GameFolder()
{
    // False means that the directory exists already, so another number is tried and no other
    // game's folder is shared or later removed.
    do
        m_root = fs::temp_directory_path() / fmt::format("My Blueprints Game.{}", std::random_device()());
    while (!fs::create_directory(m_root));
}

GameFolder::~GameFolder()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code error;
    fs::remove_all(m_root, error);
}

void GameFolder::WriteFile(const std::string& file, std::string_view bytes) const
{
    fs::create_directories(Path(file).parent_path());
    std::ofstream(Path(file), std::ios::binary) << bytes;
}

std::optional<std::string> GameFolder::ReadFile(const std::string& file) const
{
    // A file that does not open gives nullopt, an empty one an empty string.
    const std::ifstream stream(Path(file), std::ios::binary);
    return stream ? std::optional((std::ostringstream() << stream.rdbuf()).str()) : std::nullopt;
}

void GameFolder::WriteAsset(const std::string& name, std::string_view json) const
{
    WriteFile("Content/" + name + ".uasset", json);
}

void GameFolder::WriteBlueprint(const std::string& name, const std::string& parent, const std::string& rest) const
{
    WriteAsset(name,
               fmt::format(R"({{"type": "Blueprint", "parent": "{}"{}{}}})", parent, rest.empty() ? "" : ",", rest));
}

void GameFolder::WriteMesh(const std::string& name, const std::string& color) const
{
    WriteFile("Content/" + name + ".obj", "v 0 -100 -100\nv 0 100 -100\nv 0 0 100\nf 1 2 3\n");
    // The source is named without its folder: "Maps/Cave" refers to "Cave.obj" beside it.
    WriteAsset(name, fmt::format(R"({{"type": "StaticMesh", "source": "{}.obj", "color": {}}})",
                                 fs::path(name).filename().string(), color));
}

} // namespace pellmoor
