#pragma once

#include "engine/object/Object.h"

namespace engine
{

// The base of classes that only offer static functions, which content calls as "Library.Function".
class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UObject)

    static void Reflect(ClassBuilder<UBlueprintFunctionLibrary>& type);
};

} // namespace engine
