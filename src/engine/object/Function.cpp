/*
 * Implements the functions that scripts and native code call by reflection. Call checks the
 * argument count and wraps the arguments in a frame, then shares Invoke with callers that bring a
 * frame of their own. Invoke leaves reading the arguments to the thunk.
 */
#include "engine/object/Function.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UFunction)

UFunction::UFunction(UClass& owner, FName name, uint32 flags, const TArray<PropertyDescription>& parameters,
                     ExecThunk thunk)
    : UObject(StaticClass(), &owner, name), m_flags(flags), m_thunk(std::move(thunk))
{
    for (const PropertyDescription& parameter : parameters)
        m_parameters.push_back(parameter.create(*this, parameter));
}

bool UFunction::HasResult() const
{
    // Looking at the last entry is enough, because a result is listed after the arguments.
    return !m_parameters.empty() && (m_parameters.back()->Flags() & CPF_ReturnParm) != 0;
}

void UFunction::CheckArgumentCount(size_t count) const
{
    if (count != ArgumentCount())
        throw ValueError(fmt::format("{} takes {} argument(s), not {}", GetName().Text(), ArgumentCount(), count));
}

Value UFunction::Call(UObject* object, std::span<const Value> arguments) const
{
    CheckArgumentCount(arguments.size());
    ScriptFrame frame(*this, arguments);
    return Invoke(object, frame);
}

Value UFunction::Invoke(UObject* object, ScriptFrame& frame) const
{
    // Stays a default Value when the thunk has no result to store.
    Value result;
    m_thunk(object, frame, result);
    return result;
}

} // namespace engine
