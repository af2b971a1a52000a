#pragma once

#include "engine/object/Class.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <limits>

namespace pellmoor
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class GameTest : public testing::Test, public TestGame
{
};

// The JSON of a call that adds the text to a list; and that list, which taking empties.
std::string Note(const std::string& text);
TArray<std::string> TakeNotes();

// What the action logs, and how often it calls operator new on this thread.
std::string LogOf(const std::function<void()>& action);
size_t AllocationsOf(const std::function<void()>& action);

size_t Occurrences(const std::string& text, const std::string& part);

// A rotator is compared by the rotation that it stands for.
testing::AssertionResult Near(const FVector& actual, const FVector& expected, float tolerance = 1e-3f);
testing::AssertionResult SameRotation(const FRotator& actual, const FRotator& expected);

} // namespace pellmoor
