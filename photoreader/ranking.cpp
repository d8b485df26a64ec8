// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ranking.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "colours.h"

namespace photo {

using colorcode::BandCount;
using colorcode::Colour;
using colorcode::Series;

namespace {

// How often a tolerance colour is seen, by band count: four-band parts are
// mostly ±5% gold, five-band mostly ±1% brown.
struct TolerancePrior {
    Colour colour;
    double four, five;
};
constexpr std::array kTolerancePriors{
    TolerancePrior{Colour::Gold, 1.0, 0.4},   TolerancePrior{Colour::Silver, 0.4, 0.1},
    TolerancePrior{Colour::Brown, 0.3, 1.0},  TolerancePrior{Colour::Red, 0.2, 0.6},
    TolerancePrior{Colour::Green, 0.1, 0.3},  TolerancePrior{Colour::Blue, 0.05, 0.2},
    TolerancePrior{Colour::Violet, 0.05, 0.2}, TolerancePrior{Colour::Grey, 0.03, 0.05},
};
// The value's series, where its tolerance is made in it: E12 > E24 > the rest.
constexpr double kE12 = 1.0, kE24 = 0.45, kFineSeries = 0.25;
// A standard value its tolerance is not made in, and a value in no series.
constexpr double kOtherSeries = 0.04, kNoSeries = 0.004;
// The tolerance band stands apart: a wider gap before it than after the
// first band.
constexpr double kGapBeforeTolerance = 1.0, kGapAfterFirst = 0.35;
// How many bands the parts have: four most, then five; three (no tolerance)
// and six (a temperature band) rarely.
constexpr double kThreeBands = 0.05, kFourBands = 1.0, kFiveBands = 0.6, kSixBands = 0.2;
// Gold and silver multipliers (below 10 Ω) are rarer than the rest.
constexpr double kFractionalMultiplier = 0.4;
// The best value holds at least this much of the chance to be sure.
constexpr double kSureChance = 0.9;
// At most this many readings returned.
constexpr std::size_t kMostReadings = 8;

double SeriesPrior(colorcode::Nominal value, std::int32_t toleranceHundredths)
{
    auto series = colorcode::SeriesForTolerance(toleranceHundredths);
    const std::array loose{Series::E12};
    if (series.empty())
        series = loose;  // ±20%: made in E6 and E12
    const auto made = [&](Series s) {
        return colorcode::InSeries(value, s) && std::find(series.begin(), series.end(), s) != series.end();
    };
    if (colorcode::InSeries(value, Series::E12) &&
        std::any_of(series.begin(), series.end(), [&](Series s) { return colorcode::InSeries(value, s); }))
        return kE12;
    if (made(Series::E24))
        return kE24;
    if (made(Series::E48) || made(Series::E96) || made(Series::E192))
        return kFineSeries;
    return colorcode::SmallestSeries(value) ? kOtherSeries : kNoSeries;
}

struct Evaluated {
    Candidate candidate;
    double weight;
};

}  // namespace

double Plausibility(const colorcode::Reading &reading)
{
    const auto roles = colorcode::BandRoles(reading.count);
    const std::size_t tolerancePlace = colorcode::ToleranceBand(reading.count);
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (reading.bands[i] && !colorcode::IndexOf(roles[i], *reading.bands[i]))
            return 0;
    const auto value = colorcode::ValueOf(reading);
    if (!value)
        return 0;
    std::int32_t tolerance = colorcode::kNoBandToleranceHundredths;
    double prior = 1;
    if (const auto band = reading.bands[tolerancePlace]) {
        tolerance = colorcode::Describe(*band).toleranceHundredths;
        prior = 0;
        for (const TolerancePrior &row : kTolerancePriors)
            if (row.colour == *band)
                prior = reading.count == BandCount::Four ? row.four : row.five;
    }
    const Colour multiplier = *reading.bands[tolerancePlace - 1];
    if (multiplier == Colour::Gold || multiplier == Colour::Silver)
        prior *= kFractionalMultiplier;
    return prior * SeriesPrior(*value, tolerance);
}

bool Sure(const Result &result, std::span<const KnownColour> known)
{
    if (result.readings.empty())
        return false;
    const Candidate &best = result.readings.front();
    if (best.chance < kSureChance)
        return false;
    for (std::size_t k = 0; k < best.bandIndex.size(); ++k) {
        const auto colour = k < 5 ? best.reading.bands[k] : best.temperatureBand;
        const Band &band = result.bands[best.bandIndex[k]];
        if (!colour || !band.familiar || !Familiar(band.measured, *colour, known))
            return false;
    }
    // Most parts have a tolerance band: a reading without one that left a
    // band out (a faint gold one, most likely) would be the worst kind of
    // wrong shown as sure.
    const bool noTolerance = !best.reading.bands[colorcode::ToleranceBand(best.reading.count)];
    return !(noTolerance && best.bandIndex.size() < result.bands.size());
}

std::vector<Candidate> Rank(const std::vector<Band> &bands, const std::vector<float> &positions,
                            const std::vector<std::vector<int>> &sets, const std::vector<double> &weights)
{
    std::vector<Evaluated> all;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const auto &set = sets[s];
        const std::size_t n = set.size();
        if (n < 3 || n > 6)
            continue;
        for (bool backwards : {false, true}) {
            std::vector<int> order(set.begin(), set.end());
            if (backwards)
                std::reverse(order.begin(), order.end());
            const std::size_t read = n == 6 ? 5 : n;  // a sixth band is the temperature's
            const BandCount count = read == 5 ? BandCount::Five : BandCount::Four;
            double shape = weights[s];
            shape *= n == 3 ? kThreeBands : n == 4 ? kFourBands : n == 5 ? kFiveBands : kSixBands;
            if (n >= 4) {
                const auto gap = [&](std::size_t a, std::size_t b) {
                    return std::abs(positions[order[b]] - positions[order[a]]);
                };
                shape *= gap(read - 2, read - 1) > gap(0, 1) ? kGapBeforeTolerance : kGapAfterFirst;
            }
            // Every choice of each band's likely colours.
            std::vector<std::size_t> pick(n, 0);
            const std::function<void(std::size_t, double)> choose = [&](std::size_t i, double fit) {
                if (i == n) {
                    Candidate candidate;
                    candidate.reading.count = count;
                    for (std::size_t k = 0; k < read; ++k)
                        candidate.reading.bands[k] = bands[order[k]].colours[pick[k]].colour;
                    if (n == 6)
                        candidate.temperatureBand = bands[order[5]].colours[pick[5]].colour;
                    const double weight = fit * shape * Plausibility(candidate.reading);
                    if (weight > 0) {
                        candidate.bandIndex = order;
                        all.push_back({candidate, weight});
                    }
                    return;
                }
                const auto &colours = bands[order[i]].colours;
                for (std::size_t c = 0; c < colours.size(); ++c) {
                    pick[i] = c;
                    choose(i + 1, fit * colours[c].chance);
                }
            };
            choose(0, 1.0);
        }
    }
    // One reading a value and tolerance, its chances summed; the likeliest
    // way of reading it stands for it. A reading without its tolerance band
    // is another reading: it must not borrow the chance of the one with it.
    std::map<std::tuple<std::int64_t, int, int>, std::size_t> byValue;
    std::vector<Evaluated> merged;
    double total = 0;
    for (const Evaluated &e : all) {
        auto value = *colorcode::ValueOf(e.candidate.reading);
        while (value.significand != 0 && value.significand % 10 == 0) {  // 470 × 10 is 47 × 100
            value.significand /= 10;
            ++value.exponent;
        }
        const auto tolerance = e.candidate.reading.bands[colorcode::ToleranceBand(e.candidate.reading.count)];
        const int toleranceKey = tolerance ? colorcode::Describe(*tolerance).toleranceHundredths : -1;
        const auto key = std::make_tuple(value.significand, value.exponent, toleranceKey);
        total += e.weight;
        const auto [at, fresh] = byValue.emplace(key, merged.size());
        if (fresh) {
            merged.push_back(e);
            merged.back().candidate.chance = e.weight;
        } else {
            Evaluated &kept = merged[at->second];
            kept.candidate.chance += e.weight;
            if (e.weight > kept.weight) {
                const double chance = kept.candidate.chance;
                kept = e;
                kept.candidate.chance = chance;
            }
        }
    }
    std::sort(merged.begin(), merged.end(), [](const Evaluated &a, const Evaluated &b) {
        return a.candidate.chance > b.candidate.chance;
    });
    std::vector<Candidate> ranked;
    for (const Evaluated &e : merged) {
        if (ranked.size() == kMostReadings)
            break;
        ranked.push_back(e.candidate);
        ranked.back().chance /= total;
    }
    return ranked;
}

}  // namespace photo
