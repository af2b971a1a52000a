/*
 * Counts heap allocations by replacing the global operator new and delete, offers blueprints a
 * function library that writes to a list of notes, and defines shared comparison helpers. A test
 * puts the JSON from Note into a blueprint, lets the game run it, then takes the list to see what
 * was called and in which order.
 */
#include "harness/GameTest.h"

#include "engine/object/BlueprintFunctionLibrary.h"
#include "engine/object/ClassBuilder.h"

#include <cstdlib>
#include <utility>

namespace
{

// One counter for each thread, so work on other threads does not disturb a measurement.
thread_local size_t g_allocations = 0;

} // namespace

// Not inlined, or the compiler sees malloc paired with delete and objects.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    ++g_allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(size_t size)
{
    // Goes through the form above, so that a request is counted once whichever form it uses.
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

namespace pellmoor
{
namespace
{

TArray<std::string> g_notes;
constinit ScriptPackage g_scriptPackage("/Script/Tests");

class UNotebook : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UBlueprintFunctionLibrary)

    static void Reflect(ClassBuilder<UNotebook>& type)
    {
        type.Function(
            "Note", +[](FString text) { g_notes.push_back(ToUtf8(text)); }, "text");
        type.Function(
            "NoteFlag", +[](bool flag) { g_notes.emplace_back(flag ? "true" : "false"); }, "flag");
        type.Function(
            "Join", +[](FString left, FString right) { return left + right; }, "left", "right");
    }
};

DEFINE_CLASS(UNotebook)

const StaticClassRegistrant<UNotebook> g_classes;

} // namespace

// The text goes into the JSON as it is, so a quote or backslash in it must already be escaped.
std::string Note(const std::string& text)
{
    return R"({"call": "Notebook.Note", "args": [")" + text + R"("]})";
}

TArray<std::string> TakeNotes()
{
    return std::exchange(g_notes, {});
}

std::string LogOf(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

size_t AllocationsOf(const std::function<void()>& action)
{
    // Memory freed meanwhile is not subtracted: a block allocated and released within the action
    // still counts.
    const size_t before = g_allocations;
    action();
    return g_allocations - before;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A NaN in either vector makes the comparison false, so the check fails.
testing::AssertionResult Near(const FVector& actual, const FVector& expected, float tolerance)
{
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance) << fmt::format(
               "({}, {}, {}) against ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

testing::AssertionResult SameRotation(const FRotator& actual, const FRotator& expected)
{
    const Quat a = RotatorToQuat(actual);
    const Quat b = RotatorToQuat(expected);
    const FVector up(0, 0, 1);
    // Two turned axes settle a rotation; the forward one alone would miss a roll about it.
    return testing::AssertionResult(Near(a * kForward, b * kForward) && Near(a * up, b * up))
           << fmt::format("({}, {}, {}) against ({}, {}, {})", actual.pitch, actual.yaw, actual.roll, expected.pitch,
                          expected.yaw, expected.roll);
}

} // namespace pellmoor
