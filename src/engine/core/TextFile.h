#pragma once

#include "engine/core/FileLayer.h"

namespace engine
{

// Writes one byte for each code unit when none is above 127, and otherwise FF FE followed by UTF-16, low byte first.
// The units are written as they are and nothing is appended. On failure a file that was there stays as it was.
bool SaveTextToFile(FStringView text, FStringView path, const FileLayer& fileManager);

} // namespace engine
