/*
 * Turns the text into bytes in memory and hands them to the file layer in a single write.
 */
#include "engine/core/TextFile.h"

#include <algorithm>

namespace engine
{

bool SaveTextToFile(FStringView text, FStringView path, const FileLayer& fileManager)
{
    // One unit above 127 widens the whole file: "é" alone becomes FF FE E9 00.
    const bool wide = std::ranges::any_of(text, [](char16_t unit) { return unit > 127; });
    std::string bytes = wide ? "\xFF\xFE" : "";
    for (const char16_t unit : text)
    {
        bytes += static_cast<char>(unit & 0xFF);
        if (wide)
            bytes += static_cast<char>(unit >> 8);
    }
    return fileManager.WriteFile(path, bytes);
}

} // namespace engine
