// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// From a typed value to the colours that mark it: "4,7 кОм", "4k7", "470 Ом ±5%"
// read, and turned into bands. Toolkit-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "reading.h"
#include "readout.h"

namespace colorcode {

// Why a text can't be shown in bands: one line, Russian.
struct Refusal {
    std::string reason;
};

// The longest text read, in characters; a longer one is refused as such (a
// field that holds one character more never hands over a cut-off text as
// if it were whole).
inline constexpr std::size_t kLongestValueText = 255;

// The bands that mark the value typed, or why there are none. Understood:
//   a number with a decimal comma or point (4,7  4.7  470  0,47), its whole
//   part optionally in groups of three digits (4 700, 1 000 000), optionally
//   followed by a unit: Ом (either letter Latin or Cyrillic), кОм, МОм, ГОм,
//   Ohm or ohms in any case, Ω, or the prefix alone (k/к, M/М, G/Г, meg;
//   only upper-case M and G: a lower-case m or м is milli, мк, µ and u
//   before Ohm micro, each refused with its own reason);
//   the RKM form, a letter in place of the decimal point (4k7 1M5 2G2 R47 4R7 47R);
//   then optionally a tolerance (±5%  5%  +-5%  0,5%  0.05 %) or, after a
//   unit, R or prefix letter, its IEC 60062 letter (B D F G J K W: 4K7J).
// White space of any kind around the parts, and any control character, is
// a space; Unicode's format characters (zero-width spaces, direction marks,
// the soft hyphen) are read as if absent, wherever they stand. Letters are
// read in either case where Latin and Cyrillic agree. A comma before
// exactly three digits ("1,000") is decimal, except where the text is
// written the English way (the unit Ohm, or a tolerance with +/-, +- or a
// decimal point): there it is refused as ambiguous, unless both readings
// are refused for the same reason.
// Three significant digits make five bands; one or two make `shown` bands
// where the value fits there, the other count where it fits only there. The
// tolerance band is set only where one is typed. A refusal names the cause:
// too long (more than kLongestValueText characters), no value, unreadable,
// negative, zero, too many digits, too small, three digits below 1 Ом, too
// large, milli, micro, an English thousands comma, a unit of capacitance or
// inductance, ±20% (no band), or a tolerance no colour has.
std::variant<Reading, Refusal> BandsForValue(std::string_view text, BandCount shown);

}  // namespace colorcode
