/*
 * Takes native classes through start-up by means of four queues, each emptied from the front.
 * ClassRegistrationBody creates a class object and queues it for its package; BuildClass builds
 * members, bases first, and queues the class for its default object. ProcessNewlyRegisteredClasses
 * drains the queues in that order. Mentioning a class for the first time can queue another, so
 * registrations are completed again around each build.
 */
#include "engine/object/ClassRegistration.h"

#include <deque>

namespace engine
{
namespace
{

struct Queues
{
    std::deque<ClassGetter> registrants;
    // Owns the class objects until their packages take them over.
    std::deque<std::unique_ptr<UClass>> unregistered;
    std::deque<ClassGetter> builders;
    std::deque<UClass*> withoutDefaultObject;
};

// Made on first use, because static initialisation has no order across files.
Queues& Pending()
{
    static Queues queues;
    return queues;
}

// The step may add to the queue.
template <class Entry, class Step>
void Drain(std::deque<Entry>& queue, const Step& step)
{
    while (!queue.empty())
    {
        // The entry leaves the queue before the step runs, so the step can append freely, and the
        // loop goes on to what it appended.
        Entry entry = std::move(queue.front());
        queue.pop_front();
        step(std::move(entry));
    }
}

void CompleteRegistrations()
{
    Drain(Pending().unregistered, [](std::unique_ptr<UClass> type) {
        // The package is fetched while the pointer still owns the class; the move then empties it.
        UPackage& package = type->EnterPackage();
        package.Add(std::move(type));
    });
}

} // namespace

void DeferClassRegistration(ClassGetter staticClass)
{
    Pending().registrants.push_back(staticClass);
}

void DeferClassBuilder(ClassGetter builder)
{
    Pending().builders.push_back(builder);
}

void DeferDefaultObject(UClass& type)
{
    Pending().withoutDefaultObject.push_back(&type);
}

UClass* ClassRegistrationBody(ClassDescription description)
{
    description.flags |= ClassFlags::CompiledIn;
    // Only the owning pointer moves to the package later. The class object keeps its address, so
    // the returned pointer stays good.
    UClass& type = *Pending().unregistered.emplace_back(std::make_unique<UClass>(std::move(description)));
    type.RegisterNativeFunctions();
    return &type;
}

UClass* BuildClass(UClass& type)
{
    // Several classes may share a base, and each of them asks for it to be built.
    if ((type.Flags() & ClassFlags::Constructed) != 0)
        return &type;
    if (type.Base())
        BuildClass(*type.Base());
    CompleteRegistrations();
    type.BuildMembers();
    CompleteRegistrations(); // Of the classes that its members were the first to mention.
    DeferDefaultObject(type);
    return &type;
}

void ProcessNewlyRegisteredClasses()
{
    Drain(Pending().registrants, [](ClassGetter staticClass) { staticClass(); });
    CompleteRegistrations();
    Drain(Pending().builders, [](ClassGetter builder) { builder(); });
    Drain(Pending().withoutDefaultObject, [](UClass* type) { type->CreateDefaultObject(); });
}

} // namespace engine
