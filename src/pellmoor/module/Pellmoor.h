#pragma once

#include "engine/object/Package.h"

namespace pellmoor
{

using namespace engine;

// The name under which the engine starts the game, and loads this module.
extern const char16_t InternalGameName[64];

// "/Script/Pellmoor", which holds the module's classes.
extern ScriptPackage g_scriptPackage;

} // namespace pellmoor
