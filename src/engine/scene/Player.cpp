#include "engine/scene/Player.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UGameViewportClient)
DEFINE_CLASS(UPlayer)
DEFINE_CLASS(ULocalPlayer)
DEFINE_CLASS(APlayerController)

} // namespace engine
