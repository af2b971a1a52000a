#pragma once

#include "engine/content/ContentError.h"
#include "engine/object/Property.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace engine
{

// A value in a JSON file that knows where it stands. Whatever finds it unsuitable throws ContentError.
class ContentNode
{
public:
    // The whole file; the name is for messages.
    static ContentNode Parse(std::string_view text, std::string fileName);

    const std::string& FileName() const;

    // "file: key", or the file alone.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    // As an object.
    bool IsObject() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    std::optional<ContentNode> Find(const std::string& key) const;
    ContentNode operator[](const std::string& key) const;
    TArray<std::pair<std::string, ContentNode>> Members() const;

    // As an array, of any length or of just that one.
    TArray<ContentNode> Elements() const;
    TArray<ContentNode> Elements(size_t count) const;

    // For a key that may be left out.
    TArray<ContentNode> ElementsOf(const std::string& key) const;
    TArray<std::pair<std::string, ContentNode>> MembersOf(const std::string& key) const;

    // As a literal: anything but an object.
    Value AsValue() const;
    std::string AsText() const { return ToUtf8(As<FString>()); }

    template <class T>
    T As() const
    {
        const Value value = AsValue();
        Blame([&] { CheckValue<std::conditional_t<Triple<T>, FVector, T>>(value); });
        return FromValue<T>(value);
    }

    template <class T>
    std::optional<T> Optional(const std::string& key) const
    {
        const std::optional<ContentNode> member = Find(key);
        return member ? std::optional(member->As<T>()) : std::nullopt;
    }

    // Runs the action; a fault that it finds in a value, or in another file, is laid at this node's door.
    template <class Action>
    auto Blame(const Action& action) const
    {
        try
        {
            return action();
        }
        catch (const ValueError& error)
        {
            throw ContentError(Where() + error.element + ": " + error.what());
        }
        catch (const ContentError& error)
        {
            throw ContentError(Where(), error);
        }
    }

private:
    struct File;

    ContentNode(std::shared_ptr<const File> file, const nlohmann::json& json, std::string key, int depth);

    ContentNode Child(const nlohmann::json& json, std::string key) const;
    std::string KeyOf(const std::string& member) const;
    const nlohmann::json& Object() const;

    std::shared_ptr<const File> m_file;
    const nlohmann::json* m_json;
    std::string m_key;
    int m_depth;
};

} // namespace engine
