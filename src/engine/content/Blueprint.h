#pragma once

#include "engine/object/Class.h"

namespace engine
{

class ContentNode;

// An asset that derives a class from an actor, a component or another Blueprint.
class UBlueprint : public UObject
{
    DECLARE_CLASS(UObject)

    // It has the Blueprint's name. None for the default object.
    UClass* GeneratedClass() const { return m_generatedClass.get(); }

    friend void Read(UBlueprint& blueprint, const ContentNode& file);

private:
    std::unique_ptr<UClass> m_generatedClass;
};

} // namespace engine
