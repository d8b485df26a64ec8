// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "linefields.h"

#include <algorithm>
#include <array>

#include "decimal.h"
#include "linecursor.h"

namespace colorcode {
namespace {

constexpr std::array<char, 3> kColumnSeparators = {'\t', ';', '|'};

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasText(std::string_view line, std::size_t begin, std::size_t end) {
    Cursor in(line, begin, end);
    in.SkipSpaces();
    return !in.AtEnd();
}

// Text right before and right after the byte at `at` (no white space between).
bool TextBefore(std::string_view line, std::size_t at) {
    Cursor before(line, 0, at);
    before.Skip(at);
    return at > 0 && !before.AfterSpace();
}
bool TextAfter(std::string_view line, std::size_t at) {
    Cursor after(line, at + 1, line.size());
    return !after.AtEnd() && !after.AtSpace();
}

// Where the line's text starts and ends.
struct TextSpan {
    std::size_t first = 0, last = 0;  // last: one past the last byte of text
};
TextSpan SpanOfText(std::string_view line) {
    Cursor in(line);
    in.SkipSpaces();
    TextSpan span{in.At(), in.At()};
    while (!in.AtEnd()) {
        in.Skip(1);
        if (!in.AfterSpace()) span.last = in.At();
        in.SkipSpaces();
    }
    return span;
}

// "1/4 W", "1/16W", "1/8 Вт": digits, '/', digits, then a unit of power.
bool InPowerFraction(std::string_view line, std::size_t slash) {
    if (slash == 0 || !IsDigit(line[slash - 1])) return false;
    Cursor after(line.substr(slash + 1));
    if (after.TakeDigits().empty()) return false;
    after.SkipSpaces();
    after.Take("m") || after.Take("\u043C");
    return after.Take("W") || after.Take("w") || after.Take("\u0412") || after.Take("\u0432");
}

bool EndsWithAnyCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

bool SlashSeparates(std::string_view line, std::size_t at) {
    const std::string_view before = line.substr(0, at);
    if (before.ends_with("+") && line.substr(at + 1).starts_with("-")) return false;  // +/-
    if (EndsWithAnyCase(before, "ppm")) return false;                               // ppm/K
    if (EndsWithAnyCase(before, "n") && !TextBefore(line, at - 1) && (line[at + 1] | 0x20) == 'a' &&
        !TextAfter(line, at + 1))
        return false;  // N/A
    return !InPowerFraction(line, at);
}

bool CommaSeparates(std::string_view line, std::size_t at) {
    if (!TextBefore(line, at) || !TextAfter(line, at) || !IsDigit(line[at - 1]) ||
        !IsDigit(line[at + 1]))
        return true;
    std::size_t digits = at;
    while (digits > 0 && IsDigit(line[digits - 1])) --digits;
    return digits > 0 && IsLatinLetter(line[digits - 1]);
}

// A field without the double quotes a CSV file puts around it ("10k",
// and "R1,R2" split in two).
Field Unquoted(std::string_view line, Field field) {
    Cursor in(line, field.begin, field.end);
    in.SkipSpaces();
    in.Take("\"");
    std::size_t end = field.end;
    while (end > in.At() && line[end - 1] != '"' && !HasText(line, end - 1, end)) --end;
    if (end > in.At() && line[end - 1] == '"') --end;
    return {in.At(), end};
}

}  // namespace

Fields SplitFields(std::string_view line) {
    Fields split;
    std::size_t begin = 0;
    bool newColumn = false;  // a column separator since the last field
    const auto close = [&](std::size_t end) {
        if (HasText(line, begin, end)) {
            if (!split.fields.empty() && newColumn) ++split.columns;
            split.fields.push_back(Unquoted(line, {begin, end}));
            newColumn = false;
        }
        begin = end + 1;
    };
    // A ',' or '/' separates only with text on both sides.
    const TextSpan text = SpanOfText(line);
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        const bool between = at > text.first && at + 1 < text.last;
        const bool column = std::find(kColumnSeparators.begin(), kColumnSeparators.end(), c) !=
                                kColumnSeparators.end() ||
                            (c == ',' && between && CommaSeparates(line, at));
        if (column) {
            close(at);
            newColumn = true;
        } else if (c == '/' && between && SlashSeparates(line, at)) {
            close(at);
        }
    }
    close(line.size());
    return split;
}

}  // namespace colorcode
