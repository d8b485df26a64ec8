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

// What the other parts of a line are.
enum class PartKind { Tolerance, Power };

struct Part {
    PartKind kind;
    Tolerance tolerance;  // for a tolerance
};

// Where a reader is asked: whether a tolerance letter may stand here (right
// after a unit, R, prefix letter or code).
struct PartPlace {
    bool letterAllowed = false;
};

// The part at the cursor, of one of the kinds not yet `seen` (each kind once),
// by the table of readers; none, taking nothing, where none of them reads it.
std::optional<Part> TakePart(Cursor &in, PartPlace place, std::span<const PartKind> seen);

// "«1,000» — это 1 или 1000? …", for a number an English writer means in
// thousands.
Refusal AmbiguousComma(const std::pair<std::string, std::string> &parts);

}  // namespace colorcode
