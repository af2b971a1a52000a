/*
 * Creates an object from a template by constructing it and then applying the template's settings
 * over what the constructor set.
 */
#include "engine/object/ObjectTemplate.h"

#include "engine/object/Class.h"

namespace engine
{

std::unique_ptr<UObject> CreateObject(const ObjectTemplate& objectTemplate, UObject* outer, FName name)
{
    objectTemplate.type->CreateDefaultObject();
    std::unique_ptr<UObject> object = objectTemplate.type->Construct(outer, name);
    for (const PropertySetting& setting : objectTemplate.properties)
    {
        // Skipped settings leave the constructor's value in place for now.
        if (!setting.needsWorld)
            setting.property->Set(*object, setting.value);
    }
    return object;
}

} // namespace engine
