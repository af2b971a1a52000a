/*
 * Builds a class from a Blueprint's file. Read derives it from the parent, applies the file's
 * overrides to the class's template, adds the script functions, and hands the class to the
 * blueprint last, so that a fault on the way leaves the blueprint without it.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/ScriptCompiler.h"
#include "engine/content/TemplateReader.h"
#include "engine/object/ClassBuilder.h"
#include "engine/object/Interpreter.h"
#include "engine/scene/Actor.h"

namespace engine
{
namespace
{

// Lookups walk up the line of parents, and each class keeps that line.
constexpr size_t kMaxClassDepth = 256;

UClass& ReadParent(const ContentNode& node)
{
    UClass& parent = ReadClass(node);
    if (!parent.IsChildOf(AActor::StaticClass()) && !parent.IsChildOf(UActorComponent::StaticClass()))
        node.Fail("expected an actor, a component or a Blueprint");
    if (parent.Depth() >= kMaxClassDepth)
        node.Fail(fmt::format("more than {} generations of parents", kMaxClassDepth));
    return parent;
}

void ReadFunction(UClass& type, FName name, const ContentNode& body)
{
    if (name.IsNone() || name.Text().find('.') != std::string::npos)
        body.Fail("expected a function name that is not empty and has no dot");
    // JSON keeps "Jump" and "jump" apart, but as FName they are one.
    if (type.OwnFunctions().contains(name))
        body.Fail("defined twice, since names ignore letter case");
    // This class's own functions were ruled out above, so whatever is found comes from a parent.
    if (const UFunction* inherited = type.FindFunction(name); inherited && (inherited->Flags() & FunctionFlags::Final))
        body.Fail("a native function cannot be overridden");

    // The script is compiled here, so a faulty one fails the load and not the first call. The
    // thunk then owns it for as long as the function lives.
    ExecThunk thunk = [script = CompileScript(body)](UObject* self, ScriptFrame& frame, Value& /*result*/) {
        frame.FinishParameters();
        Interpreter::Run(script, *self);
    };
    type.AddFunction(std::make_unique<UFunction>(type, name, FunctionFlags::BlueprintCallable | FunctionFlags::Public,
                                                 TArray<PropertyDescription>(), std::move(thunk)));
}

} // namespace

DEFINE_CLASS(UBlueprint)

void Read(UBlueprint& blueprint, const ContentNode& file)
{
    file.AllowOnly({"type", "parent", "properties", "components", "functions"});
    auto type = std::make_unique<UClass>(blueprint, blueprint.GetName(), ReadParent(file["parent"]));
    ReadOverrides(file, type->Template());
    for (const auto& [name, body] : file.MembersOf("functions"))
        ReadFunction(*type, FName(name), body);

    DeferDefaultObject(*type);
    blueprint.m_generatedClass = std::move(type);
}

} // namespace engine
