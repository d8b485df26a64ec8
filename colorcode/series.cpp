// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series.h"

#include <algorithm>
#include <array>

namespace colorcode {
namespace {

// IEC 60063. E12 and E6 are every second and fourth value of E24; E96 and
// E48 every second and fourth of E192. The E24 values (and so E12 and E6)
// are the historical ones, not the rounded powers of ten (27, not 26).
constexpr std::array<std::int16_t, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
// Positions matter as much as values: kE96 and kE48 are picked from here by index, and TakeEia96
// in smdcode.cpp uses a code's number less one as an index into E96. An entry added, dropped or
// moved shifts every later one.
constexpr std::array<std::int16_t, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Starts at index 0, so the decade's first value is always kept: a stride of 4 over kE24 gives 10,
// 15, 22, 33, 47, 68.
template <std::size_t N, std::size_t Stride>
constexpr std::array<std::int16_t, N / Stride> EveryNth(const std::array<std::int16_t, N> &values) {
    std::array<std::int16_t, N / Stride> picked{};
    for (std::size_t i = 0; i < picked.size(); ++i) picked[i] = values[i * Stride];
    return picked;
}
constexpr auto kE12 = EveryNth<24, 2>(kE24);
constexpr auto kE6 = EveryNth<24, 4>(kE24);
constexpr auto kE96 = EveryNth<192, 2>(kE192);
constexpr auto kE48 = EveryNth<192, 4>(kE192);

// Compile-time check that a table covers one decade: it starts exactly at `low`, rises strictly (a
// duplicate fails) and ends below `high`, since `high` would be the next decade's first value.
template <std::size_t N>
constexpr bool RisesWithin(const std::array<std::int16_t, N> &values, int low, int high) {
    if (values.front() != low) return false;
    for (std::size_t i = 1; i < N; ++i)
        if (values[i] <= values[i - 1]) return false;
    return values.back() < high;
}
// Only the two typed-in tables need this check; the picked ones inherit their order.
static_assert(RisesWithin(kE24, 10, 100));
static_assert(RisesWithin(kE192, 100, 1000));
static_assert(kE6.size() == 6 && kE12.size() == 12 && kE48.size() == 48 && kE96.size() == 96);

// A value with its trailing zeros taken off the significand: 4700 × 10^0 and
// 47 × 10^2 are the same.
Nominal Reduced(Nominal value) {
    // Zero has to be excluded here: 0 % 10 is 0 and 0 / 10 stays 0, so the loop would never end.
    while (value.significand != 0 && value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

}  // namespace

std::string_view SeriesName(Series series) {
    // Indexed by the enumerator's number, so the order must match the Series enum.
    constexpr std::string_view names[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
    return names[static_cast<int>(series)];
}

// The spans view constants that live as long as the program, so callers may keep them.
std::span<const std::int16_t> SeriesValues(Series series) {
    switch (series) {
    case Series::E6: return kE6;
    case Series::E12: return kE12;
    case Series::E24: return kE24;
    case Series::E48: return kE48;
    case Series::E96: return kE96;
    case Series::E192: return kE192;
    }
    return {};
}

// Compares significands only, both reduced, so the power of ten and the number of digits written
// drop out: 4700 × 10^0 becomes 47 and matches E6's 47. The table's values need reducing too, as
// 100 in E96 becomes 1, just as 10 ohms does.
bool InSeries(Nominal value, Series series) {
    if (value.significand <= 0) return false;
    const std::int64_t reduced = Reduced(value).significand;
    const auto values = SeriesValues(series);
    return std::any_of(values.begin(), values.end(), [&](std::int16_t v) {
        return Reduced({v, 0}).significand == reduced;
    });
}

std::span<const Series> SeriesForTolerance(std::int32_t hundredths) {
    // Static because the returned span points into these arrays after the call ends.
    static constexpr Series kTen[] = {Series::E12};
    static constexpr Series kFive[] = {Series::E24};
    static constexpr Series kTwo[] = {Series::E48, Series::E24};
    static constexpr Series kOne[] = {Series::E96, Series::E24};
    static constexpr Series kTighter[] = {Series::E192, Series::E24};
    // The limits are tested from tightest to loosest and the first that fits wins, so a tolerance
    // between two steps takes the looser one's series: 300 (±3%) gets E24.
    if (hundredths <= 50) return kTighter;
    if (hundredths <= 100) return kOne;
    if (hundredths <= 200) return kTwo;
    if (hundredths <= 500) return kFive;
    if (hundredths <= 1000) return kTen;
    return {};
}

// The order of the list decides the answer, as the series aren't all nested: 27 is in E24 but not
// in E48, E96 or E192. 475 is found first in E96.
std::optional<Series> SmallestSeries(Nominal value) {
    for (const Series series :
         {Series::E6, Series::E12, Series::E24, Series::E48, Series::E96, Series::E192})
        if (InSeries(value, series)) return series;
    return std::nullopt;
}

}  // namespace colorcode
