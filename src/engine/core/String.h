#pragma once

#include <string>
#include <string_view>

namespace engine
{

// The game's text, in 16-bit code units. The log, content files and the operating system take UTF-8.
using FString = std::u16string;
using FStringView = std::u16string_view;

// A lone surrogate is encoded like any other code point, so different texts never give the same bytes.
std::string ToUtf8(FStringView text);

// Each malformed byte becomes U+FFFD.
FString FromUtf8(std::string_view bytes);

// For text of unknown encoding: each byte above 127 becomes "?".
FString FromNarrow(std::string_view bytes);

// Wherever the engine ignores letter case, it does so for A to Z only.
template <class Char>
constexpr Char ToLower(Char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<Char>(letter + ('a' - 'A')) : letter;
}

// Gives the text unchanged when it does not end in the suffix.
FString RemoveSuffixIgnoringCase(FStringView text, FStringView suffix);

} // namespace engine
