#pragma once

#include "engine/core/String.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine
{

// The files below the game directory, by the engine's paths. No operation throws.
class FileLayer
{
public:
    using Visitor = std::function<void(const FString& path, bool isDirectory)>;

    // Says where the game directory lies.
    void Mount(const std::filesystem::path& gameDirectory);
    const std::filesystem::path& MountedDirectory() const { return m_root; }

    bool DirectoryExists(FStringView path) const;

    // Anything but a directory counts as a file, even a link that leads nowhere; and so does a path that cannot be
    // examined, so that nobody overwrites what they could not see.
    bool FileExists(FStringView path) const;

    // Its parent must exist. A directory that is already there counts as success.
    bool CreateDirectory(FStringView path) const;

    // Visits in byte order of the names; a missing folder has no entries. A link to a folder that contains it, or a
    // third link in one path, is logged and visited as a file, so that a walk which enters every folder soon ends.
    void VisitDirectoryEntries(FStringView folder, const Visitor& visitor) const;

    // Nothing unless a regular file of at most 256 MB is there and can be read to its end.
    std::optional<std::string> ReadFile(FStringView path) const;

    // Creates the missing folders of the path, then the file, whole or not at all (see ReplaceFileAtomically).
    bool WriteFile(FStringView path, std::string_view bytes) const;

    bool MoveFile(FStringView from, FStringView to) const;

private:
    std::filesystem::path NativePath(FStringView path) const;

    std::filesystem::path m_root = ".";
};

// The layer serves loose files only and leaves nothing for a file manager to add, so these are the same object.
FileLayer& PlatformFile();
FileLayer& FileManager();

} // namespace engine
