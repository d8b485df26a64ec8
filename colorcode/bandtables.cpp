// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandtables.h"

#include <algorithm>
#include <array>

namespace colorcode {
namespace {

using enum Colour;

// Indexed by Colour. Drawing colours are the toolkit's named colours where one
// exists. The digit and multiplier columns are the resistor colour code of
// IEC 60062; the tolerance column is this program's own chart, which reads
// blue as ±0,2% where IEC 60062 has ±0,25% and offers no tolerance for
// orange or yellow. Users compare against that chart: keep it as it is.
constexpr std::array<ColourInfo, 12> kColours = {{
    {"Серебристый", clSilver, -1, 1, 1, "±10%", 1000},
    {"Золотистый", kGoldColor, -1, 2, 2, "±5%", 500},
    {"Черный", clBlack, 0, 3, 0, "", 0},
    {"Коричневый", clMaroon, 1, 4, 3, "±1%", 100},
    {"Красный", clRed, 2, 5, 4, "±2%", 200},
    {"Оранжевый", kOrangeColor, 3, 6, 0, "", 0},
    {"Желтый", clYellow, 4, 7, 0, "", 0},
    {"Зеленый", clGreen, 5, 8, 5, "±0,5%", 50},
    {"Голубой", clBlue, 6, 9, 6, "±0,2%", 20},
    {"Фиолетовый", clPurple, 7, 10, 7, "±0,1%", 10},
    {"Серый", clGray, 8, 11, 8, "±0,05%", 5},
    {"Белый", clWhite, 9, 12, 0, "", 0},
}};

constexpr std::array kFirstDigit = {Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
constexpr std::array kSecondDigit = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
constexpr std::array kMultiplier = {Silver, Gold, Black, Brown, Red, Orange,
                                    Yellow, Green, Blue, Violet, Grey, White};
constexpr std::array kTolerance = {Silver, Gold, Brown, Red, Green, Blue, Violet, Grey};

constexpr const ColourInfo &Info(Colour c) { return kColours[static_cast<std::size_t>(c)]; }

// Each list's value column must follow from its position, as the pickers and
// the band-count switch assume.
constexpr bool ValuesFollowPosition() {
    for (std::size_t i = 0; i < kFirstDigit.size(); ++i)
        if (Info(kFirstDigit[i]).digit != static_cast<int>(i) + 1) return false;
    for (std::size_t i = 0; i < kSecondDigit.size(); ++i)
        if (Info(kSecondDigit[i]).digit != static_cast<int>(i)) return false;
    for (std::size_t i = 0; i < kMultiplier.size(); ++i)
        if (Info(kMultiplier[i]).multiplierCode != static_cast<int>(i) + 1) return false;
    for (std::size_t i = 0; i < kTolerance.size(); ++i)
        if (Info(kTolerance[i]).toleranceCode != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(ValuesFollowPosition());
static_assert(kColours.size() == static_cast<std::size_t>(White) + 1);

constexpr std::int32_t ValueIn(Table table, const ColourInfo &info) {
    switch (table) {
    case Table::FirstDigit:
    case Table::SecondDigit: return info.digit;
    case Table::Multiplier: return info.multiplierCode;
    case Table::Tolerance: return info.toleranceCode;
    }
    return 0;
}

}  // namespace

const ColourInfo &Describe(Colour colour) { return Info(colour); }

std::span<const Colour> Entries(Table table) {
    switch (table) {
    case Table::FirstDigit: return kFirstDigit;
    case Table::SecondDigit: return kSecondDigit;
    case Table::Multiplier: return kMultiplier;
    case Table::Tolerance: return kTolerance;
    }
    return {};
}

std::optional<Row> LookUp(Table table, int index) {
    const auto entries = Entries(table);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return std::nullopt;
    const Colour colour = entries[static_cast<std::size_t>(index)];
    const ColourInfo &info = Info(colour);
    return Row{colour, info.drawing, ValueIn(table, info),
               table == Table::Tolerance ? info.toleranceText : std::string_view{}};
}

std::optional<int> IndexOf(Table table, Colour colour) {
    const auto entries = Entries(table);
    const auto it = std::find(entries.begin(), entries.end(), colour);
    if (it == entries.end()) return std::nullopt;
    return static_cast<int>(it - entries.begin());
}

std::string_view MeaningOf(Table table, Colour colour) {
    // The multipliers by code, with the readout's unit prefixes.
    constexpr std::array<std::string_view, 12> kMultipliers = {
        "×0,01", "×0,1", "×1", "×10", "×100", "×1 к", "×10 к", "×100 к", "×1 М", "×10 М",
        "×100 М", "×1 Г"};
    constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                          "5", "6", "7", "8", "9"};
    const auto row = IndexOf(table, colour);
    if (!row) return {};
    const ColourInfo &info = Info(colour);
    switch (table) {
    case Table::FirstDigit:
    case Table::SecondDigit: return kDigits[static_cast<std::size_t>(info.digit)];
    case Table::Multiplier: return kMultipliers[static_cast<std::size_t>(info.multiplierCode - 1)];
    case Table::Tolerance: return info.toleranceText;
    }
    return {};
}

std::vector<ListEdit> ListEdits(Table from, Table to) {
    const auto had = Entries(from), wanted = Entries(to);
    const auto lacks = [](std::span<const Colour> list, Colour c) {
        return std::find(list.begin(), list.end(), c) == list.end();
    };
    std::vector<ListEdit> edits;
    for (std::size_t i = had.size(); i-- > 0;)
        if (lacks(wanted, had[i]))
            edits.push_back({ListEdit::Kind::Remove, static_cast<int>(i), had[i]});
    // Both lists follow the colour table's order, so once the others are
    // gone every colour of `to` goes in at its own final place.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (lacks(had, wanted[i]))
            edits.push_back({ListEdit::Kind::Insert, static_cast<int>(i), wanted[i]});
    return edits;
}

}  // namespace colorcode
