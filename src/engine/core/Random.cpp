/*
 * Advances one static 32-bit state, which wraps on overflow, and returns its bits 16 to 30.
 */
#include "engine/core/Random.h"

#include "engine/core/Types.h"

namespace engine
{

int rand()
{
    static uint32 state = 1;
    state = state * 214013U + 2531011U;
    return static_cast<int>(state >> 16 & 0x7FFFU);
}

} // namespace engine
