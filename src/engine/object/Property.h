#pragma once

#include "engine/object/Value.h"

#include <functional>
#include <memory>

namespace engine
{

// Only CPF_Edit and CPF_ReturnParm change what the engine does. The others describe.
enum PropertyFlags : uint32
{
    CPF_Edit = 1 << 0,         // Content may set it, on a class's defaults and on an instance.
    CPF_Config = 1 << 1,       // Belongs in a settings file; the user settings save all of theirs regardless.
    CPF_Private = 1 << 2,      // The member is private in its class's declaration.
    CPF_ExportObject = 1 << 3, // With the next: refers to a subobject that the constructor creates.
    CPF_InstancedReference = 1 << 4,
    CPF_Parm = 1 << 5,
    CPF_OutParm = 1 << 6,
    CPF_ReturnParm = 1 << 7,
};

// Gives the object that a text refers to, or throws ValueError.
using ReferenceResolver = std::function<UObject*(const FString& reference, const UClass& expected)>;

struct PropertyDescription;

// A member of a class, a parameter of a function, or the element of an array.
class UProperty : public UObject
{
    DECLARE_CLASS(UObject)

    uint32 Flags() const { return m_flags; }

    // Checks a value against the property's type and turns references given as text into objects. Throws ValueError.
    virtual Value Accept(const Value& value, const ReferenceResolver& resolve) const = 0;

    // For members only. Set takes what Accept gave.
    Value Get(const UObject& object) const { return m_get(object); }
    void Set(UObject& object, const Value& accepted) const { m_set(object, accepted); }

protected:
    UProperty(UClass* type, UObject& outer, const PropertyDescription& description);

private:
    uint32 m_flags;
    std::function<Value(const UObject&)> m_get;
    std::function<void(UObject&, const Value&)> m_set;
};

struct PropertyDescription
{
    FName name;
    uint32 flags = 0;
    std::unique_ptr<UProperty> (*create)(UObject& outer, const PropertyDescription&) = nullptr;

    // Functions and not an offset, since neither a bit-field nor a member with a setter can be reached by address.
    std::function<Value(const UObject&)> get = {};
    std::function<void(UObject&, const Value&)> set = {};
};

// Throws ValueError unless the value is a T: bool, int32, uint32, float, FString, FName or FVector.
template <class T>
void CheckValue(const Value& value);

// A property whose C++ type says all there is to know about it.
template <class Self, class T>
class PlainProperty : public UProperty
{
public:
    PlainProperty(UObject& outer, const PropertyDescription& description)
        : UProperty(Self::StaticClass(), outer, description)
    {
    }

    Value Accept(const Value& value, const ReferenceResolver& /*resolve*/) const override
    {
        CheckValue<T>(value);
        return value;
    }
};

class UBoolProperty : public PlainProperty<UBoolProperty, bool>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UIntProperty : public PlainProperty<UIntProperty, int32>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UUInt32Property : public PlainProperty<UUInt32Property, uint32>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UFloatProperty : public PlainProperty<UFloatProperty, float>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UNameProperty : public PlainProperty<UNameProperty, FName>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UStrProperty : public PlainProperty<UStrProperty, FString>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

// A vector or a rotator: three floats either way.
class UStructProperty : public PlainProperty<UStructProperty, FVector>
{
    DECLARE_CLASS(UProperty)
    using PlainProperty::PlainProperty;
};

class UObjectProperty : public UProperty
{
    DECLARE_CLASS(UProperty)

    UObjectProperty(UObject& outer, const PropertyDescription& description, const UClass& referenced);

    const UClass& ReferencedClass() const { return m_referenced; }
    Value Accept(const Value& value, const ReferenceResolver& resolve) const override;

private:
    const UClass& m_referenced;
};

class UArrayProperty : public UProperty
{
    DECLARE_CLASS(UProperty)

    UArrayProperty(UObject& outer, const PropertyDescription& description, const PropertyDescription& element);

    const UProperty& Element() const { return *m_element; }
    Value Accept(const Value& value, const ReferenceResolver& resolve) const override;

private:
    std::unique_ptr<UProperty> m_element;
};

// Picks the property class for a C++ type.
template <class T>
std::unique_ptr<UProperty> CreateProperty(UObject& outer, const PropertyDescription& description)
{
    if constexpr (std::is_same_v<T, bool>)
        return std::make_unique<UBoolProperty>(outer, description);
    else if constexpr (std::is_same_v<T, int32>)
        return std::make_unique<UIntProperty>(outer, description);
    else if constexpr (std::is_same_v<T, uint32>)
        return std::make_unique<UUInt32Property>(outer, description);
    else if constexpr (std::is_same_v<T, float>)
        return std::make_unique<UFloatProperty>(outer, description);
    else if constexpr (std::is_same_v<T, FName>)
        return std::make_unique<UNameProperty>(outer, description);
    else if constexpr (std::is_same_v<T, FString>)
        return std::make_unique<UStrProperty>(outer, description);
    else if constexpr (Triple<T>)
        return std::make_unique<UStructProperty>(outer, description);
    else if constexpr (std::is_pointer_v<T>)
        return std::make_unique<UObjectProperty>(outer, description, *std::remove_pointer_t<T>::StaticClass());
    else
        return std::make_unique<UArrayProperty>(
            outer, description, PropertyDescription{description.name, 0, &CreateProperty<typename T::value_type>});
}

} // namespace engine
