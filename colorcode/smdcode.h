// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The codes printed on chip resistors: three digits (472 = 47 × 10²), four
// (4702 = 470 × 10²), R as the decimal point (4R7, R47, 47R, 1R00), and
// EIA-96 (01C = 100 × 100: the number of an E96 value, then a letter for the
// multiplier). Toolkit-free.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "series.h"

namespace colorcode {

struct SmdCode {
    Nominal value;
    std::size_t digits;       // significant digits the code writes: 2 (472, 4R7) or 3
    bool eia96 = false;       // an EIA-96 code, which marks a ±1% part
    // What the code says, up to its value: "Код 472: 47 × 10² = ",
    // "Код EIA-96 01C: 100 × 100 = ", "Код 4R7: ".
    std::string explanation;
};

// What a code at the text's start says, and how many bytes it takes. A zero
// code (0, 00, 000, 0000) is a value of 0; an EIA-96 number outside 01 … 96
// or a letter EIA-96 lacks is refused with its reason. None where the text
// does not start with a code.
struct TakenCode {
    std::variant<SmdCode, std::string> code;  // the code, or why it can't be one
    std::size_t length;
};
std::optional<TakenCode> TakeSmdCode(std::string_view text);

}  // namespace colorcode
