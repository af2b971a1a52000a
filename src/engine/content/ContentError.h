#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine
{

// Bad content. The text names the file and, where there is one, the key:
// "Content/Maps/Cave.uasset: actors[2].properties.m_sped: no such property".
class ContentError : public std::runtime_error
{
public:
    explicit ContentError(const std::string& fault) : runtime_error(OneLine(fault)), m_fault(fault) {}

    // The same fault as seen from a place that refers to the faulty file. Places in between are left out.
    ContentError(const std::string& where, const ContentError& cause)
        : runtime_error(OneLine(where + ": " + cause.m_fault)), m_fault(cause.m_fault)
    {
    }

private:
    // Keys and names are quoted from the file, and may hold a NUL or a line break.
    static std::string OneLine(std::string text)
    {
        std::ranges::replace_if(
            text, [](unsigned char byte) { return byte < ' '; }, '?');
        return text;
    }

    std::string m_fault;
};

} // namespace engine
