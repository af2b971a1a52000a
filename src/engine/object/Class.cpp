/*
 * Keeps the run-time description of a class, native or generated, and makes objects from it.
 * Construction takes lineage, template and inheritable flags from the base. A native class then
 * registers its thunks, enters its package and builds its members; the thunks must come before
 * BuildMembers, which looks each one up by name. Lookups try the class itself and then climb
 * through its bases.
 */
#include "engine/object/Class.h"

#include "engine/core/Log.h"
#include "engine/object/ClassBuilder.h"

#include <utility>

namespace engine
{
namespace
{

TMap<FName, UClass*>& NativeClasses()
{
    static TMap<FName, UClass*> classes;
    return classes;
}

} // namespace

DEFINE_CLASS(UClass)

// It has no class of its own until EnterPackage, since the class of classes has to be created this way too.
UClass::UClass(ClassDescription description)
    : UObject(nullptr, nullptr, description.name), m_description(std::move(description))
{
    Inherit();
}

UClass::UClass(UObject& outer, FName name, UClass& parent) : UObject(StaticClass(), &outer, name)
{
    // Objects of a generated class are built by the parent's native constructor, so they need
    // exactly the parent's size.
    m_description.size = parent.m_description.size;
    m_description.constructor = parent.m_description.constructor;
    m_description.base = &parent;
    m_description.flags = ClassFlags::Constructed;
    Inherit();
}

// Copies the lineage and flags as they stand at this moment, so the base has to have gone through
// this step before any class derived from it.
void UClass::Inherit()
{
    if (const UClass* base = Base())
    {
        m_lineage = base->m_lineage;
        m_template = base->m_template;
        m_description.flags |= base->Flags() & ClassFlags::Inherited;
        if (ConfigName().IsNone())
            m_description.configName = base->ConfigName();
    }
    // This puts the class at index Depth() of its own lineage, which is what lets IsChildOf decide
    // with a single comparison.
    m_lineage.push_back(this);
    // The template copied from the base still names the base as its type.
    m_template.type = this;
}

const UProperty* UClass::FindProperty(FName name) const
{
    for (const std::unique_ptr<UProperty>& property : m_properties)
    {
        if (property->GetName() == name)
            return property.get();
    }
    return Base() ? Base()->FindProperty(name) : nullptr;
}

const UFunction* UClass::FindFunction(FName name) const
{
    if (const auto found = m_functions.find(name); found != m_functions.end())
        return found->second.get();
    return Base() ? Base()->FindFunction(name) : nullptr;
}

void UClass::AddFunction(std::unique_ptr<UFunction> function)
{
    // Taken before the move below, after which the pointer may be empty.
    const FName name = function->GetName();
    Require(m_functions.emplace(name, std::move(function)).second, "the functions of a class have different names");
}

void UClass::CreateDefaultObject()
{
    // The flag is set before anything is made, so a call that comes back here during the work
    // returns at once, while DefaultObject is still null. A class without a constructor leaves the
    // flag unset.
    if (!m_description.constructor || std::exchange(m_defaultObjectBegun, true))
        return;
    if (Base())
        Base()->CreateDefaultObject();
    m_defaultObject = CreateObject(m_template, GetOuter(), FName("Default__" + GetName().Text()));
}

std::unique_ptr<UObject> UClass::Construct(UObject* outer, FName name)
{
    Require(m_description.constructor != nullptr, "only a class with a constructor entry has objects created");
    const FObjectInitializer initializer(::operator new(m_description.size), *this, outer, name);
    // Nothing owns the raw memory until the constructor has returned, so an exception has to
    // release it here before travelling on.
    try
    {
        return std::unique_ptr<UObject>(m_description.constructor(initializer));
    }
    catch (...)
    {
        ::operator delete(initializer.Memory);
        throw;
    }
}

void UClass::RegisterNativeFunction(FName name, ExecThunk thunk)
{
    // A second registration under the same name replaces the first.
    m_nativeTable[name] = std::move(thunk);
}

void UClass::RegisterNativeFunctions()
{
    for (const FunctionDescription& function : m_description.functions)
        RegisterNativeFunction(function.name, function.thunk);
}

UPackage& UClass::EnterPackage()
{
    UPackage& package = UPackage::FindOrCreate(m_description.package->Path());
    SetClassAndOuter(*StaticClass(), package);
    // A second native class of the same name stops the program here, since FindNativeClass could
    // only ever find one of them. Names that differ only in letter case count as the same.
    Require(NativeClasses().emplace(GetName(), this).second, "native classes have different names");
    return package;
}

void UClass::BuildMembers()
{
    m_description.package->Get();
    m_description.flags |= ClassFlags::Constructed | ClassFlags::Native;
    // The lookup throws std::out_of_range for a function whose thunk has not been registered, and
    // AddFunction aborts on a repeated name.
    for (const FunctionDescription& function : m_description.functions)
        AddFunction(std::make_unique<UFunction>(*this, function.name, function.flags, function.parameters,
                                                m_nativeTable.at(function.name)));
    for (const PropertyDescription& property : m_description.properties)
        m_properties.push_back(property.create(*this, property));
}

UClass* FindNativeClass(FName name)
{
    const auto found = NativeClasses().find(name);
    return found == NativeClasses().end() ? nullptr : found->second;
}

} // namespace engine
