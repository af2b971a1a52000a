/*
 * Defines the class APlayerController; its one member is in the header.
 */
#include "engine/scene/PlayerController.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(APlayerController)

} // namespace engine
