#pragma once

#include "engine/content/ContentNode.h"
#include "engine/object/Class.h"

// The keys that Blueprints and maps share. Each function throws ContentError.
namespace engine
{

// A registered name, or the path of a Blueprint.
UClass& ReadClass(const ContentNode& node);

// The same, for a class of which objects will be made: it must derive from the base and not be abstract.
UClass& ReadConcreteClass(const ContentNode& node, const UClass& base);

// The name of an actor or a component, which references must be able to spell.
FName ReadName(const ContentNode& node);

// Lays the "properties" and the "components" of the entry, where it has them, over the template.
void ReadOverrides(const ContentNode& entry, ObjectTemplate& objectTemplate);

} // namespace engine
