/*
 * Decides which script values a property accepts. CheckValue picks a test by C++ type; object
 * properties resolve references and check the class, and array properties pass each element to an
 * element property of their own. A refusal is a ValueError, which collects the element's index at
 * each array level it leaves.
 */
#include "engine/object/Property.h"

#include "engine/object/ClassBuilder.h"

#include <fmt/core.h>

#include <limits>

namespace engine
{
namespace
{

template <class Alternative>
const Alternative& Expect(const Value& value, std::string_view what)
{
    if (const auto* held = std::get_if<Alternative>(&value))
        return *held;
    throw ValueError(fmt::format("expected {}", what));
}

template <class Integer>
void CheckWholeNumber(double number)
{
    using Limits = std::numeric_limits<Integer>;
    // The condition is negated so that NaN, which fails every comparison, is refused too. For
    // int32, 2.5 fails because its floor is 2; for uint32, -1 fails the lower limit.
    if (!(number >= Limits::min() && number <= Limits::max() && number == std::floor(number)))
        throw ValueError(fmt::format("expected a whole number from {} to {}", Limits::min(), Limits::max()));
}

void CheckFloat(double number)
{
    // Halfway between the largest float, 0x1.fffffep127, and 2 to the power of 128. From here on,
    // rounding to the nearest float gives infinity. Values that are already infinite or NaN pass
    // the check.
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    if (std::isfinite(number) && std::abs(number) >= kRoundsToInfinity)
        throw ValueError("the number is too large for a float");
}

// Adds the element's index to a ValueError on its way out.
template <class Visit>
void ForEachElement(const TArray<Value>& elements, const Visit& visit)
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        try
        {
            visit(elements[i]);
        }
        catch (ValueError& error)
        {
            // The inner level runs first and the outer one puts its index in front: element 2 of
            // element 1 reads "[1][2]". The error is caught by reference, so the rethrown one
            // carries the change.
            error.element = fmt::format("[{}]{}", i, error.element);
            throw;
        }
    }
}

} // namespace

// Only the first letter is dropped, so UUInt32Property is registered as "UInt32Property".
DEFINE_CLASS(UProperty)
DEFINE_CLASS(UBoolProperty)
DEFINE_CLASS(UIntProperty)
DEFINE_CLASS(UUInt32Property)
DEFINE_CLASS(UFloatProperty)
DEFINE_CLASS(UNameProperty)
DEFINE_CLASS(UStrProperty)
DEFINE_CLASS(UStructProperty)
DEFINE_CLASS(UObjectProperty)
DEFINE_CLASS(UArrayProperty)

template <class T>
void CheckValue(const Value& value)
{
    // Must come before the integral case, because bool counts as an integral type.
    if constexpr (std::is_same_v<T, bool>)
        Expect<ScriptBool>(value, "true or false");
    else if constexpr (std::is_integral_v<T>)
        CheckWholeNumber<T>(Expect<double>(value, "a whole number"));
    else if constexpr (std::is_same_v<T, float>)
        CheckFloat(Expect<double>(value, "a number"));
    else if constexpr (Triple<T>)
    {
        const auto* numbers = std::get_if<TArray<Value>>(&value);
        // Two numbers fail here; three elements with text in the middle fail below, with the
        // element "[1]".
        if (!numbers || numbers->size() != 3)
            throw ValueError("expected an array of three numbers");
        ForEachElement(*numbers, CheckValue<float>);
    }
    else
        Expect<FString>(value, "text");
}

// The template's body is visible only in this source file, so a type checked from elsewhere needs
// its own line here to link.
template void CheckValue<bool>(const Value&);
template void CheckValue<int32>(const Value&);
template void CheckValue<uint32>(const Value&);
template void CheckValue<float>(const Value&);
template void CheckValue<FName>(const Value&);
template void CheckValue<FString>(const Value&);
template void CheckValue<FVector>(const Value&);

UProperty::UProperty(UClass* type, UObject& outer, const PropertyDescription& description)
    : UObject(type, &outer, description.name), m_flags(description.flags), m_get(description.get),
      m_set(description.set)
{
}

UObjectProperty::UObjectProperty(UObject& outer, const PropertyDescription& description, const UClass& referenced)
    : UProperty(StaticClass(), outer, description), m_referenced(referenced)
{
}

Value UObjectProperty::Accept(const Value& value, const ReferenceResolver& resolve) const
{
    const auto* reference = std::get_if<FString>(&value);
    // Text counts as a reference only when there is a resolver; otherwise the value must already
    // hold an object pointer, which may be null.
    UObject* object =
        reference && resolve ? resolve(*reference, m_referenced) : Expect<UObject*>(value, "a reference or null");
    // Applies to resolved and given objects alike; null fits any class.
    if (object && !object->IsA(&m_referenced))
        throw ValueError(fmt::format("{} is of class {}, not {}", object->GetPathName(),
                                     object->GetClass()->GetName().Text(), m_referenced.GetName().Text()));
    return object;
}

UArrayProperty::UArrayProperty(UObject& outer, const PropertyDescription& description,
                               const PropertyDescription& element)
    : UProperty(StaticClass(), outer, description), m_element(element.create(*this, element))
{
}

Value UArrayProperty::Accept(const Value& value, const ReferenceResolver& resolve) const
{
    // Elements are collected in a new array, so one refused element refuses the whole value and
    // leaves the input untouched.
    TArray<Value> accepted;
    ForEachElement(Expect<TArray<Value>>(value, "an array"),
                   [&](const Value& element) { accepted.push_back(m_element->Accept(element, resolve)); });
    return accepted;
}

} // namespace engine
