#pragma once

#include "engine/core/String.h"

// The engine's paths are relative to the game directory, wherever that lies (see FileLayer::Mount), and take both "/"
// and backslash as separators.
namespace engine
{

// Both end in "/".
FString GameDirectory();
FString GameContentDirectory();

// The text after the last separator; the whole path when there is none.
FString PathLastComponent(FStringView path);

// The text before the last separator; empty when there is none.
FString PathDirectoryPart(FStringView path);

// With forward slashes throughout.
FString StandardFileName(FString path);

// False when the path has a ".." segment, which climbs out of the folder it is appended to, or a NUL, at which the
// operating system would cut it short.
bool PathStaysInside(FStringView path);

} // namespace engine
