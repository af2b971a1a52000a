#pragma once

#include "engine/object/Function.h"
#include "engine/object/ObjectTemplate.h"
#include "engine/object/Package.h"

namespace engine
{

// Only NotPlaceable, Abstract and Constructed change what the engine does. The others describe.
namespace ClassFlags
{
enum : uint32
{
    Config = 1 << 0,
    Transient = 1 << 1,    // Its objects are never saved with a map.
    NotPlaceable = 1 << 2, // A map cannot list one among its actors.
    InstancedByDefault = 1 << 3,
    Inherited = Config | Transient | NotPlaceable | InstancedByDefault,

    Abstract = 1 << 4, // Only its default object is ever made.
    Exported = 1 << 5,
    CompiledIn = 1 << 6,
    Native = 1 << 7,
    Constructed = 1 << 8, // Its properties and functions exist.
};
} // namespace ClassFlags

// Runs a class's constructor in the initializer's memory. Does nothing, and gives none, when there is no memory.
using ConstructorEntry = UObject* (*)(const FObjectInitializer&);

// What a native class says about itself (see ClassBuilder).
struct ClassDescription
{
    ScriptPackage* package = nullptr;
    FName name;
    size_t size = 0;
    UClass* base = nullptr;
    ConstructorEntry constructor = nullptr; // None for the classes of reflection itself.
    uint32 flags = 0;                       // Besides those it inherits.
    FName configName;                       // None for its base's.
    TArray<PropertyDescription> properties;
    TArray<FunctionDescription> functions;
};

class UClass : public UObject
{
    DECLARE_CLASS(UObject)

    // A native class, still to be registered and built.
    explicit UClass(ClassDescription description);

    // A class generated from a Blueprint: its parent with another template, and functions of its own.
    UClass(UObject& outer, FName name, UClass& parent);

    UClass* Base() const { return m_description.base; }
    uint32 Flags() const { return m_description.flags; }
    FName ConfigName() const { return m_description.configName; }
    size_t Depth() const { return m_lineage.size() - 1; }

    bool IsChildOf(const UClass* other) const
    {
        return other->Depth() <= Depth() && m_lineage[other->Depth()] == other;
    }

    // Those that this class declares, in declaration order.
    const TArray<std::unique_ptr<UProperty>>& OwnProperties() const { return m_properties; }
    const TMap<FName, std::unique_ptr<UFunction>>& OwnFunctions() const { return m_functions; }

    // In this class, or in the nearest base that has one.
    const UProperty* FindProperty(FName name) const;
    const UFunction* FindFunction(FName name) const;

    ObjectTemplate& Template() { return m_template; }
    void AddFunction(std::unique_ptr<UFunction> function);

    // None until start-up, or the class's first object, has had it made.
    UObject* DefaultObject() const { return m_defaultObject.get(); }

    // Once, and after those of the bases.
    void CreateDefaultObject();

    // Only the native constructor; see CreateObject.
    std::unique_ptr<UObject> Construct(UObject* outer, FName name);

    // The steps of a native class's way into the engine (see ClassRegistration.h).
    void RegisterNativeFunction(FName name, ExecThunk thunk);
    void RegisterNativeFunctions();
    UPackage& EnterPackage();
    void BuildMembers();

private:
    void Inherit();

    ClassDescription m_description;
    TArray<const UClass*> m_lineage; // From UObject down to this class.
    TMap<FName, ExecThunk> m_nativeTable;
    TArray<std::unique_ptr<UProperty>> m_properties;
    TMap<FName, std::unique_ptr<UFunction>> m_functions;
    ObjectTemplate m_template;
    std::unique_ptr<UObject> m_defaultObject;
    bool m_defaultObjectBegun = false;
};

// By its registered name, which is the C++ name without the prefix letter.
UClass* FindNativeClass(FName name);

template <class T>
std::unique_ptr<T> CreateObject(UObject* outer = nullptr, FName name = T::StaticClass()->GetName())
{
    return StaticCast<T>(CreateObject(T::StaticClass()->Template(), outer, name));
}

} // namespace engine
