// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The codes printed on chip resistors: three digits (472 = 47 × 10²), four
// (4702 = 470 × 10²), R as the decimal point (4R7, R47, 47R, 1R00), and
// EIA-96 (01C = 100 × 100: the number of an E96 value, then a letter for the
// multiplier). Toolkit-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "reading.h"
#include "refusal.h"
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
// or a letter EIA-96 lacks is refused with its cause. None where the text
// does not start with a code.
struct TakenCode {
    std::variant<SmdCode, Refusal> code;  // the code, or why it can't be one
    std::size_t length;
};
std::optional<TakenCode> TakeSmdCode(std::string_view text);

// The tolerance a code marks without one typed: ±1% (in hundredths) for
// EIA-96; none for the others.
std::optional<std::int32_t> ToleranceOfCode(const SmdCode &code);

// The line that explains the code: "Код 472: 47 × 10² = 4,7 кОм",
// "Код EIA-96 01C: 100 × 100 = 10,0 кОм ±1%" (the ±1% where no tolerance
// is typed).
std::string CodeLine(const SmdCode &code, bool toleranceTyped);

// For a part typed unchecked that is wholly an EIA-96 code whose value bands
// write: "Похоже на SMD-код EIA-96 (10,0 кОм ±1%): отметьте «SMD-код»."
std::optional<Refusal> LooksLikeEia96(std::string_view part, BandCount shown);

}  // namespace colorcode
