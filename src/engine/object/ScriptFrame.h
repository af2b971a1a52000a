#pragma once

#include "engine/object/Function.h"

namespace engine
{

class Interpreter;

// Where the thunk of one call finds its arguments: in script code, or in values that native code has laid out.
class ScriptFrame
{
public:
    ScriptFrame(const UFunction& function, Interpreter& code) : m_function(function), m_code(&code) {}
    ScriptFrame(const UFunction& function, std::span<const Value> arguments)
        : m_function(function), m_arguments(arguments)
    {
    }

    // Evaluates the next expression of the code, or copies the next value. Throws ValueError when it is no T.
    template <class T>
    T ReadParameter()
    {
        return FromValue<T>(NextArgument());
    }

    // After the last parameter: steps the code, if there is any, past the end-of-parameters token.
    void FinishParameters();

private:
    Value NextArgument();

    const UFunction& m_function;
    Interpreter* m_code = nullptr;
    std::span<const Value> m_arguments;
    size_t m_next = 0;
};

} // namespace engine
