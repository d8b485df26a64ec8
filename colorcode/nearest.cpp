// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nearest.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "decimal.h"

namespace colorcode {
namespace {

// A value in hundredths of an ohm: every value bands write is a whole number
// of them (0,1 Ом = 10), up to 999 ГОм = 9,99 × 10^13.
std::int64_t Centiohms(Nominal value) {
    // For 47 × 10^2 (4,7 кОм) the first loop multiplies four times, giving 470000. The second loop
    // is exact only while the digits it drops are zeros, as in 100 × 10^-3, which gives 10.
    std::int64_t c = value.significand;
    for (int e = value.exponent + 2; e > 0; --e) c *= 10;
    for (int e = value.exponent + 2; e < 0; ++e) c /= 10;
    return c;
}

// Either band count will do: 910 ГОм would need a multiplier of 10^10 with four bands, but five
// write it as 910 × 10^9.
bool Writable(Nominal value) {
    return ReadingOf(value, BandCount::Four) || ReadingOf(value, BandCount::Five);
}

// The series' values that bands can write, rising.
std::vector<Nominal> MakeWritableValues(Series series) {
    std::vector<Nominal> values;
    const int digits = series >= Series::E48 ? 3 : 2;
    // The lowest decade starts below what bands can write, and Writable drops the excess. Decades
    // outside and series values inside keep the list rising, which the binary searches in
    // NextInSeries rely on.
    for (int exponent = -1 - digits; exponent <= 12 - digits; ++exponent)
        for (const std::int16_t v : SeriesValues(series))
            if (const Nominal n{v, exponent}; Writable(n)) values.push_back(n);
    return values;
}

// The same, made once, on first use.
const std::vector<Nominal> &WritableValues(Series series) {
    // The order must follow the Series enum, whose number is the index below.
    static const std::array<std::vector<Nominal>, 6> made = {
        MakeWritableValues(Series::E6),  MakeWritableValues(Series::E12),
        MakeWritableValues(Series::E24), MakeWritableValues(Series::E48),
        MakeWritableValues(Series::E96), MakeWritableValues(Series::E192)};
    return made[static_cast<std::size_t>(series)];
}

// (to − from) / from in tenths of a percent, rounded half away from zero.
std::int64_t TenthsOfPercent(std::int64_t from, std::int64_t to) {
    // Doubled so that half of `from` can be added as a whole number; the division truncates toward
    // zero, so that half takes the sign of the difference. From 460000 to 430000: −60460000 /
    // 920000 gives −65, that is −6,5%. `from` must be above zero.
    const std::int64_t twice = 2 * 1000 * (to - from);
    return (twice + (twice < 0 ? -from : from)) / (2 * from);
}

// "4,3 кОм (−6,5%)"
std::string Neighbour(Nominal value, Nominal neighbour, Series series) {
    const std::int64_t tenths = TenthsOfPercent(Centiohms(value), Centiohms(neighbour));
    const std::int64_t size = tenths < 0 ? -tenths : tenths;
    // The band count is only a preference: ValueText falls back to the other one, which E24's 910
    // ГОм needs.
    const auto text =
        ValueText(neighbour, series >= Series::E48 ? BandCount::Five : BandCount::Four);
    return text.value_or(std::string()) + " (" + (tenths < 0 ? "\u2212" : "+") +
           TenthsText(size) + "%)";
}

}  // namespace

Series SeriesOfTolerance(std::optional<std::int32_t> hundredths) {
    if (!hundredths) return Series::E24;
    const auto series = SeriesForTolerance(*hundredths);
    return series.empty() ? Series::E24 : series.front();
}

std::optional<Nominal> NextInSeries(Nominal value, Series series, Step step) {
    const std::vector<Nominal> &values = WritableValues(series);
    const std::int64_t at = Centiohms(value);
    const auto below = [](Nominal n, std::int64_t c) { return Centiohms(n) < c; };
    const auto above = [](std::int64_t c, Nominal n) { return c < Centiohms(n); };
    if (step == Step::Up) {
        // The first value greater than `at`, so a value already in the series moves on: 4,7 кОм in
        // E24 goes to 5,1 кОм.
        const auto next = std::upper_bound(values.begin(), values.end(), at, above);
        return next == values.end() ? std::nullopt : std::optional(*next);
    }
    const auto first = std::lower_bound(values.begin(), values.end(), at, below);
    // The first value not below `at` is found, then the one before it taken; at the list's start
    // there is none to step back to.
    return first == values.begin() ? std::nullopt : std::optional(*std::prev(first));
}

std::optional<std::string> NearestLine(const Reading &reading) {
    const auto value = ValueOf(reading);
    if (!value) return std::nullopt;
    const auto tolerance = reading.bands[ToleranceBand(reading.count)];
    const auto hundredths = tolerance ? std::optional(Describe(*tolerance).toleranceHundredths)
                                      : std::nullopt;
    const auto made = hundredths ? SeriesForTolerance(*hundredths) : std::span<const Series>();
    const Series series = SeriesOfTolerance(hundredths);
    // The first test also covers a reading without a tolerance, where `made` is empty and `series`
    // is E24.
    if (InSeries(*value, series) ||
        std::any_of(made.begin(), made.end(), [&](Series s) { return InSeries(*value, s); }))
        return std::nullopt;
    const auto below = NextInSeries(*value, series, Step::Down);
    const auto above = NextInSeries(*value, series, Step::Up);
    const std::string head = "В ряду " + std::string(SeriesName(series));
    if (below && above)
        return head + " ближайшие: " + Neighbour(*value, *below, series) + " и " +
               Neighbour(*value, *above, series);
    // Past an end of the list one neighbour is missing: 950 ГОм in E24 has just 910 ГОм below it.
    if (below) return head + " ближайший снизу: " + Neighbour(*value, *below, series);
    if (above) return head + " ближайший сверху: " + Neighbour(*value, *above, series);
    return std::nullopt;
}

}  // namespace colorcode
