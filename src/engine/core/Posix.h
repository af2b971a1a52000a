#pragma once

#include <filesystem>
#include <string_view>

// Everything that the engine needs of the operating system and standard C++ does not offer.
namespace engine
{

// Writes beside the file and renames, so that a failure or a killed process leaves the old bytes or the new and never
// a mixture. Refuses to replace a read-only file or anything that is not a regular file.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Keeps the number of a closed standard input, output or error from going to the next thing that is opened, where the
// log would then end up. Reading and writing it still fail.
void ReserveStandardDescriptors();

// Makes a write beyond the limit on file size, or into a pipe without a reader, fail and not end the process.
void SurviveFailedWrites();

// As debuggers and profilers show it; at most 15 characters.
void NameThisThread(const char* name);

// While caught, SIGINT and SIGTERM do no more than make QuitSignalled true.
void CatchQuitSignals(bool caught);
bool QuitSignalled();

} // namespace engine
