#pragma once

#include <string>

namespace engine
{

class Engine;

// The state of the game as JSON, for outside tools; docs/content.md has the format. The same content and fixed step
// give the same bytes in every run and every build.
std::string MakeReport(Engine& game);

} // namespace engine
