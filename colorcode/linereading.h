// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value reader's whole read of a line, with where its value stands, for
// the reader itself and for rewriting the value (Up and Down). Toolkit-free.
#pragma once

#include <string_view>
#include <variant>

#include "lineparts.h"
#include "valueentry.h"

namespace colorcode {

struct LineRead {
    std::variant<Entry, Refusal> result;
    Written written;           // where the value stands; for an accepted line
    std::size_t valueEnd = 0;  // where the value's part ends, its unit with it
    // Written the English way: the English ohm, a tolerance with +/- or +-,
    // or a decimal point in it (4.7k, 0.25W).
    bool english = false;
};

// ReadEntry's read of a text already without its format characters and
// within the length read.
LineRead ReadLine(std::string_view text, BandCount shown, Marking marking);

}  // namespace colorcode
