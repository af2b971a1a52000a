#pragma once

#include "engine/render/Snapshot.h"

namespace engine
{

class OnScreenMessages;
class World;

// The camera, every mesh that is shown, and the messages. The sizes are left for the caller.
Snapshot CaptureSnapshot(const World& world, const OnScreenMessages& messages);

} // namespace engine
