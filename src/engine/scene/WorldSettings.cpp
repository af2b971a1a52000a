/*
 * Registers the settings actor's class as a config class, under the name "game".
 */
#include "engine/scene/WorldSettings.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(AWorldSettings)

void AWorldSettings::Reflect(ClassBuilder<AWorldSettings>& type)
{
    type.Attributes(ClassFlags::Config);
    type.ConfigName("game");
}

} // namespace engine
