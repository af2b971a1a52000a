#pragma once

namespace engine
{

// The next number, 0 to 32767, of a sequence that is the same in every run and on every platform; the C library's is
// neither. Only gameplay draws from it, so that nothing else can change how a flock flies. Game thread only.
int rand();

} // namespace engine
