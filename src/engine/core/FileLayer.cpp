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

constexpr uintmax_t kLargestFile = 256 << 20; // Bytes.

// Folders that link to one another can be walked in exponentially many ways, even without a loop.
constexpr int kMaxLinksInPath = 2;

TArray<std::string> SortedEntryNames(const fs::path& folder, std::error_code& error)
{
    TArray<std::string> names;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Of a folder that is a link; none when it may be entered.
const char* ReasonNotToFollow(const fs::path& link, const fs::path& root)
{
    std::error_code error;
    if (!fs::is_symlink(link, error))
        return nullptr;

    int linksAbove = 0;
    for (fs::path above = link; above.has_relative_path();)
    {
        above = above.parent_path();
        if (fs::equivalent(above, link, error))
            return "this link loops back to a folder that contains it";
        if (above.native().size() > root.native().size() && fs::is_symlink(above, error))
            ++linksAbove;
    }
    return linksAbove < kMaxLinksInPath ? nullptr : "this link lies behind too many others";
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
    return fs::symlink_status(NativePath(path), error).type() != fs::file_type::not_found && !DirectoryExists(path);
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
        if (const char* reason = isDirectory ? ReasonNotToFollow(NativePath(path), m_root) : nullptr)
        {
            LogWarning("{}: {}", ToUtf8(path), reason);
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
    if (error || size > kLargestFile)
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
