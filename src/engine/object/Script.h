#pragma once

#include "engine/object/Value.h"

namespace engine
{

// Opens a call. Its arguments follow as expressions, each a constant or another call, and then EndOfParameters.
struct CallToken
{
    FName function;
    FName library;            // The class of a static function; none for a member function.
    FString target = u"self"; // The reference to a member function's object.
    size_t argumentCount = 0;
    size_t end = 0;    // The position after this call's EndOfParameters.
    std::string where; // File and key, for the log.

    // So that a call which a whole flock skips on every tick is logged once.
    mutable bool reportedSkip = false;
};

struct EndOfParameters
{
};

using ScriptToken = std::variant<Value, CallToken, EndOfParameters>;

// The body of a Blueprint function: calls, one after the other.
struct Script
{
    TArray<ScriptToken> code;

    // Looks a reference up on behalf of the object that runs the script; none when nothing goes by it.
    UObject* (*findObject)(UObject& self, const FString& reference) = nullptr;

    // So that a function that runs away on every tick is logged once.
    mutable bool reportedRunaway = false;
};

} // namespace engine
