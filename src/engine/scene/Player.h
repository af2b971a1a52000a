#pragma once

#include "engine/scene/Actor.h"

// The chain from a player's controller to the window. Any link may be missing; none owns the next.
namespace engine
{

class Viewport
{
public:
    virtual ~Viewport() = default;

    // Whether it lies in the window that has the desktop's focus.
    virtual bool ViewportIsForeground() const = 0;
};

class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UObject)

    Viewport* ClientViewport = nullptr; // None in a headless run.
};

class UPlayer : public UObject
{
    DECLARE_CLASS(UObject)
};

// A player who sits at this machine.
class ULocalPlayer : public UPlayer
{
    DECLARE_CLASS(UPlayer)

    UGameViewportClient* ViewportClient = nullptr;
};

class APlayerController : public AActor
{
    DECLARE_CLASS(AActor)

    UPlayer* Player = nullptr;
};

} // namespace engine
