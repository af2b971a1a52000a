/*
 * Reads the class names, object names and overrides of content entries, and lays the overrides
 * over an ObjectTemplate. ReadOverrides applies the entry's own properties, then goes through its
 * components, finding or adding the template of each and giving it to the same ReadProperties.
 * ReadSetting checks a value against its property; it loads assets at once, but keeps a reference
 * to something in the world as written, to be resolved later.
 */
#include "engine/content/TemplateReader.h"

#include "engine/content/AssetLoader.h"
#include "engine/content/Blueprint.h"
#include "engine/scene/Actor.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace engine
{
namespace
{

// Assets are loaded here. Actors and components can only be looked up once a world has them all.
PropertySetting ReadSetting(const UProperty& property, const ContentNode& node)
{
    // Set by the resolver below while Accept runs, so it must be read only after that call.
    bool needsWorld = false;
    const ReferenceResolver resolve = [&needsWorld](const FString& reference, const UClass& expected) -> UObject* {
        if (IsAssetClass(expected))
            return &LoadAsset(ToUtf8(reference), expected);
        if (reference.starts_with(u'/'))
            throw ValueError("expected the name of something in the map, not an asset");
        needsWorld = true;
        return nullptr;
    };

    const Value literal = node.AsValue();
    const Value accepted = node.Blame([&] { return property.Accept(literal, resolve); });
    // Where the resolver had to answer null, the accepted value lacks the object, so the literal
    // is stored instead: a reference to "Door" stays the text "Door" until a world can look it up.
    return {&property, needsWorld ? literal : accepted, needsWorld, node.Where()};
}

void ReadProperties(const ContentNode& entry, ObjectTemplate& objectTemplate)
{
    // Holds this entry's properties only, which tells a repeated key from one that overrides an
    // inherited setting.
    TArray<const UProperty*> given;
    for (const auto& [name, node] : entry.MembersOf("properties"))
    {
        const UProperty* property = objectTemplate.type->FindProperty(FName(name));
        if (!property || (property->Flags() & CPF_Edit) == 0)
            node.Fail("no such property");
        // "Speed" and "speed" are different keys to the JSON parser but find the same property.
        if (std::ranges::count(given, property) > 0)
            node.Fail("given twice, since names ignore letter case");
        given.push_back(property);

        // Drops the inherited setting first, so that the template keeps one setting for the
        // property, the new one.
        std::erase_if(objectTemplate.properties, [&](const PropertySetting& old) { return old.property == property; });
        objectTemplate.properties.push_back(ReadSetting(*property, node));
    }
}

// The result points into the array, so it must be used before another component is added.
ObjectTemplate& FindOrAddComponent(const ContentNode& entry, FName name, TArray<ObjectTemplate>& components)
{
    const UClass& componentClass = *UActorComponent::StaticClass();
    const auto inherited = std::ranges::find(components, name, &ObjectTemplate::name);
    const std::optional<ContentNode> type = entry.Find("class");
    if (inherited == components.end())
    {
        if (!type)
            entry["name"].Fail(
                fmt::format(R"(nothing inherited is named "{}", and a new component needs a "class")", name.Text()));
        ObjectTemplate& added = components.emplace_back(ReadConcreteClass(*type, componentClass).Template());
        added.name = name;
        return added;
    }

    // Repeating the inherited class is allowed, but it must be exactly that class; even a derived
    // one is refused.
    if (type && &ReadConcreteClass(*type, componentClass) != inherited->type)
        type->Fail(fmt::format("the component is inherited, and its class is {}", inherited->type->GetName().Text()));
    return *inherited;
}

void ReadComponents(const ContentNode& owner, ObjectTemplate& actorTemplate)
{
    // Only names listed in this entry. An inherited "Mesh" may be listed once, to override it, but
    // not twice.
    std::unordered_set<FName> names;
    for (const ContentNode& entry : owner.ElementsOf("components"))
    {
        // Checked for each entry, so a class that is not an actor may still have an empty list.
        if (!actorTemplate.type->IsChildOf(AActor::StaticClass()))
            entry.Fail("only an actor has components");
        entry.AllowOnly({"name", "class", "properties"});

        const FName name = ReadName(entry["name"]);
        if (!names.insert(name).second)
            entry["name"].Fail(fmt::format("\"{}\" is listed twice", name.Text()));
        ReadProperties(entry, FindOrAddComponent(entry, name, actorTemplate.components));
    }
}

} // namespace

UClass& ReadClass(const ContentNode& node)
{
    const std::string name = node.AsText();
    // A leading slash marks the path of a Blueprint; any other text is looked up among the native
    // classes.
    if (name.starts_with('/'))
        return *node.Blame([&] { return LoadAsset<UBlueprint>(name).GeneratedClass(); });

    UClass* native = FindNativeClass(FName(name));
    if (!native)
        node.Fail(fmt::format("no such class: \"{}\"", name));
    return *native;
}

UClass& ReadConcreteClass(const ContentNode& node, const UClass& base)
{
    UClass& type = ReadClass(node);
    if (!type.IsChildOf(&base))
        node.Fail(fmt::format("{} does not derive from {}", type.GetName().Text(), base.GetName().Text()));
    if ((type.Flags() & ClassFlags::Abstract) != 0)
        node.Fail(fmt::format("{} is abstract", type.GetName().Text()));
    return type;
}

FName ReadName(const ContentNode& node)
{
    const std::string name = node.AsText();
    // References give both characters a meaning: a leading slash stands for an asset, and "self."
    // in a script introduces a component. So "Door.Left" and "Doors/Left" are both refused.
    if (name.empty() || name.find_first_of("./") != std::string::npos)
        node.Fail("expected a name that is not empty and has no dot or slash");
    return FName(name);
}

void ReadOverrides(const ContentNode& entry, ObjectTemplate& objectTemplate)
{
    ReadProperties(entry, objectTemplate);
    ReadComponents(entry, objectTemplate);
}

} // namespace engine
