#pragma once

#include "engine/core/Types.h"

namespace engine
{

struct Color
{
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 0;
};

// 1 is full intensity; render targets hold values beyond it too.
struct LinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    bool operator==(const LinearColor&) const = default;
};

} // namespace engine
