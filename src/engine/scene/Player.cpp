/*
 * Defines the two player classes, whose members are in the header.
 */
#include "engine/scene/Player.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UPlayer)
DEFINE_CLASS(ULocalPlayer)

} // namespace engine
