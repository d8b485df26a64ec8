// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred-number series of resistance values (IEC 60063): E6, E12, E24
// with two significant digits, E48, E96, E192 with three. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace colorcode {

enum class Series { E6, E12, E24, E48, E96, E192 };

// An exact resistance: significand × 10^exponent ohms.
struct Nominal {
    std::int64_t significand;
    int exponent;
};

// "E6", "E12", …
std::string_view SeriesName(Series series);

// The series' values from 1 up to 10, as two- or three-digit significands
// (10, 15, 22, … for E6; 100, 105, 110, … for E48), rising.
std::span<const std::int16_t> SeriesValues(Series series);

// Whether the value is one of the series' values times a power of ten: 4,7 кОм
// is in E6, 12 Ом in E12 but not in E96 (which has 118 and 121). Zero is in none.
bool InSeries(Nominal value, Series series);

// The smallest of E6 … E192 that holds the value; none where no series does.
std::optional<Series> SmallestSeries(Nominal value);

// The series resistors of a tolerance (in hundredths of a percent) are made
// in: ±10% E12; ±5% E24; ±2% E48 and E24; ±1% E96 and E24; ±0,5% and
// tighter E192 and E24 (E24 values are made in the tighter tolerances too).
// Empty for a tolerance looser than ±10%.
std::span<const Series> SeriesForTolerance(std::int32_t hundredths);

}  // namespace colorcode
