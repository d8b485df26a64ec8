// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace colorcode {
namespace {

// The series as IEC 60063 builds them, computed here rather than copied:
// E48, E96 and E192 are 10^(i/n) rounded to three digits, with the one value
// the standard sets apart (E192's 920, where the rule gives 919). E6, E12 and
// E24 keep historical values that no rounding rule gives, so they are stated
// again, as a chart prints them.
std::vector<int> Oracle(Series series) {
    switch (series) {
    case Series::E6: return {10, 15, 22, 33, 47, 68};
    case Series::E12: return {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    case Series::E24:
        return {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    case Series::E48:
    case Series::E96:
    case Series::E192: {
        const int n = series == Series::E48 ? 48 : series == Series::E96 ? 96 : 192;
        std::vector<int> values;
        for (int i = 0; i < n; ++i) {
            const int value = static_cast<int>(std::lround(100 * std::pow(10.0, double(i) / n)));
            values.push_back(n == 192 && i == 185 ? 920 : value);
        }
        return values;
    }
    }
    return {};
}

constexpr Series kAll[] = {Series::E6, Series::E12, Series::E24,
                           Series::E48, Series::E96, Series::E192};

class SeriesTest : public testing::TestWithParam<Series> {};

TEST_P(SeriesTest, HoldsExactlyTheStandardsValues) {
    const auto values = SeriesValues(GetParam());
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), Oracle(GetParam()));
}

// Each value in every decade a resistor can have, and its neighbours not.
TEST_P(SeriesTest, EveryValueAtEveryPowerIsInAndItsNeighboursAreOut) {
    const Series series = GetParam();
    const std::vector<int> values = Oracle(series);
    for (const int v : values) {
        for (const int exponent : {-3, -2, -1, 0, 1, 3, 9}) {
            EXPECT_TRUE(InSeries({v, exponent}, series)) << v << "e" << exponent;
            EXPECT_TRUE(InSeries({v * 10, exponent - 1}, series)) << v << "0e" << exponent - 1;
        }
        // One step of the last digit either way; in the series only where
        // that is a value of its own.
        for (const int neighbour : {v - 1, v + 1}) {
            const bool listed = std::find(values.begin(), values.end(), neighbour) != values.end();
            const bool wraps = neighbour == 99 || neighbour == 999;  // 10^k − 1: not 1,0
            if (!listed && !wraps) {
                EXPECT_FALSE(InSeries({neighbour, 0}, series)) << neighbour;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, SeriesTest, testing::ValuesIn(kAll),
                         [](const auto &info) { return std::string(SeriesName(info.param)); });

TEST(Series, ComparesValuesNotDigits) {
    EXPECT_TRUE(InSeries({47, 2}, Series::E6));     // 4,7 кОм
    EXPECT_FALSE(InSeries({46, 2}, Series::E24));   // 4,6 кОм
    EXPECT_FALSE(InSeries({48, 2}, Series::E24));   // 4,8 кОм
    EXPECT_FALSE(InSeries({12, 0}, Series::E96));   // E96 has 118 and 121
    EXPECT_TRUE(InSeries({12, 0}, Series::E192));   // E192 has 120
    EXPECT_TRUE(InSeries({10, 0}, Series::E96));    // 100
    EXPECT_TRUE(InSeries({470, -2}, Series::E6));   // 4,70 Ом
    EXPECT_TRUE(InSeries({1, 0}, Series::E6));      // 1 Ом
    EXPECT_FALSE(InSeries({0, 3}, Series::E192));   // zero is in no series
    EXPECT_FALSE(InSeries({-47, 0}, Series::E6));
}

TEST(Series, SmallestThatHoldsTheValue) {
    struct Case {
        Nominal value;
        std::optional<Series> smallest;
    };
    const Case cases[] = {
        {{47, 2}, Series::E6},   {{27, 0}, Series::E12},   {{51, 1}, Series::E24},
        {{105, 0}, Series::E48}, {{102, 3}, Series::E96},  {{101, -1}, Series::E192},
        {{120, 0}, Series::E12}, {{103, 0}, std::nullopt}, {{17, 1}, std::nullopt},
        {{999, 9}, std::nullopt}, {{0, 0}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmallestSeries(c.value), c.smallest)
            << c.value.significand << "e" << c.value.exponent;
}

}  // namespace
}  // namespace colorcode
