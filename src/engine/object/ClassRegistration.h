#pragma once

#include "engine/object/Class.h"

// A native class enters the engine in four steps, which start-up takes for all classes together: its class object is
// created, it is registered in its package, its functions and properties are built, and it gets its default object.
namespace engine
{

using ClassGetter = UClass* (*)();

// The two queues. Safe during static initialisation.
void DeferClassRegistration(ClassGetter staticClass);
void DeferClassBuilder(ClassGetter builder);

// Creates a class object, links it to its base, queues it for its package and registers its native functions.
UClass* ClassRegistrationBody(ClassDescription description);

// Builds the class's bases and then the class. A class that is already built is left as it is.
UClass* BuildClass(UClass& type);

// Has start-up create the class's default object too. For the Blueprints that constructors load meanwhile: they wait
// their turn, because their parent's default object may be the very one under construction.
void DeferDefaultObject(UClass& type);

// Empties the queues.
void ProcessNewlyRegisteredClasses();

template <class... Classes>
void DeferClasses()
{
    (DeferClassRegistration(&Classes::StaticClass), ...);
    (DeferClassBuilder([] { return BuildClass(*Classes::StaticClass()); }), ...);
}

// A static object of this type queues a module's classes before the engine starts.
template <class... Classes>
struct StaticClassRegistrant
{
    StaticClassRegistrant() { DeferClasses<Classes...>(); }
};

} // namespace engine
