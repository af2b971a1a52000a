#pragma once

#include "engine/runtime/GameUserSettings.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// None while there is no engine.
UGameUserSettings* FindUserSettings();

// The module's only way to another resolution or window mode. Nothing is validated, and the request lasts until the
// next one or the end of the program: what is saved is the size and mode that the user settings held before it.
// Does nothing without user settings.
void ApplyVideoMode(int32 width, int32 height, bool fullscreen);

} // namespace pellmoor
