// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "linecursor.h"

#include <algorithm>

#include "codepoints.h"

namespace colorcode {
namespace {

// Only ASCII capitals change, whatever the locale. Bytes of multi-byte characters pass through as
// they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool Cursor::AtSpace() const {
    if (rest_.empty()) return false;
    const auto byte = static_cast<unsigned char>(rest_[0]);
    // Control characters and DEL count as white space too, not just the blank and tab.
    if (byte < 0x80) return byte <= 0x20 || byte == 0x7F;  // (most texts: ASCII)
    const CodePoint c = CodePointAt(rest_, 0);
    return c.wellFormed && IsWhiteSpace(c.value);
}

// This looks back into text_, so it also sees what the cursor has already passed.
bool Cursor::AfterSpace() const {
    if (At() == 0) return false;
    if (const auto byte = static_cast<unsigned char>(text_[At() - 1]); byte < 0x80)
        return byte <= 0x20 || byte == 0x7F;
    // The character found must end exactly here. Otherwise a cursor inside a multi-byte character
    // could be taken as standing after a space.
    const std::size_t lead = CodePointBefore(text_, At());
    const CodePoint c = CodePointAt(text_, lead);
    return c.wellFormed && lead + c.length == At() && IsWhiteSpace(c.value);
}

// AtSpace is false at the end, so rest_[0] exists in the body. A multi-byte space is removed
// whole, never leaving its tail bytes behind.
void Cursor::SkipSpaces() {
    while (AtSpace())
        rest_.remove_prefix(
            static_cast<unsigned char>(rest_[0]) < 0x80 ? 1 : CodePointAt(rest_, 0).length);
}

std::optional<std::string_view> Cursor::TakeGroupSpace() {
    // One space is taken per call, so two in a row end a grouped number. The view returned points
    // at the literal, not at the typed text.
    for (const std::string_view space : {" ", "\u00A0", "\u202F"})
        if (Take(space)) return space;
    return std::nullopt;
}

bool Cursor::Take(std::string_view literal) {
    if (!rest_.starts_with(literal)) return false;
    rest_.remove_prefix(literal.size());
    return true;
}

bool Cursor::TakeAnyCase(std::string_view literal) {
    if (rest_.size() < literal.size()) return false;
    // All bytes are compared before rest_ moves, so a partial match takes nothing.
    for (std::size_t i = 0; i < literal.size(); ++i)
        if (Lower(rest_[i]) != Lower(literal[i])) return false;
    rest_.remove_prefix(literal.size());
    return true;
}

std::string Cursor::TakeDigits() {
    std::size_t n = 0;
    while (n < rest_.size() && IsDigit(rest_[n])) ++n;
    std::string digits(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return digits;
}

std::optional<Decimal> Cursor::TakeNumber(bool scientific) {
    std::string whole = TakeDigits();
    if (whole.empty()) return std::nullopt;
    std::string groupSpace;
    // A first run longer than three digits can't open a grouped number: "4700 100" gives 4700 and
    // leaves the rest.
    if (whole.size() <= 3) {
        for (;;) {
            // Saved before the space, so that a group that doesn't fit gives back both its digits
            // and the space: "47 1000" stops after 47.
            const Cursor before = *this;
            if (const auto space = TakeGroupSpace()) {
                const std::string group = TakeDigits();
                if (group.size() == 3 && !AtUnitOfAnother()) {
                    whole += group;
                    groupSpace = *space;
                    continue;
                }
            }
            *this = before;
            break;
        }
    }
    // Also true for four or more digits typed without spaces, so "1000,250" is not offered as
    // English thousands.
    const bool grouped = whole.size() > 3;
    std::string fraction;
    const Cursor before = *this;
    char separator = 0;
    if (Take(","))
        separator = ',';
    else if (Take("."))
        separator = '.';
    if (separator) {
        fraction = TakeDigits();
        if (fraction.empty()) {
            *this = before;
            return std::nullopt;
        }
    }
    // The fraction's length becomes the negative exponent: "4,70" is 470 with exponent -2, and
    // "0,22" is 22 with exponent -2.
    Decimal number = DecimalOf(whole + fraction, -static_cast<std::int64_t>(fraction.size()));
    number.separator = separator;
    number.groupSpace = groupSpace;
    // Recorded before TakePowerOfTen moves the cursor past the exponent.
    number.mantissaEnd = At();
    if (separator == ',' && !grouped && whole[0] != '0' && fraction.size() == 3)
        number.englishThousands = std::pair(whole, fraction);
    if (scientific) number.scientific = TakePowerOfTen();
    number.exponent += number.scientific;
    return number;
}

// Reads ahead on a copy, so the caller's cursor stays put whatever the answer.
bool Cursor::AtUnitOfAnother() const {
    Cursor unit = *this;
    unit.SkipSpaces();
    if (unit.TakeAnyCase("ppm") || unit.Take("mm") || unit.Take("\u043C\u043C")) return true;  // мм
    if (unit.Take("V") || unit.Take("v")) return true;
    // The milli letter is optional and may be in either script, so W and mW both reach the test
    // below.
    if (!unit.Take("m")) unit.Take("\u043C");                                    // м
    return unit.TakeAnyCase("w") || unit.Take("\u0412") || unit.Take("\u0432");  // В в: Вт, В
}

std::int64_t Cursor::TakePowerOfTen() {
    // An e without digits after it is given back along with any sign, so "4e" leaves "e" for the
    // next reader. A typed "e0" also returns 0 but is taken.
    const Cursor before = *this;
    if (!Take("e") && !Take("E")) return 0;
    const bool negative = Take("-") || Take("\u2212");
    if (!negative) Take("+");
    const std::string digits = TakeDigits();
    if (digits.empty()) {
        *this = before;
        return 0;
    }
    std::int64_t power = 0;
    // Capping after every digit keeps the sum from overflowing however many digits are typed:
    // 99999 ends as 9999.
    for (const char d : digits) power = std::min<std::int64_t>(power * 10 + (d - '0'), 9999);
    return negative ? -power : power;
}

}  // namespace colorcode
