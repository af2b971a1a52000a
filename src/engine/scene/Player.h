#pragma once

#include "engine/scene/GameViewportClient.h"

namespace engine
{

class UPlayer : public UObject
{
    DECLARE_CLASS(UObject)
};

// A player who sits at this machine.
class ULocalPlayer : public UPlayer
{
    DECLARE_CLASS(UPlayer)

    UGameViewportClient* ViewportClient = nullptr; // May be none.
};

} // namespace engine
