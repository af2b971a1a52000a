/*
 * Defines the class UGameViewportClient; its one member is in the header.
 */
#include "engine/scene/GameViewportClient.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UGameViewportClient)

} // namespace engine
