#pragma once

#include "engine/object/Property.h"

#include <span>

namespace engine
{

class ScriptFrame;

// Only Final and Static change what the engine does. The others describe.
namespace FunctionFlags
{
enum : uint32
{
    BlueprintCallable = 1 << 0,
    Native = 1 << 1,
    Final = 1 << 2, // A Blueprint cannot override it.
    Public = 1 << 3,
    Static = 1 << 4,
};
} // namespace FunctionFlags

// Takes the arguments from the frame, runs the function's body and leaves its result, if it has one.
using ExecThunk = std::function<void(UObject* object, ScriptFrame& frame, Value& result)>;

struct FunctionDescription
{
    FName name;
    uint32 flags = 0;
    TArray<PropertyDescription> parameters; // In declaration order; "ReturnValue" last.
    ExecThunk thunk;
};

// A function that Blueprints can call: a native one, or one that a Blueprint defines.
class UFunction : public UObject
{
    DECLARE_CLASS(UObject)

    UFunction(UClass& owner, FName name, uint32 flags, const TArray<PropertyDescription>& parameters, ExecThunk thunk);

    uint32 Flags() const { return m_flags; }

    // The arguments in order, then the result if there is one.
    const TArray<std::unique_ptr<UProperty>>& Parameters() const { return m_parameters; }
    bool HasResult() const;
    size_t ArgumentCount() const { return m_parameters.size() - (HasResult() ? 1 : 0); }

    // Throws ValueError unless the function takes that many.
    void CheckArgumentCount(size_t count) const;

    // A call from native code; a static function takes no object. Throws ValueError for an unsuitable argument.
    Value Call(UObject* object, std::span<const Value> arguments) const;

    // A call whose arguments the frame supplies.
    Value Invoke(UObject* object, ScriptFrame& frame) const;

private:
    uint32 m_flags;
    TArray<std::unique_ptr<UProperty>> m_parameters;
    ExecThunk m_thunk;
};

} // namespace engine
