#pragma once

#include "engine/scene/Info.h"

namespace engine
{

// The first actor of every map.
class AWorldSettings : public AInfo
{
    DECLARE_CLASS(AInfo)

    using AInfo::AInfo;

    static void Reflect(ClassBuilder<AWorldSettings>& type);
};

} // namespace engine
