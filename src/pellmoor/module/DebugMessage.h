#pragma once

#include "engine/runtime/Engine.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// A green line of its own on screen, for five seconds. Compiles to nothing in the final release.
inline void ShowDebugMessage(std::string_view text)
{
    constexpr Color kGreen{.B = 0, .G = 255, .R = 0, .A = 255};
    if (!PELLMOOR_FINAL_RELEASE && GlobalEngine)
        GlobalEngine->OnScreenDebugMessage(5.0f, kGreen, FromNarrow(text));
}

} // namespace pellmoor
