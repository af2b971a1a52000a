#pragma once

#include "engine/core/Math.h"
#include "engine/object/Object.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace engine
{

// How a bool travels: 32 bits, true when any is set.
struct ScriptBool
{
    uint32 bits = 0;

    bool operator==(const ScriptBool&) const = default;
};

// What passes between content, scripts and native code. A double holds every int32, uint32 and float exactly; a name
// travels as its text, a vector or rotator as three numbers. The default is the reference to nothing.
struct Value : std::variant<UObject*, ScriptBool, double, FString, TArray<Value>>
{
    using variant::variant;
};

// A value that does not suit the property it is meant for.
struct ValueError : std::runtime_error
{
    using runtime_error::runtime_error;

    std::string element; // Which element of the value, such as "[2][0]"; empty for the whole.
};

template <class T>
concept Triple = std::is_same_v<T, FVector> || std::is_same_v<T, FRotator>;

// The value must have been accepted by a property of type T.
template <class T>
T FromValue(const Value& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return std::get<ScriptBool>(value).bits != 0;
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(std::get<double>(value));
    else if constexpr (std::is_same_v<T, FString> || std::is_same_v<T, FName>)
        return T(std::get<FString>(value));
    else if constexpr (std::is_pointer_v<T>)
        return static_cast<T>(std::get<UObject*>(value));
    else if constexpr (Triple<T>)
    {
        const auto numbers = FromValue<TArray<float>>(value);
        return T{numbers[0], numbers[1], numbers[2]};
    }
    else
    {
        T elements;
        for (const Value& element : std::get<TArray<Value>>(value))
            elements.push_back(FromValue<typename T::value_type>(element));
        return elements;
    }
}

template <class T>
Value ToValue(const T& native)
{
    if constexpr (std::is_same_v<T, bool>)
        return ScriptBool{native};
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<double>(native);
    else if constexpr (std::is_same_v<T, FName>)
        return FromUtf8(native.Text());
    else if constexpr (std::is_same_v<T, FString> || std::is_pointer_v<T>)
        return native;
    else if constexpr (std::is_same_v<T, FVector>)
        return ToValue(TArray<float>{native.x, native.y, native.z});
    else if constexpr (std::is_same_v<T, FRotator>)
        return ToValue(TArray<float>{native.pitch, native.yaw, native.roll});
    else
    {
        TArray<Value> elements;
        for (const auto& element : native)
            elements.push_back(ToValue(element));
        return elements;
    }
}

} // namespace engine
