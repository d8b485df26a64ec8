// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts a typed line holds, each read by a small reader of its own: the
// value (a number with its unit, the RKM form, or a chip's code), a
// tolerance (a percentage or its IEC 60062 letter), a power rating.
// Toolkit-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "decimal.h"
#include "linecursor.h"
#include "refusal.h"
#include "smdcode.h"

namespace colorcode {

// Which unit word a value was written with: none, Ω or Ом, or the English
// ohm (ohm, Ohm, ohms, in any case).
enum class OhmWord { None, Sign, English };

// Where and how the value stands in the text, so that another value can be
// written in its place the same way: the digits of a number (before any e),
// or the whole RKM form; with the power of ten its digits are counted in.
struct Written {
    std::size_t begin = 0, end = 0;
    int power = 0;              // of the prefix (and the e), or of the RKM letter
    char separator = 0;         // the decimal comma or point typed; 0 for none
    std::string groupSpace;     // the space between digit groups, where grouped
    std::string letter;         // the RKM letter as typed; empty for a number
    bool lead = true;           // digits before the RKM letter (0R47, not R47)
};

// What the value part gives: its number, whether it carries its unit, R or
// prefix letter (after which a tolerance letter may follow), or why it is no
// resistor's value; for an SMD code, what the code says.
struct Value {
    Decimal number;
    bool marked = false;
    std::optional<Refusal> refusal;
    OhmWord word = OhmWord::None;
    Written written;
    std::optional<SmdCode> code;
};

// A number with an optional unit or prefix (4,7 кОм, 4.7R, 1meg, 1e3), or
// the RKM form (4k7, R47); a refused value where it is one of milliohms,
// microohms, or a unit of capacitance or inductance.
std::optional<Value> TakeValue(Cursor &in);

// An SMD code as the value: what it says, or why it is none.
std::optional<Value> TakeCode(Cursor &in);

// A tolerance as typed: in hundredths of a percent (none where it is no
// whole number of them), and whether it is written the English way (+- or
// +/-, or a decimal point).
struct Tolerance {
    std::optional<std::int32_t> hundredths;
    bool english = false;
};

// What a part of a line is.
enum class PartKind {
    Value,                   // the value (or the code, with the box checked)
    Tolerance,               // ±5%, 5 %, +/-1%, or its letter: 4K7J
    Power,                   // 0.25W, 1/4 W, 250 мВт
    Voltage,                 // 75V, 150 В
    TemperatureCoefficient,  // 100ppm, 50 ppm/K, TC100
    Size,                    // 1.6mm x 0.8mm, 3,2 × 2,5 мм
    Package,                 // 0402, R0402, MELF, SMD
    Word,                    // the words of a part's kind and make: RES, thick film, MF
    Designator,              // R14, in a parts list's row
    NotFitted,               // DNP, NC, n.c., DNF, —
    Network,                 // RMAT…, 4x0402: a resistor network
    Unknown,                 // none of these
};

struct Part {
    PartKind kind = PartKind::Unknown;
    std::size_t begin = 0, end = 0;  // its text in the line
    std::size_t field = 0;           // which of the line's fields it stands in
    // The value; for a package or designator, the value it would be if the
    // line had no other (1210 = 1,21 кОм, R14 = 0,14 Ом).
    std::optional<Value> value;
    bool negative = false;  // a value after a minus
    Tolerance tolerance;
    std::string named;      // how the line under the bands names it: "0402", "75 В"
};

inline Part PartOf(PartKind kind) {
    Part part;
    part.kind = kind;
    return part;
}

// Where a part is read: whether a tolerance letter may stand here (right
// after a unit, R, prefix letter or code), whether the part starts apart
// (after white space or a field's start), whether the line is a parts
// list's row, whether values are codes, and whether the value came already.
struct PartPlace {
    bool letterAllowed = false;
    bool apart = true;
    bool row = false;
    bool codes = false;
    bool valueSeen = false;  // a value stands before, in the line
};

// The part at the cursor, read by the first of the table of readers that
// takes it; none, taking nothing, where none does.
std::optional<Part> TakePart(Cursor &in, const PartPlace &place);

// Whether a value is a bare whole number ("470", "2"), as a quantity is written.
bool IsBare(const Value &value);

// "«1,000» — это 1 или 1000? …", for a number an English writer means in
// thousands.
Refusal AmbiguousComma(const std::pair<std::string, std::string> &parts);

}  // namespace colorcode
