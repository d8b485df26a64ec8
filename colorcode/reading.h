// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading check: what a resistor's picked bands are worth exactly, the
// range their tolerance allows, whether the value is a standard one, and how
// the same bands read from the other end. Toolkit-free.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bandtables.h"
#include "readout.h"
#include "series.h"

namespace colorcode {

// The list each band is picked from, left to right: four bands are two
// digits, a multiplier and a tolerance; five bands three digits, a multiplier
// and a tolerance.
std::span<const Table> BandRoles(BandCount count);

// A resistor's bands as picked, left to right; none where a band's list shows
// nothing. Four bands use the first four places.
struct Reading {
    BandCount count = BandCount::Four;
    std::array<std::optional<Colour>, 5> bands{};
};

// The tolerance band's place in a reading of `count` bands: the last.
std::size_t ToleranceBand(BandCount count);

// The value bands (no tolerance) that write `value` in `count` bands: its
// significant digits, padded with zeros to the count's two or three, and the
// multiplier that makes up the rest; none where they are too many or no
// multiplier does (0,105 Ом, 1 ТОм).
std::optional<Reading> ReadingOf(Nominal value, BandCount count);

// ReadingOf in `count` bands, or in the other count where that one can't
// write the value (three digits below 1 Ом, 10 ГОм and more in four).
std::optional<Reading> ReadingPreferring(Nominal value, BandCount count);

// The value as the readout writes it in ReadingPreferring's bands
// ("4,7 кОм"; "4,70 кОм" in five); none where no bands write it.
std::optional<std::string> ValueText(Nominal value, BandCount count);

// The exact value; none until every value band (the digits and the
// multiplier) holds a colour that its role's list offers.
std::optional<Nominal> ValueOf(const Reading &reading);

// The readout texts of the reading, as the window shows them: the value
// ("4,7 кОм"; none where ValueOf is none) and the picked tolerance ("±5%";
// empty without one).
Readout ReadoutOf(const Reading &reading);

// "4,7 кОм ±5%": the value as the readout shows it and, where a tolerance is
// picked, a space and the tolerance; none where ValueOf is none.
std::optional<std::string> ReadingLine(const Reading &reading);

// What the dialogs write after a reading's bands where it has no tolerance
// band: "без допуска", or after its value, "4,7 кОм, без допуска".
std::string NoToleranceNote(std::string_view value = {});

// "от 4,465 до 4,935 кОм": the range the picked tolerance allows, both ends
// in the readout's unit, exact, without trailing zeros; none without a value
// or a tolerance.
std::optional<std::string> RangeText(const Reading &reading);

// The same bands read from the other end, each taking the role of its new
// place; none where a band is not picked or its colour is not offered for its
// new role (gold never becomes a digit, orange never a tolerance).
std::optional<Reading> Reversed(const Reading &reading);

// Why the bands can't be read from the other end, for a reading with every
// band picked that Reversed can't turn: the first place, from the left, whose
// new colour its role lacks ("С другого конца не прочесть:", and on a line
// of its own "первая полоса была бы «Золотистый», а у этого цвета нет
// цифры."); none where Reversed
// gives bands or a band is not picked.
std::optional<std::string> WhyNotReversed(const Reading &reading);

// The whole check, a line each: the reading; with four bands and no tolerance
// band, the ±20% range; the range its tolerance allows (with a tolerance);
// the series verdict ("Стандартный номинал: ряд E12", or that it is in none);
// for a standard value that its tolerance's series lack, those series; and,
// for a reading expected whose other end is expected too, that reading
// ("С другого конца: …"), which end is likelier and why (precision
// tolerances and values above 10 МОм are rare, a ±2% or ±1% part's value is
// expected in E48 or E96), or that the values can't tell, and that the
// tolerance band usually stands apart;
// for a reading not expected (in no series, or in none of its tolerance's):
// the reading from the other end where that one is expected (or, for a
// value in no series, standard at all), "С другого конца: …", then up to
// three expected readings one lookalike colour away ("Может быть: …").
// None until every value band is picked.
std::optional<std::string> CheckText(const Reading &reading);

// CheckText's lines one by one, each with what it tells; empty where
// CheckText is none.
struct CheckLine {
    enum class Kind {
        Reading,    // "4,7 кОм ±5%"
        Range,      // what the tolerance (or none, ±20%) allows
        Series,     // the series verdict, and the tolerance's series lacking it
        OtherEnd,   // "С другого конца: …"
        Lookalike,  // "Может быть: …", one lookalike colour away
    };
    Kind kind;
    std::string text;
};
std::vector<CheckLine> CheckLines(const Reading &reading);

}  // namespace colorcode
