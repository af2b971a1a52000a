#include "engine/core/FileLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Posix.h"
#include "engine/core/Types.h"

#include <algorithm>
#include <fstream>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

TArray<std::string> SortedEntryNames(const fs::path& folder, std::error_code& error)
{
    TArray<std::string> names;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

bool LeadsBackUp(const fs::path& link)
{
    std::error_code error;
    if (!fs::is_symlink(link, error))
        return false;
    for (fs::path above = link; above.has_relative_path();)
    {
        above = above.parent_path();
        if (fs::equivalent(above, link, error))
            return true;
    }
    return false;
}

} // namespace

void FileLayer::Mount(const fs::path& gameDirectory)
{
    std::error_code error;
    m_root = fs::absolute(gameDirectory, error);
    if (error)
        m_root = "." / gameDirectory;
}

bool FileLayer::DirectoryExists(FStringView path) const
{
    std::error_code error;
    return fs::is_directory(NativePath(path), error);
}

bool FileLayer::FileExists(FStringView path) const
{
    std::error_code error;
    return fs::exists(fs::symlink_status(NativePath(path), error)) && !DirectoryExists(path);
}

bool FileLayer::CreateDirectory(FStringView path) const
{
    std::error_code error;
    return fs::create_directory(NativePath(path), error) || DirectoryExists(path);
}

void FileLayer::VisitDirectoryEntries(FStringView folder, const Visitor& visitor) const
{
    std::error_code error;
    const TArray<std::string> names = SortedEntryNames(NativePath(folder), error);
    if (error && error != std::errc::no_such_file_or_directory)
        LogWarning("{}: cannot be listed: {}", ToUtf8(folder), error.message());

    const FString prefix = FString(folder) + (folder.ends_with(u'/') ? u"" : u"/");
    for (const std::string& name : names)
    {
        const FString path = prefix + FromUtf8(name);
        // A name that does not survive the trip to an engine path and back would lead to some other folder.
        bool isDirectory = name.find('\\') == std::string::npos && DirectoryExists(path);
        if (isDirectory && LeadsBackUp(NativePath(path)))
        {
            LogWarning("{}: this link loops back to a folder that contains it", ToUtf8(path));
            isDirectory = false;
        }
        visitor(path, isDirectory);
    }
}

std::optional<std::string> FileLayer::ReadFile(FStringView path) const
{
    const fs::path file = NativePath(path);
    std::error_code error;
    const auto size = fs::file_size(file, error); // Fails for a pipe, whose reading could block for ever.
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool FileLayer::WriteFile(FStringView path, std::string_view bytes) const
{
    const fs::path file = NativePath(path);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return !error && ReplaceFileAtomically(file, bytes);
}

bool FileLayer::MoveFile(FStringView from, FStringView to) const
{
    std::error_code error;
    fs::rename(NativePath(from), NativePath(to), error);
    return !error;
}

fs::path FileLayer::NativePath(FStringView path) const
{
    // Joined as text: operator/ would drop the root for a path that begins with a separator.
    return m_root.string() + '/' + ToUtf8(StandardFileName(FString(path)));
}

FileLayer& PlatformFile()
{
    static FileLayer layer;
    return layer;
}

FileLayer& FileManager()
{
    return PlatformFile();
}

} // namespace engine
