#pragma once

#include "engine/core/Name.h"

// What actors and components have in common about being played.
namespace engine
{

// A class's constructor decides.
struct TickFunction
{
    bool bCanEverTick = false;
};

// The engine never pauses, and has no kind of tick but the frame's.
enum class TickType
{
    Frame,
};

// Nothing leaves a world before it ends.
enum class EEndPlayReason
{
    WorldEnded,
};

// A Blueprint answers an event by defining a function of its name.
inline const FName ReceiveBeginPlay = "ReceiveBeginPlay";
inline const FName ReceiveTick = "ReceiveTick";
inline const FName ReceiveEndPlay = "ReceiveEndPlay";

} // namespace engine
