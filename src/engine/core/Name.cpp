#include "engine/core/Name.h"

#include <algorithm>
#include <deque>

namespace engine
{
namespace
{

class NameTable
{
public:
    NameTable() { FindOrAdd(""); }

    uint32 FindOrAdd(std::string_view text)
    {
        if (const auto found = m_entries.find(text); found != m_entries.end())
            return found->second;
        const auto entry = static_cast<uint32>(m_texts.size());
        m_entries.emplace(m_texts.emplace_back(text), entry);
        return entry;
    }

    const std::string& Text(uint32 entry) const { return m_texts[entry]; }

private:
    std::deque<std::string> m_texts; // Never moves its elements, which the keys below point into.
    TMap<std::string_view, uint32> m_entries;
};

// Made on first use, because names are made during static initialisation.
NameTable& Names()
{
    static NameTable table;
    return table;
}

} // namespace

FName::FName(std::string_view utf8) : m_spelling(Names().FindOrAdd(utf8))
{
    std::string lower(utf8);
    std::ranges::transform(lower, lower.begin(), ToLower<char>);
    m_identity = Names().FindOrAdd(lower);
}

const std::string& FName::Text() const
{
    return Names().Text(m_spelling);
}

} // namespace engine
