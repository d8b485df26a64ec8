// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour code of resistor bands: which colours each drop-down list offers,
// in which order, how each is painted and what it stands for. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace colorcode {

// A drawing colour laid out 0x00BBGGRR: the low byte is red.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;
// Gold and orange have no named constant.
inline constexpr TColor kGoldColor = 0x00F0EA;
inline constexpr TColor kOrangeColor = 0x0080FF;

// The twelve band colours, in the order every list shows them.
enum class Colour : std::uint8_t {
    Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White
};

// Everything one colour stands for, in any of the lists.
struct ColourInfo {
    std::string_view entry;       // list entry text, UTF-8
    TColor drawing;               // fill of a band painted in this colour
    std::int32_t digit;           // 0..9, or -1 where the colour is no digit
    std::int32_t multiplierCode;  // 1..12: the multiplier is 10^(code - 3)
    std::int32_t toleranceCode;   // 1..8, or 0 where the colour is no tolerance
    std::string_view toleranceText;  // "±5%" and so on; empty where no tolerance
    std::int32_t toleranceHundredths;  // the same in hundredths of a percent (±5%: 500)
};

// A resistor without a tolerance band is one of ±20%, in hundredths of a percent.
inline constexpr std::int32_t kNoBandToleranceHundredths = 2000;

// The four lists a band can be picked from; each offers the colour table
// restricted to the colours that make sense for it, in table order.
enum class Table {
    FirstDigit,   // brown..white, digit 1..9: a leading digit is never 0
    SecondDigit,  // black..white, digit 0..9 (also the five-band third digit)
    Multiplier,   // silver..white, multiplier code 1..12
    Tolerance,    // silver, gold, brown, red, green, blue, violet, grey; code 1..8
};

// One entry of a list: its colour and the value stored when it is picked.
struct Row {
    Colour colour;
    TColor drawing;
    std::int32_t value;  // digit, multiplier code or tolerance code, by table
    std::string_view toleranceText;  // tolerance table only; empty elsewhere
};

// What `colour` stands for.
const ColourInfo &Describe(Colour colour);

// The colours of `table`'s list, top to bottom.
std::span<const Colour> Entries(Table table);

// The row at list position `index`; none for -1 or any index past the end.
std::optional<Row> LookUp(Table table, int index);

// The list position of `colour` in `table`; none where the list lacks it.
std::optional<int> IndexOf(Table table, Colour colour);

// What `colour` stands for in `table`'s list, as an open list shows it beside
// the colour's name: the digit ("7"), the multiplier ("×0,1", "×100",
// "×1 к", "×10 М"), or the tolerance ("±5%"); empty
// where the list lacks the colour.
std::string_view MeaningOf(Table table, Colour colour);

// One edit of a list in place: the entry at `index` removed, or `colour`
// inserted there.
struct ListEdit {
    enum class Kind { Remove, Insert } kind;
    int index;
    Colour colour;
    bool operator==(const ListEdit &) const = default;
};

// The edits that turn `from`'s list into `to`'s, applied in order: first the
// colours `to` lacks removed, bottom up, then those `from` lacks inserted,
// top down, each index counted in the list as it is at that edit. Empty
// where the tables are the same.
std::vector<ListEdit> ListEdits(Table from, Table to);

}  // namespace colorcode
