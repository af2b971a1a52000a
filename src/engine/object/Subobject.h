#pragma once

#include "engine/object/Object.h"

namespace engine
{

// For a constructor: a subobject that exists only while its outer is open in an editor. The game is never one, so the
// result is none and nothing is created.
template <class T>
T* CreateEditorOnlySubobject(UObject& /*outer*/, FName /*name*/)
{
    return nullptr;
}

} // namespace engine
