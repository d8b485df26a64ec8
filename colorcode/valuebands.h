// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A value and a tolerance judged for the bands that write them, whichever
// way they were typed (a number, an RKM form, a chip's code). Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "reading.h"
#include "refusal.h"

namespace colorcode {

// The bands of digits × 10^exponent (three significant digits make five,
// fewer `shown` where they fit there), with the tolerance typed where
// `toleranceTyped` (none: the tolerance band stays empty), or why there are
// none: zero, too many digits, too small, three digits below 1 Ом, too large,
// ±20%, or a tolerance no colour has.
std::variant<Reading, Refusal> BandsOfValue(std::string significant, std::int64_t exponent,
                                            BandCount shown, bool toleranceTyped,
                                            std::optional<std::int32_t> tolerance);

}  // namespace colorcode
