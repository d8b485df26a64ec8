// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole readings ranked from the bands' colour chances: the series a value
// is made in, the tolerance band at the far end, both orientations, the
// chances summed per value.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "colours.h"
#include "ranking.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;
using photo::Band;

Band BandOf(std::vector<photo::ColourChance> colours)
{
    Band band;
    band.colours = std::move(colours);
    band.familiar = true;
    return band;
}

Band Sure(Colour colour)
{
    return BandOf({{colour, 0.98f}});
}

colorcode::Reading Four(Colour a, Colour b, Colour c, Colour d)
{
    colorcode::Reading reading;
    reading.bands = {a, b, c, d, std::nullopt};
    return reading;
}

// The plausibility's order: an E12 value with gold above an E24 one, above
// a value its tolerance is not made in, above one in no series; no reading
// where a colour can't take its place.
struct PlausibilityCase {
    const char *name;
    colorcode::Reading higher, lower;
};

class PlausibilityOrder : public testing::TestWithParam<PlausibilityCase> {};

TEST_P(PlausibilityOrder, HigherFirst)
{
    const auto &c = GetParam();
    EXPECT_GT(photo::Plausibility(c.higher), photo::Plausibility(c.lower));
}

INSTANTIATE_TEST_SUITE_P(
    Ranking, PlausibilityOrder,
    testing::Values(
        PlausibilityCase{"e12_over_e24", Four(Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold),
                         Four(Colour::Orange, Colour::Blue, Colour::Red, Colour::Gold)},
        PlausibilityCase{"e24_over_no_series_of_its_tolerance",
                         Four(Colour::Orange, Colour::Blue, Colour::Red, Colour::Gold),
                         Four(Colour::Yellow, Colour::Blue, Colour::Red, Colour::Gold)},
        PlausibilityCase{"gold_over_violet_tolerance",
                         Four(Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold),
                         Four(Colour::Yellow, Colour::Violet, Colour::Red, Colour::Violet)},
        PlausibilityCase{"any_over_a_digit_that_is_no_digit",
                         Four(Colour::Yellow, Colour::Blue, Colour::Red, Colour::Gold),
                         Four(Colour::Gold, Colour::Violet, Colour::Red, Colour::Gold)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Ranking, NoReadingForAnImpossibleOne)
{
    EXPECT_EQ(photo::Plausibility(Four(Colour::Gold, Colour::Violet, Colour::Red, Colour::Gold)), 0);
    EXPECT_EQ(photo::Plausibility(Four(Colour::Yellow, Colour::Violet, Colour::Red, Colour::Orange)), 0);
}

// Colours a near tie (violet or blue), the series decides: 4,7 kΩ, not 4,6.
TEST(Ranking, SeriesDecidesANearTie)
{
    const std::vector<Band> bands{Sure(Colour::Yellow),
                                  BandOf({{Colour::Blue, 0.51f}, {Colour::Violet, 0.47f}}),
                                  Sure(Colour::Red), Sure(Colour::Gold)};
    const auto ranked = photo::Rank(bands, {10, 20, 30, 60}, {{0, 1, 2, 3}}, {1.0});
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().reading.bands[1], Colour::Violet);
    EXPECT_GT(ranked.front().chance, 0.5);
}

// The tolerance band at the far end from either side: bands found from the
// gold end read backwards, their indices running backwards.
TEST(Ranking, ReadsFromTheToleranceEndBackwards)
{
    const std::vector<Band> bands{Sure(Colour::Gold), Sure(Colour::Red), Sure(Colour::Violet),
                                  Sure(Colour::Yellow)};
    const auto ranked = photo::Rank(bands, {10, 40, 50, 60}, {{0, 1, 2, 3}}, {1.0});
    ASSERT_FALSE(ranked.empty());
    const auto expected = Four(Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold);
    EXPECT_EQ(ranked.front().reading.bands, expected.bands);
    EXPECT_EQ(ranked.front().bandIndex, (std::vector<int>{3, 2, 1, 0}));
}

// Where the colours read either way (brown at both ends), the wider gap
// before the tolerance band decides the direction.
TEST(Ranking, TheWiderGapComesBeforeTheTolerance)
{
    // Brown black red brown, 1 kΩ ±1%, or from the other end brown red black
    // brown, 12 Ω ±1%: both E12.
    const std::vector<Band> bands{Sure(Colour::Brown), Sure(Colour::Black), Sure(Colour::Red),
                                  Sure(Colour::Brown)};
    const auto forwards = photo::Rank(bands, {10, 20, 30, 60}, {{0, 1, 2, 3}}, {1.0});
    const auto backwards = photo::Rank(bands, {10, 40, 50, 60}, {{0, 1, 2, 3}}, {1.0});
    ASSERT_FALSE(forwards.empty());
    ASSERT_FALSE(backwards.empty());
    EXPECT_EQ(forwards.front().bandIndex.front(), 0);
    EXPECT_EQ(backwards.front().bandIndex.front(), 3);
}

// The ways of reading one value and tolerance add up: the reading holds
// their sum. A reading without the tolerance band is one of its own, and
// borrows nothing from the one with it.
TEST(Ranking, ChancesSummedPerValueAndTolerance)
{
    const std::vector<Band> bands{Sure(Colour::Yellow), Sure(Colour::Violet), Sure(Colour::Red),
                                  BandOf({{Colour::Gold, 0.9f}})};
    const auto ranked =
        photo::Rank(bands, {10, 20, 30, 60}, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}}, {0.25, 0.25, 0.5});
    ASSERT_FALSE(ranked.empty());
    int withGold = 0, withoutTolerance = 0;
    for (const auto &c : ranked) {
        const auto value = colorcode::ValueOf(c.reading);
        if (!value || value->significand != 47 || value->exponent != 2)
            continue;
        const auto tolerance = c.reading.bands[colorcode::ToleranceBand(c.reading.count)];
        withGold += tolerance == Colour::Gold;
        withoutTolerance += !tolerance;
    }
    EXPECT_EQ(withGold, 1);  // the two ways of reading it, one entry
    EXPECT_EQ(withoutTolerance, 1);
    EXPECT_EQ(ranked.front().reading.bands[3], Colour::Gold);
    EXPECT_GT(ranked.front().chance, 0.8);
    EXPECT_LT(ranked.front().chance, 0.99);  // what the 3-band reading holds is its own
    double total = 0;
    for (const auto &c : ranked)
        total += c.chance;
    EXPECT_NEAR(total, 1, 1e-9);
}

}  // namespace

namespace {

// Sure only where the best value is well ahead, its bands' colours are
// familiar, and a reading without a tolerance band left no band out.
struct SureCase {
    const char *name;
    std::vector<Colour> found;  // the bands found, each measured as its reference
    std::vector<int> read;      // the best reading's, by index (three: no tolerance)
    double chance;
    bool sure;
};

void PrintTo(const SureCase &c, std::ostream *os)
{
    *os << c.name;
}

class Sureness : public testing::TestWithParam<SureCase> {};

TEST_P(Sureness, OfTheBestReading)
{
    const SureCase &c = GetParam();
    photo::Result result;
    for (Colour colour : c.found) {
        Band band = Sure(colour);
        band.measured = photo::Reference(colour);
        result.bands.push_back(band);
    }
    photo::Candidate best;
    best.reading.count = BandCount::Four;
    for (std::size_t k = 0; k < c.read.size(); ++k)
        best.reading.bands[k] = c.found[static_cast<std::size_t>(c.read[k])];
    best.bandIndex = c.read;
    best.chance = c.chance;
    result.readings = {best};
    EXPECT_EQ(photo::Sure(result, {}), c.sure);
}

INSTANTIATE_TEST_SUITE_P(
    Best, Sureness,
    testing::Values(
        SureCase{"four_bands_well_ahead", {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}, {0, 1, 2, 3}, 0.95, true},
        SureCase{"four_bands_not_ahead", {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}, {0, 1, 2, 3}, 0.85, false},
        SureCase{"three_bands_all_found", {Colour::Yellow, Colour::Violet, Colour::Red}, {0, 1, 2}, 0.95, true},
        SureCase{"three_bands_one_left_out", {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}, {0, 1, 2}, 0.95, false},
        SureCase{"three_bands_first_left_out", {Colour::Gold, Colour::Red, Colour::Violet, Colour::Yellow}, {3, 2, 1}, 0.99, false}),
    [](const testing::TestParamInfo<SureCase> &info) { return std::string(info.param.name); });

}  // namespace
