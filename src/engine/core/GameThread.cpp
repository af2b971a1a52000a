/*
 * Remembers which thread is the game thread, so that code can ask whether it runs elsewhere.
 */
#include "engine/core/GameThread.h"

#include <optional>
#include <thread>

namespace engine
{
namespace
{

// Has no lock, so it must be set before other threads read it.
std::optional<std::thread::id> g_gameThread;

} // namespace

void ClaimGameThread()
{
    g_gameThread = std::this_thread::get_id();
}

bool IsOffGameThread()
{
    return g_gameThread && *g_gameThread != std::this_thread::get_id();
}

} // namespace engine
