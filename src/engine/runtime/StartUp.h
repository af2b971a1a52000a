#pragma once

#include <filesystem>

namespace engine
{

// Once, before anything is logged or opened: makes this thread the game thread and the log safe to write to, mounts the
// game directory, builds every native class and creates the default objects. Their constructors run before there is a
// GlobalEngine, and may load content.
void PreInitialise(const std::filesystem::path& gameDirectory);

} // namespace engine
