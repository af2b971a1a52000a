/*
 * Composes the game's folder names and splits or checks paths purely as text, without asking the
 * file system.
 */
#include "engine/core/Paths.h"

#include <algorithm>

namespace engine
{

constexpr FStringView kSeparators = u"/\\";

FString GameDirectory()
{
    return u"./";
}

FString GameContentDirectory()
{
    return GameDirectory() + u"Content/";
}

FString PathLastComponent(FStringView path)
{
    const size_t separator = path.find_last_of(kSeparators);
    return FString(separator == FString::npos ? path : path.substr(separator + 1));
}

FString PathDirectoryPart(FStringView path)
{
    const size_t separator = path.find_last_of(kSeparators);
    // With no separator the count is 0, which gives an empty part; "a/b/c.txt" gives "a/b".
    return FString(path.substr(0, separator == FString::npos ? 0 : separator));
}

FString StandardFileName(FString path)
{
    std::ranges::replace(path, u'\\', u'/');
    return path;
}

bool PathStaysInside(FStringView path)
{
    // The added slashes let a ".." at either end match as well, while a name such as "a..b" does
    // not.
    const FString segments = u'/' + StandardFileName(FString(path)) + u'/';
    return segments.find(u"/../") == FString::npos && segments.find(u'\0') == FString::npos;
}

} // namespace engine
