#pragma once

#include "engine/object/Object.h"

namespace engine
{

// Where the game is drawn.
class Viewport
{
public:
    virtual ~Viewport() = default;

    // Whether it lies in the window that has the desktop's focus.
    virtual bool ViewportIsForeground() const = 0;
};

// Links a local player to a viewport.
class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UObject)

    Viewport* ClientViewport = nullptr; // None in a headless run.
};

} // namespace engine
