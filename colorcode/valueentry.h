// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// From a typed value to the colours that mark it: "4,7 кОм", "4k7", "470 Ом ±5%"
// read, and turned into bands. Toolkit-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "colourwords.h"
#include "nearest.h"
#include "reading.h"
#include "readout.h"
#include "refusal.h"
#include "steppedtext.h"

namespace colorcode {

// The longest text read, in characters; a longer one is refused as such (a
// field that holds one character more never hands over a cut-off text as
// if it were whole).
inline constexpr std::size_t kLongestValueText = 255;

// How a text is read: as a value, or as the code printed on a chip resistor.
enum class Marking { Value, SmdCode };

// What an accepted text makes.
struct Entry {
    // The tolerance band is set where one is typed, and for an EIA-96 code
    // (±1%) without one.
    Reading reading;
    // For an SMD code, what it says: "Код 472: 47 × 10² = 4,7 кОм",
    // "Код EIA-96 01C: 100 × 100 = 10,0 кОм ±1%".
    std::optional<std::string> code;
    bool power = false;  // a power rating was typed, which no band shows
    // What the line holds besides the value and tolerance, which no band
    // shows, as the line under the bands names it, in the order typed:
    // "0402", "75 В", "0,1 Вт", "1,6 × 0,8 мм", "100 ppm/K", "RES".
    std::vector<std::string> setAside;
    // A parts list's designators found on the line, as written: "R14".
    std::vector<std::string> designators;
    // For bands written as colour words, what they read ("Полосы: Коричневый
    // Черный Красный Золотистый — 1,0 кОм ±5%"; for six, the sixth's line);
    // every band is as written (three words: no tolerance band).
    std::optional<ColourWords> words{};
};

// "Не влияет на цвета: 0402, 75 В, 0,1 Вт.", naming what was set aside;
// none where nothing was.
std::optional<std::string> SetAsideLine(const Entry &entry);

// The bands that mark the value typed, or why there are none. Understood:
//   a number with a decimal comma or point (4,7  4.7  470  0,47), its whole
//   part optionally in groups of three digits (4 700, 1 000 000), optionally
//   followed by a unit: Ом (either letter Latin or Cyrillic), кОм, МОм, ГОм,
//   Ohm or ohms in any case, Ω, or the prefix alone (k/к, M/М, G/Г, meg;
//   only upper-case M and G: a lower-case m or м is milli, мк, µ and u
//   before Ohm micro, each refused with its own reason);
//   the RKM form, a letter in place of the decimal point (4k7 1M5 2G2 R47 4R7 47R);
//   also R after a number as the unit (4.7R, 0,22R), and a power of ten
//   after e or E (1e3, 4,7E3, 2.2e-1);
//   then, in either order, optionally a tolerance (±5%  5%  +-5%  0,5%
//   0.05 %) or, right after a unit, R or prefix letter, its IEC 60062 letter
//   (B D F G J K W: 4K7J); and a power rating (0.25W, 0,25 Вт, 1/4 W, 250mW,
//   250 мВт), which is read and left aside.
// A parts list's line as it stands: fields split at white space, tabs, ';',
// '|', '/' and ',' where they can't be part of a field (linefields.h), the
// value in any of them, and set aside (Entry::setAside): power and voltage
// ratings, packages and sizes, temperature coefficients, the words of a
// part's kind and make. In a BOM's row (three fields or more split by
// tabs, ';', '|' or ','), designators, quantities and fields with nothing
// read in them (a maker, a part number) are passed over, and the same value
// or tolerance in two fields is one.
// White space of any kind around the parts, and any control character, is
// a space; Unicode's format characters (zero-width spaces, direction marks,
// the soft hyphen) are read as if absent, wherever they stand. Letters are
// read in either case where Latin and Cyrillic agree. A comma before
// exactly three digits ("1,000") is decimal, except where the text is
// written the English way (the unit Ohm, or a tolerance with +/-, +- or a
// decimal point): there it is refused as ambiguous, unless both readings
// are refused for the same reason.
// With Marking::SmdCode the value part is a chip resistor's code instead:
// three digits (472 = 47 × 10²), four (4702 = 470 × 10²), R as the decimal
// point (4R7, R47, 47R, 1R00), or EIA-96 (01C = 100 × 100, ±1% unless a
// tolerance is typed); its value is judged as the same value typed.
// Three significant digits make five bands; one or two make `shown` bands
// where the value fits there, the other count where it fits only there. The
// tolerance band is set only where one is typed. A refusal names the cause:
// too long (more than kLongestValueText characters), no value, unreadable
// (naming the first part that is: "Не удаётся прочесть «0.25X». …"), two
// values ("Здесь два номинала: «R1» и «10k». …"), a text unchecked that can
// only be an EIA-96 code, an EIA-96 number or letter that does not exist,
// negative, zero, too many digits, too small, three digits below 1 Ом, too
// large, milli, micro, not fitted (DNP), a resistor network, no value, an English thousands comma, a unit of capacitance or
// inductance, ±20% (no band), or a tolerance no colour has; each refusal
// carries its cause and the part of the text it concerns.
std::variant<Entry, Refusal> ReadEntry(std::string_view text, BandCount shown, Marking marking);

// ReadEntry's bands for a value, alone.
std::variant<Reading, Refusal> BandsForValue(std::string_view text, BandCount shown);

}  // namespace colorcode
