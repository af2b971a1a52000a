/*
 * Flattens nested calls into a single row of tokens. CompileCall writes a CallToken, then the
 * arguments in order, each a literal or a whole nested call, then an EndOfParameters. ReadCallee
 * works out what is called and on what, and CheckStaticArguments tests the literals early where
 * the function is already known. The script also carries FindForScript, which looks up its
 * references.
 */
#include "engine/content/ScriptCompiler.h"

#include "engine/object/Class.h"
#include "engine/scene/World.h"

namespace engine
{
namespace
{

// "self" and "player" hide actors of those names. To a component, "self.Name" is a component of the same actor.
UObject* FindForScript(UObject& self, const FString& reference)
{
    if (reference == u"self")
        return &self;

    // A component searches from its owner; any other object must itself be an actor. Without an
    // actor in a world, "self" is all that can be found.
    const auto* component = Cast<UActorComponent>(&self);
    const AActor* actor = component ? component->GetOwner() : Cast<AActor>(&self);
    if (!actor || !actor->GetWorld())
        return nullptr;

    constexpr FStringView kOwnComponent = u"self.";
    if (reference.starts_with(kOwnComponent))
        return actor->FindComponent(FName(FStringView(reference).substr(kOwnComponent.size())));
    if (reference == u"player")
        return &actor->GetWorld()->LocalController();
    return actor->GetWorld()->FindObject(reference);
}

CallToken ReadCallee(const ContentNode& node)
{
    CallToken call;
    call.where = node.Where();

    const std::string name = node["call"].AsText();
    // Only the first dot splits: "Math.Add" is the function "Add" of the library "Math", while
    // "Add" alone has no library and is a member call.
    const size_t dot = name.find('.');
    const bool isStatic = dot != std::string::npos;
    call.library = isStatic ? FName(name.substr(0, dot)) : FName();
    call.function = FName(isStatic ? name.substr(dot + 1) : name);
    if (call.function.IsNone() || (isStatic && call.library.IsNone()))
        node["call"].Fail(R"(expected "Function" or "Library.Function")");

    if (const std::optional<ContentNode> target = node.Find("on"))
    {
        if (isStatic)
            target->Fail("a static function is called on no object");
        call.target = target->AsValue() == Value() ? FString() : target->As<FString>();
    }
    return call;
}

// A library or function that does not exist is left for the interpreter to log and skip, like any missing target.
void CheckStaticArguments(const CallToken& call, const ContentNode& node, const TArray<ContentNode>& arguments)
{
    const UClass* library = FindNativeClass(call.library);
    const UFunction* function = library ? library->FindFunction(call.function) : nullptr;
    if (!function || (function->Flags() & FunctionFlags::Static) == 0)
        return;

    // Comes before the loop, which uses each argument's index to pick its parameter. Nested calls
    // count too, since their results fill parameters.
    node.Blame([&] { function->CheckArgumentCount(arguments.size()); });
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        // The value of a nested call is not known until the script runs.
        if (arguments[i].IsObject())
            continue;
        const Value literal = arguments[i].AsValue();
        // Answers every reference with null, so that the literal is checked without looking up an
        // object. The result of Accept is dropped.
        const auto lookUpLater = [](const FString&, const UClass&) { return nullptr; };
        arguments[i].Blame([&] { function->Parameters()[i]->Accept(literal, lookUpLater); });
    }
}

void CompileCall(const ContentNode& node, TArray<ScriptToken>& code)
{
    node.AllowOnly({"call", "on", "args"});
    const TArray<ContentNode> arguments = node.ElementsOf("args");
    CallToken call = ReadCallee(node);
    call.argumentCount = arguments.size();
    CheckStaticArguments(call, node, arguments);

    // An index and not a reference, since adding tokens may move those already in the array.
    const size_t start = code.size();
    code.emplace_back(std::move(call));
    for (const ContentNode& argument : arguments)
    {
        if (argument.IsObject())
            CompileCall(argument, code);
        else
            code.emplace_back(argument.AsValue());
    }
    code.emplace_back(EndOfParameters());
    // One past the call's closing token. For F(1, G(2)) from index 0, G stands at 2 and its
    // closing token at 4, so its end is 5; F closes at 5 and its end is 6.
    std::get<CallToken>(code[start]).end = code.size();
}

} // namespace

Script CompileScript(const ContentNode& calls)
{
    Script script;
    script.findObject = &FindForScript;
    for (const ContentNode& call : calls.Elements())
        CompileCall(call, script.code);
    return script;
}

} // namespace engine
