/*
 * Converts between UTF-16 and UTF-8 one code point at a time, with a plainer route for narrow text
 * and a suffix cut that ignores case. FromUtf8 takes code points off the front of its view until
 * nothing is left, and ToUtf8 joins surrogate pairs before it encodes. Both directions use the
 * same table of smallest code points: the encoder picks a length by it, and the decoder refuses
 * overlong forms by it.
 */
#include "engine/core/String.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine
{
namespace
{

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By the number of continuation bytes that UTF-8 spends on it.
constexpr std::array<char32_t, 4> kSmallestCodePoint = {0, 0x80, 0x800, kFirstPaired};
constexpr std::array<char32_t, 4> kLeadByte = {0, 0xC0, 0xE0, 0xF0};

bool IsIn(char32_t surrogates, char32_t unit)
{
    // Clearing the low ten bits maps each of the 1024 units of a range to its base: 0xD83D gives
    // 0xD800.
    return (unit & ~0x3FFU) == surrogates;
}

void AppendUtf8(std::string& bytes, char32_t code)
{
    // The search stops at 0 at the latest, since no code is below 0. U+20AC is below 0x10000 but
    // not below 0x800, so it gets two continuation bytes: E2 82 AC.
    size_t continuations = 3;
    while (code < kSmallestCodePoint[continuations])
        --continuations;

    bytes += static_cast<char>(kLeadByte[continuations] | code >> (6 * continuations));
    while (continuations-- > 0)
        bytes += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
}

// Takes one code point off the front; leaves the bytes alone when they do not start with a well-formed one.
std::optional<char32_t> TakeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto ones = static_cast<size_t>(std::countl_one(lead));
    const size_t length = std::max<size_t>(ones, 1);
    // A single leading 1 marks a continuation byte, which cannot start a code point. The length
    // check refuses a sequence that the end of the text cuts short.
    if (ones == 1 || ones > 4 || length > bytes.size())
        return std::nullopt;

    // Keeps the payload of the lead byte: seven bits for ASCII, and 0x7F >> 3 = 0x0F, four bits,
    // for the lead of three bytes.
    char32_t code = lead & (0x7FU >> ones);
    for (const char byte : bytes.substr(1, length - 1))
    {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (static_cast<char32_t>(byte) & 0x3F);
    }
    if (code < kSmallestCodePoint[length - 1] || code > kLastCodePoint || IsIn(kHighSurrogates, code) ||
        IsIn(kLowSurrogates, code))
        return std::nullopt;

    bytes.remove_prefix(length);
    return code;
}

} // namespace

std::string ToUtf8(FStringView text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i)
    {
        char32_t code = text[i];
        // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment in the next
        // line steps over the low half, so that it is not encoded again.
        if (IsIn(kHighSurrogates, code) && i + 1 < text.size() && IsIn(kLowSurrogates, text[i + 1]))
            code = kFirstPaired + ((code - kHighSurrogates) << 10) + (text[++i] - kLowSurrogates);
        AppendUtf8(bytes, code);
    }
    return bytes;
}

FString FromUtf8(std::string_view bytes)
{
    FString text;
    while (!bytes.empty())
    {
        const std::optional<char32_t> code = TakeCodePoint(bytes);
        if (!code)
        {
            text += u'\uFFFD';
            // TakeCodePoint removed nothing, so dropping one byte here is what keeps the loop
            // moving; decoding tries again at the very next byte.
            bytes.remove_prefix(1);
        }
        else if (*code < kFirstPaired)
        {
            text += static_cast<char16_t>(*code);
        }
        else
        {
            text += static_cast<char16_t>(kHighSurrogates + ((*code - kFirstPaired) >> 10));
            text += static_cast<char16_t>(kLowSurrogates + (*code & 0x3FF));
        }
    }
    return text;
}

FString FromNarrow(std::string_view bytes)
{
    FString text;
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte) > 127 ? u'?' : static_cast<char16_t>(byte);
    return text;
}

FString RemoveSuffixIgnoringCase(FStringView text, FStringView suffix)
{
    const auto sameLetter = [](char16_t a, char16_t b) { return ToLower(a) == ToLower(b); };
    // The sizes are compared first because std::equal, given only the start of the second range,
    // would read past the front of a shorter text.
    if (text.size() >= suffix.size() && std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), sameLetter))
        text.remove_suffix(suffix.size());
    return FString(text);
}

} // namespace engine
