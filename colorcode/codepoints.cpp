// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codepoints.h"

#include <algorithm>
#include <array>

namespace colorcode {
namespace {

// True for bytes 80 to BF, whose top two bits are 10; the functions below find code point
// boundaries by this test.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The code points of Unicode's White_Space beyond ASCII's.
constexpr std::array<char32_t, 19> kUnicodeSpaces = {
    0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
    0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

// General_Category Cf, Unicode 15: invisible marks a web page leaves in
// copied text; no part of what the user sees.
struct CodePointRange {
    char32_t first, last;
};
constexpr std::array<CodePointRange, 21> kFormatCharacters = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};
// Fails the build if a range lies wholly before the one listed ahead of it. IsFormatCharacter
// scans the whole table, so its answer doesn't rest on the order.
static_assert(std::is_sorted(kFormatCharacters.begin(), kFormatCharacters.end(),
                             [](CodePointRange a, CodePointRange b) { return a.last < b.first; }));

}  // namespace

CodePoint CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the length: D0 gives 2. A continuation byte or F8 and above
    // falls through to 1, and the test for lead < 0x80 below then rejects it.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3
                               : lead >> 3 == 0x1E ? 4 : 1;
    // The mask drops the length bits, and each further byte adds six: D0 96 gives 0x10, then
    // 0x416.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = at + length <= text.size() && (length > 1 || lead < 0x80);
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
        wellFormed = Continues(text[at + k]);
        c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    // The shortest form only: an overlong one (C0 80 for NUL) is no character.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // A rejected sequence gives up only its first byte, so a caller stepping by length tries again
    // at the very next one.
    if (!wellFormed || c < kLeast[length] || c > 0x10FFFF) return {lead, 1, false};
    return {c, length, true};
}

// Steps back over continuation bytes without decoding, so a run of them is crossed in one step
// together with the byte before it.
std::size_t CodePointBefore(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t lead = at - 1;
    while (lead > 0 && Continues(text[lead])) --lead;
    return lead;
}

std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !Continues(c); }));
}

std::size_t BytesOfFirst(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    // The first byte is taken whatever it is, so each round advances, and the cut never lands just
    // before a continuation byte.
    for (std::size_t taken = 0; bytes < text.size() && taken < count; ++taken) {
        ++bytes;
        while (bytes < text.size() && Continues(text[bytes])) ++bytes;
    }
    return bytes;
}

bool IsWhiteSpace(char32_t c) {
    return c <= 0x20 || c == 0x7F ||
           std::find(kUnicodeSpaces.begin(), kUnicodeSpaces.end(), c) != kUnicodeSpaces.end();
}

bool IsFormatCharacter(char32_t c) {
    return std::any_of(kFormatCharacters.begin(), kFormatCharacters.end(),
                       [c](CodePointRange r) { return c >= r.first && c <= r.last; });
}

std::string WithoutFormatCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = CodePointAt(text, at);
        // A malformed byte AD carries the value 0xAD, which the table lists as a format character;
        // the wellFormed test keeps it in the text.
        if (!(c.wellFormed && c.length > 1 && IsFormatCharacter(c.value)))
            kept.append(text.substr(at, c.length));
        at += c.length;
    }
    return kept;
}

}  // namespace colorcode
