/*
 * Runs a script, which is a flat list of tokens, one call statement after another. MakeCall finds
 * the target and the function and invokes its thunk with a ScriptFrame, for which Evaluate
 * supplies the arguments; an argument that is itself a call leads back to MakeCall. All of them
 * advance the same position, so tokens must be consumed strictly in order. A ValueError becomes a
 * SkippedCall that ends one statement, while a Runaway climbs to the outermost Run.
 */
#include "engine/object/Interpreter.h"

#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/object/ScriptFrame.h"

#include <utility>

namespace engine
{
namespace
{

constexpr int kMaxDepth = 200;
constexpr int kMaxCalls = 100'000;

int g_depth = 0; // Scripts that are running, each inside a call of the one before.
int g_calls = 0; // Made since the outermost of them began.

// Ends one statement.
struct SkippedCall
{
    const CallToken& call; // The one that could not be made: the statement's own, or one among its arguments.
    ValueError reason;
};

// Ends every running script.
struct Runaway : std::runtime_error
{
    using runtime_error::runtime_error;
};

void CountCall(const CallToken& call)
{
    // The outermost script has depth 1, so calls made at depth 200 still pass and the first one at
    // depth 201 throws. Likewise call 100,000 passes and the next does not.
    if (g_depth > kMaxDepth)
        throw Runaway(fmt::format("{}: calls nest more than {} deep", call.where, kMaxDepth));
    if (++g_calls > kMaxCalls)
        throw Runaway(fmt::format("{}: more than {} calls in one go", call.where, kMaxCalls));
}

const UFunction& FindCallee(const CallToken& call, const UObject* target)
{
    // Without a target the call names a library, a native class whose static functions need no
    // object.
    const UClass* type = target ? target->GetClass() : FindNativeClass(call.library);
    if (!type)
        throw ValueError(fmt::format("no library \"{}\"", call.library.Text()));

    const UFunction* function = type->FindFunction(call.function);
    if (!function || (!target && (function->Flags() & FunctionFlags::Static) == 0))
        throw ValueError(fmt::format("{} has no {}function \"{}\"", (target ? target : type)->GetPathName(),
                                     target ? "" : "static ", call.function.Text()));
    // Checked before the thunk starts, so a call with the wrong count evaluates none of its
    // arguments.
    function->CheckArgumentCount(call.argumentCount);
    return *function;
}

} // namespace

Interpreter::Interpreter(const Script& script, UObject& self) : m_script(script), m_self(self)
{
    // Nested scripts add to the outermost one's count; only a new outermost script starts from
    // zero.
    if (g_depth++ == 0)
        g_calls = 0;
}

Interpreter::~Interpreter()
{
    --g_depth;
}

void Interpreter::Run(const Script& script, UObject& self)
{
    try
    {
        Interpreter(script, self).RunStatements();
    }
    catch (const Runaway& runaway)
    {
        // The temporary interpreter is already destroyed here, so the depth counts only the
        // scripts around this one. A Runaway thrown at depth 3 is caught with depths 2, 1 and 0,
        // and only the last is reported.
        if (g_depth > 0)
            throw;
        if (!std::exchange(script.reportedRunaway, true))
            LogError("{}; does a function call itself without end? It was abandoned", runaway.what());
    }
}

void Interpreter::RunStatements()
{
    while (m_position < m_script.code.size())
    {
        const auto& call = std::get<CallToken>(m_script.code[m_position++]);
        try
        {
            MakeCall(call, false);
        }
        catch (const SkippedCall& skipped)
        {
            // The flag belongs to the call that failed, which may be an argument, while the
            // message also names the statement's own call.
            if (!std::exchange(skipped.call.reportedSkip, true))
                LogWarning("{}{}: {}; the call to {} is skipped", skipped.call.where, skipped.reason.element,
                           skipped.reason.what(), call.function.Text());
            // Reading may have stopped anywhere among the arguments, so the position is set from
            // the statement's call and not from the failed one.
            m_position = call.end;
        }
    }
}

Value Interpreter::MakeCall(const CallToken& call, bool needsResult)
{
    CountCall(call);
    try
    {
        // Resolve throws rather than return null, so a null target always means a library call.
        UObject* target = call.library.IsNone() ? Resolve(call.target) : nullptr;
        const UFunction& function = FindCallee(call, target);
        // Tested before the call, so that a function without a result is not run in vain.
        if (needsResult && !function.HasResult())
            throw ValueError(fmt::format("{} gives no result to pass on", call.function.Text()));

        ScriptFrame frame(function, *this);
        return function.Invoke(target, frame);
    }
    catch (const ValueError& error)
    {
        // A SkippedCall is no ValueError, so enclosing MakeCalls let it pass and the innermost
        // failed call is the one reported.
        throw SkippedCall{call, error};
    }
}

// For A(B(1)) the tokens are A, B, 1, end, end. The statement takes A, one Evaluate takes B, the
// next takes 1, and the two ends close B and then A.
Value Interpreter::Evaluate()
{
    const ScriptToken& token = m_script.code[m_position++];
    if (const auto* call = std::get_if<CallToken>(&token))
        return MakeCall(*call, true);
    return std::get<Value>(token);
}

void Interpreter::SkipEndOfParameters()
{
    Require(std::holds_alternative<EndOfParameters>(m_script.code[m_position++]), "a thunk reads all its parameters");
}

UObject* Interpreter::Resolve(const FString& reference) const
{
    if (UObject* object = m_script.findObject(m_self, reference))
        return object;
    throw ValueError(fmt::format("nothing is named \"{}\"", ToUtf8(reference)));
}

} // namespace engine
