#pragma once

#include "engine/content/ContentNode.h"
#include "engine/object/Script.h"

namespace engine
{

// Turns a Blueprint function's list of calls into script code. The literal arguments of a static function are checked
// here; which member function a call means is known only when it runs. Throws ContentError.
Script CompileScript(const ContentNode& calls);

} // namespace engine
