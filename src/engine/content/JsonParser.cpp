#include "engine/content/JsonParser.h"

#include "engine/content/ContentError.h"
#include "engine/core/Types.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine
{
namespace
{

using Json = nlohmann::json;

// Without the library's code at the front and its quotation of the file, which may be binary, at the back.
std::string_view Explanation(const Json::exception& error)
{
    std::string_view text = error.what();
    text.remove_prefix(text.find("] ") + 2);
    return text.substr(0, std::min<size_t>(text.find("; last read"), 200));
}

// Builds the tree from the parser's events. The library's parse with a callback sees every key too, but takes time by
// the square of the number of objects in an array.
class TreeBuilder final : public Json::json_sax_t
{
public:
    TreeBuilder(Json& root, std::string_view fileName) : m_root(root), m_fileName(fileName) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(value); }

    bool start_object(size_t /*size*/) override { return Open(Json::object()); }
    bool start_array(size_t /*size*/) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        Level& level = m_open.back();
        const auto [member, isNew] = level.container->get_ref<Json::object_t&>().try_emplace(name);
        level.member = &*member;
        if (!isNew)
            throw ContentError(fmt::format("{}: {}: this key is given twice", m_fileName, CurrentKey()));
        return true;
    }

    bool parse_error(size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override
    {
        throw ContentError(fmt::format("{}: not valid JSON: {}", m_fileName, Explanation(error)));
    }

private:
    struct Level
    {
        Json* container = nullptr;                    // Does not move, since nothing joins its parent meanwhile.
        Json::object_t::value_type* member = nullptr; // Of an object: the one that is being read.
    };

    Json& NextSlot()
    {
        if (m_open.empty())
            return m_root;
        const Level& level = m_open.back();
        return level.member ? level.member->second : level.container->emplace_back();
    }

    bool Add(Json value)
    {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        m_open.push_back({&(NextSlot() = std::move(container))});
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    // Such as "actors[2].properties.m_speed".
    std::string CurrentKey() const
    {
        std::string path;
        for (const Level& level : m_open)
        {
            if (level.member)
                path += (path.empty() ? "" : ".") + level.member->first;
            else
                path += fmt::format("[{}]", level.container->size() - 1);
        }
        return path;
    }

    Json& m_root;
    std::string_view m_fileName;
    TArray<Level> m_open; // From the root inwards.
};

} // namespace

Json ParseJson(std::string_view text, std::string_view fileName)
{
    if (text.find('\0') != std::string_view::npos) // The parser would take it for the end of the file.
        throw ContentError(fmt::format("{}: not valid JSON: the file is binary", fileName));

    Json root;
    TreeBuilder builder(root, fileName);
    Json::sax_parse(text, &builder);
    return root;
}

} // namespace engine
