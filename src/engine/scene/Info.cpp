/*
 * Marks AInfo as abstract and not placeable, and switches its tick off.
 */
#include "engine/scene/Info.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(AInfo)

void AInfo::Reflect(ClassBuilder<AInfo>& type)
{
    type.Attributes(ClassFlags::Abstract | ClassFlags::NotPlaceable);
}

AInfo::AInfo(const FObjectInitializer& initializer) : Super(initializer)
{
    // Overrides the choice AActor made from the Blueprint events; a derived constructor may switch
    // it on again.
    PrimaryActorTick.bCanEverTick = false;
}

} // namespace engine
