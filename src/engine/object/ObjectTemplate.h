#pragma once

#include "engine/object/Property.h"

namespace engine
{

struct PropertySetting
{
    const UProperty* property = nullptr;
    Value value;
    bool needsWorld = false; // The value still names actors or components, which only a world can look up.
    std::string where;       // File and key, for the log.
};

// How an object differs from what its native constructor makes. A Blueprint or an actor in a map starts from a copy
// of its class's template, so no template needs another to be understood.
struct ObjectTemplate
{
    FName name;
    UClass* type = nullptr;
    TArray<PropertySetting> properties = {}; // At most one for each property.
    TArray<ObjectTemplate> components = {};  // Of an actor, in their order.
};

// Allocates and constructs the object and applies the settings that need no world; components are the world's to
// create. The class gets its default object first.
std::unique_ptr<UObject> CreateObject(const ObjectTemplate& objectTemplate, UObject* outer, FName name);

// Takes over an object whose class is known to be a T.
template <class T>
std::unique_ptr<T> StaticCast(std::unique_ptr<UObject> object)
{
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

} // namespace engine
