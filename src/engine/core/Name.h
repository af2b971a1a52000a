#pragma once

#include "engine/core/String.h"
#include "engine/core/Types.h"

namespace engine
{

// An interned identifier. Names compare and hash as integers, without regard to letter case, and each remembers how
// it was spelled. Making one costs a hash lookup of its text. Game thread only.
class FName
{
public:
    FName() = default;
    FName(const char* utf8) : FName(std::string_view(utf8)) {}
    explicit FName(std::string_view utf8);
    explicit FName(FStringView text) : FName(ToUtf8(text)) {}

    // UTF-8; stays valid until the process ends.
    const std::string& Text() const;

    bool IsNone() const { return m_identity == 0; }
    uint32 Hash() const { return m_identity; }
    bool operator==(const FName& other) const { return m_identity == other.m_identity; }

private:
    uint32 m_identity = 0; // The entry of the lower-case text.
    uint32 m_spelling = 0; // The entry of the text as given.
};

} // namespace engine

template <>
struct std::hash<engine::FName>
{
    size_t operator()(engine::FName name) const noexcept { return name.Hash(); }
};
