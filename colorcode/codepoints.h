// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text a code point at a time: the one place the core decodes it.
// Toolkit-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace colorcode {

// One code point as it stands in a text.
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 1;   // bytes; 1 for a byte that starts no well-formed sequence
    bool wellFormed = true;   // false for such a byte, whose value is the byte itself
};

// The code point that starts at byte `at` (which is inside the text).
CodePoint CodePointAt(std::string_view text, std::size_t at);

// Where the code point that ends at byte `at` starts (`at` itself at the start).
std::size_t CodePointBefore(std::string_view text, std::size_t at);

// Code points in the text: every byte that does not continue one.
std::size_t CodePointCount(std::string_view text);

// The bytes of the text's first `count` code points (all of it where it has fewer).
std::size_t BytesOfFirst(std::string_view text, std::size_t count);

// Spaces, tabs, line breaks, every other control character, and the
// Unicode spaces a text from an editor, a web page or a spreadsheet may carry.
bool IsWhiteSpace(char32_t c);

// Unicode's format characters (General_Category Cf): zero-width spaces and
// joiners, the soft hyphen, direction marks and isolates, the byte-order mark.
bool IsFormatCharacter(char32_t c);

// The text without its format characters; a byte that starts no well-formed
// sequence is kept as it is.
std::string WithoutFormatCharacters(std::string_view text);

}  // namespace colorcode
