/*
 * Marks the base of function libraries as abstract, a flag that derived classes do not inherit.
 */
#include "engine/object/BlueprintFunctionLibrary.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UBlueprintFunctionLibrary)

void UBlueprintFunctionLibrary::Reflect(ClassBuilder<UBlueprintFunctionLibrary>& type)
{
    type.Attributes(ClassFlags::Abstract);
}

} // namespace engine
