#pragma once

#include "engine/object/Script.h"

namespace engine
{

class UFunction;

// One run of one script.
class Interpreter
{
public:
    // A call that cannot be made is skipped, and logged the first time; it is tried every time, since its target may
    // yet appear. Scripts have no branches, so one that calls itself would never end: when calls nest too deeply or
    // become too many, the outermost script is abandoned with one message.
    static void Run(const Script& script, UObject& self);

    // For the script frame.
    Value Evaluate();
    void SkipEndOfParameters();
    UObject* Resolve(const FString& reference) const;

private:
    Interpreter(const Script& script, UObject& self);
    ~Interpreter();

    void RunStatements();
    Value MakeCall(const CallToken& call, bool needsResult);

    const Script& m_script;
    UObject& m_self;
    size_t m_position = 0;
};

} // namespace engine
