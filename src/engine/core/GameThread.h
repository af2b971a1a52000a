#pragma once

namespace engine
{

// Makes the calling thread the game thread. Start-up does so before any other thread exists.
void ClaimGameThread();

// False on the game thread, and on every thread while there is no game thread yet.
bool IsOffGameThread();

} // namespace engine
