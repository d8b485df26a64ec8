// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard values next to a value, in the series that goes with its
// tolerance: "which resistor do I take for 4,6 кОм?". Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "reading.h"
#include "series.h"

namespace colorcode {

enum class Step { Down, Up };

// The series a tolerance's standard values are taken from: the first that
// SeriesForTolerance names (E12 for ±10%, E24 for ±5%, E48, E96, E192 for
// ±2%, ±1% and tighter); E24 without a tolerance.
Series SeriesOfTolerance(std::optional<std::int32_t> hundredths);

// The next value of `series` that bands can write, strictly above or below
// `value`; none past the ends (910 ГОм is E24's last, 0,1 Ом its first).
std::optional<Nominal> NextInSeries(Nominal value, Series series, Step step);

// "В ряду E24 ближайшие: 4,3 кОм (−6,5%) и 4,7 кОм (+2,2%)": for a reading
// whose value is in none of its tolerance's series (E24 without a
// tolerance), the nearest values below and above in SeriesOfTolerance, with
// their deviation from it; the one below alone above the series' last value. None for a value in
// them, or without a value. With `series`, that series instead of the
// tolerance's (a code's: E96 for 3160).
std::optional<std::string> NearestLine(const Reading &reading,
                                       std::optional<Series> series = std::nullopt);

}  // namespace colorcode
