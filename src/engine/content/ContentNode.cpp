/*
 * Walks a parsed JSON file while keeping track of where each value stands, so that a fault can
 * name its place. Parse makes the root, and the lookups hand out further nodes through Child,
 * which sets their key and counts their depth. The nodes of a file share its File and point into
 * the JSON there, so one may outlive the node it came from. The tree must not change after Parse,
 * or those pointers would dangle.
 */
#include "engine/content/ContentNode.h"

#include "engine/content/JsonParser.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine
{
namespace
{

// The parser copes with any depth; this keeps those who walk what it made from running out of stack.
constexpr int kMaxDepth = 64;

} // namespace

struct ContentNode::File // NOLINT(bugprone-exception-escape): the check takes the JSON type's moves to throw.
{
    std::string name;
    nlohmann::json json;
};

ContentNode::ContentNode(std::shared_ptr<const File> file, const nlohmann::json& json, std::string key, int depth)
    : m_file(std::move(file)), m_json(&json), m_key(std::move(key)), m_depth(depth)
{
}

ContentNode ContentNode::Parse(std::string_view text, std::string fileName)
{
    const auto file = std::make_shared<File>();
    file->name = std::move(fileName);
    file->json = ParseJson(text, file->name);
    // The root must refer to the JSON inside the shared File, which lives as long as any node
    // does.
    return {file, file->json, "", 0};
}

const std::string& ContentNode::FileName() const
{
    return m_file->name;
}

std::string ContentNode::Where() const
{
    return m_key.empty() ? m_file->name : m_file->name + ": " + m_key;
}

void ContentNode::Fail(std::string_view reason) const
{
    throw ContentError(fmt::format("{}: {}", Where(), reason));
}

bool ContentNode::IsObject() const
{
    return m_json->is_object();
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, member] : Members())
    {
        // The member fails, not this node, so the message names the unknown key itself.
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail("unknown key");
    }
}

std::optional<ContentNode> ContentNode::Find(const std::string& key) const
{
    // Object throws for anything but an object, so an empty result means only that the key is
    // absent.
    const auto found = Object().find(key);
    return found == m_json->end() ? std::nullopt : std::optional(Child(*found, KeyOf(key)));
}

ContentNode ContentNode::operator[](const std::string& key) const
{
    const std::optional<ContentNode> member = Find(key);
    // A missing key has no node to blame. This one borrows the parent's JSON just to carry the key
    // into the message, as in "file: size: this key is missing".
    if (!member)
        Child(*m_json, KeyOf(key)).Fail("this key is missing");
    return *member;
}

TArray<std::pair<std::string, ContentNode>> ContentNode::Members() const
{
    TArray<std::pair<std::string, ContentNode>> members;
    for (const auto& member : Object().items())
        members.emplace_back(member.key(), Child(member.value(), KeyOf(member.key())));
    return members;
}

TArray<ContentNode> ContentNode::Elements() const
{
    if (!m_json->is_array())
        Fail("expected an array");
    TArray<ContentNode> elements;
    // The size before the push is the index of the new element: "keys[0]", then "keys[1]", and
    // "keys[0][1]" one level down.
    for (const nlohmann::json& element : *m_json)
        elements.push_back(Child(element, fmt::format("{}[{}]", m_key, elements.size())));
    return elements;
}

TArray<ContentNode> ContentNode::Elements(size_t count) const
{
    if (!m_json->is_array() || m_json->size() != count)
        Fail(fmt::format("expected an array of {}", count));
    return Elements();
}

TArray<ContentNode> ContentNode::ElementsOf(const std::string& key) const
{
    const std::optional<ContentNode> member = Find(key);
    // Only an absent key gives an empty list; one that holds something other than an array still
    // fails.
    return member ? member->Elements() : TArray<ContentNode>();
}

TArray<std::pair<std::string, ContentNode>> ContentNode::MembersOf(const std::string& key) const
{
    const std::optional<ContentNode> member = Find(key);
    return member ? member->Members() : TArray<std::pair<std::string, ContentNode>>();
}

Value ContentNode::AsValue() const
{
    if (m_json->is_null())
        return {};
    if (m_json->is_boolean())
        return ToValue(m_json->get<bool>());
    // Integers become doubles too, so beyond 2^53 they may be rounded.
    if (m_json->is_number())
        return m_json->get<double>();
    if (m_json->is_string())
        return FromUtf8(m_json->get_ref<const std::string&>());
    if (m_json->is_object())
        Fail("expected a value, not an object");

    TArray<Value> elements;
    // Recurses into nested arrays, where the depth limit in Child bounds the stack. An object
    // inside an array fails under its own index.
    for (const ContentNode& element : Elements())
        elements.push_back(element.AsValue());
    return elements;
}

ContentNode ContentNode::Child(const nlohmann::json& json, std::string key) const
{
    // The root has depth 0, so nodes exist down to depth 64, and asking one of those for a child
    // fails.
    if (m_depth == kMaxDepth)
        Fail("nested too deeply");
    return {m_file, json, std::move(key), m_depth + 1};
}

std::string ContentNode::KeyOf(const std::string& member) const
{
    // Without a leading dot at the root: "actors" there, but "actors[2].class" further down.
    return m_key.empty() ? member : m_key + '.' + member;
}

const nlohmann::json& ContentNode::Object() const
{
    if (!IsObject())
        Fail("expected an object");
    return *m_json;
}

} // namespace engine
