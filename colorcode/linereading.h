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
    Written written;  // where the value stands; for an accepted line
};

// ReadEntry's read of a text already without its format characters and
// within the length read.
LineRead ReadLine(std::string_view text, BandCount shown, Marking marking);

}  // namespace colorcode
