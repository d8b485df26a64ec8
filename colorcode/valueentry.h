// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// From a typed value to the colours that mark it: "4,7 кОм", "4k7", "470 Ом ±5%"
// read, and turned into bands. Toolkit-free.
#pragma once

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

// The bands that mark the value typed, or why there are none. Understood:
//   a number with a decimal comma or point (4,7  4.7  470  0,47), optionally
//   followed by a unit: Ом, кОм, МОм, ГОм, Ohm, Ω, or the prefix alone
//   (k/к, M/М, G/Г; only upper-case M and G: a lower-case m is milli);
//   the RKM form, a letter in place of the decimal point (4k7 1M5 2G2 R47 4R7 47R);
//   then optionally a tolerance (±5%  5%  +-5%  0,5%  0.05 %).
// Spaces may stand between the parts; letters are read in either case where
// Latin and Cyrillic agree. Three significant digits make five bands; one or
// two make `shown` bands where the value fits there, the other count where
// it fits only there. The tolerance band is set only where one is typed.
std::variant<Reading, Refusal> BandsForValue(std::string_view text, BandCount shown);

}  // namespace colorcode
