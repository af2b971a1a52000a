/*
 * Feeds a called function its arguments one by one in parameter order, each checked by that
 * parameter's property, whether script code computes them or native code has laid them out.
 */
#include "engine/object/ScriptFrame.h"

#include "engine/object/Interpreter.h"

#include <fmt/core.h>

namespace engine
{

void ScriptFrame::FinishParameters()
{
    if (m_code)
        m_code->SkipEndOfParameters();
}

Value ScriptFrame::NextArgument()
{
    const size_t index = m_next++;
    const UProperty& parameter = *m_function.Parameters()[index];
    try
    {
        if (!m_code)
            return parameter.Accept(m_arguments[index], {});
        return parameter.Accept(m_code->Evaluate(),
                                [this](const FString& reference, const UClass&) { return m_code->Resolve(reference); });
    }
    catch (ValueError& error)
    {
        // Prepended, so a fault at "[2]" inside argument 1 becomes ".args[1][2]".
        error.element = fmt::format(".args[{}]{}", index, error.element);
        throw;
    }
}

} // namespace engine
