// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest standard values, and Up and Down through a series, against the
// series typed out for the tests.
#include "nearest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "valueentry.h"
#include "typed_series.h"
#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;

// The line under the field for a text, with the window's tolerance kept
// where none is typed.
std::optional<std::string> LineFor(std::string_view text, std::optional<Colour> kept = none) {
    const auto read = BandsForValue(text, BandCount::Four);
    if (!std::holds_alternative<Reading>(read)) return "refused: " + std::get<Refusal>(read).reason;
    Reading reading = std::get<Reading>(read);
    auto &tolerance = reading.bands[ToleranceBand(reading.count)];
    if (!tolerance) tolerance = kept;
    return NearestLine(reading);
}

TEST(Nearest, LinesAtTheEdges) {
    const struct {
        std::string_view text;
        std::optional<Colour> kept;
        std::optional<std::string> line;
    } cases[] = {
        {"4,6 кОм", none, "В ряду E24 ближайшие: 4,3 кОм (−6,5%) и 4,7 кОм (+2,2%)"},
        {"4,6 кОм", Colour::Gold, "В ряду E24 ближайшие: 4,3 кОм (−6,5%) и 4,7 кОм (+2,2%)"},
        {"4,6 кОм ±10%", none, "В ряду E12 ближайшие: 3,9 кОм (−15,2%) и 4,7 кОм (+2,2%)"},
        {"4,6 кОм", Colour::Silver, "В ряду E12 ближайшие: 3,9 кОм (−15,2%) и 4,7 кОм (+2,2%)"},
        {"4,6 кОм ±2%", none, "В ряду E48 ближайшие: 4,42 кОм (−3,9%) и 4,64 кОм (+0,9%)"},
        {"4,6 кОм 1%", none, "В ряду E96 ближайшие: 4,53 кОм (−1,5%) и 4,64 кОм (+0,9%)"},
        {"4,6 кОм ±0,1%", none, "В ряду E192 ближайшие: 4,59 кОм (−0,2%) и 4,64 кОм (+0,9%)"},
        // In the series of its tolerance: no line; E24 values are made in ±1% too.
        {"4,7 кОм", none, none},
        {"4,3 кОм ±1%", none, none},
        {"4,64 кОм ±1%", none, none},
        {"4,64 кОм", none, "В ряду E24 ближайшие: 4,3 кОм (−7,3%) и 4,7 кОм (+1,3%)"},
        // The decade's edges.
        {"9,5 кОм", none, "В ряду E24 ближайшие: 9,1 кОм (−4,2%) и 10 кОм (+5,3%)"},
        {"9,8 Ом 1%", none, "В ряду E96 ближайшие: 9,76 Ом (−0,4%) и 10,0 Ом (+2,0%)"},
        {"980 Ом 1%", none, "В ряду E96 ближайшие: 976 Ом (−0,4%) и 1,00 кОм (+2,0%)"},
        // Equally far: both at the same deviation's size.
        {"4,5 кОм", none, "В ряду E24 ближайшие: 4,3 кОм (−4,4%) и 4,7 кОм (+4,4%)"},
        {"105 Ом", none, "В ряду E24 ближайшие: 100 Ом (−4,8%) и 110 Ом (+4,8%)"},
        // The ends of what bands write: nothing above 910 ГОм in E24, 976 ГОм in E96.
        {"950 ГОм", none, "В ряду E24 ближайший снизу: 910 ГОм (−4,2%)"},
        {"999 ГОм ±1%", none, "В ряду E96 ближайший снизу: 976 ГОм (−2,3%)"},
        // Below 1 Ом three digits can't be written: E96 goes on at the values
        // of two (0,91 Ом is none; 0,75 is 750).
        {"0,8 Ом 1%", none, "В ряду E96 ближайшие: 0,75 Ом (−6,3%) и 1,00 Ом (+25,0%)"},
        {"0,1", none, none},
    };
    for (const auto &c : cases) EXPECT_EQ(LineFor(c.text, c.kept), c.line) << c.text;
}

using typed::kE192;
using typed::kE24;

// A series' values that bands write, in hundredths of an ohm, rising: three
// significant digits at most, from 0,1 Ом (three of them from 1 Ом) to 999 ГОм.
std::vector<long long> Writable(const int *values, std::size_t size, std::size_t stride) {
    std::vector<long long> all;
    for (std::size_t i = 0; i < size; i += stride)
        for (int power = -1; power <= 12; ++power) {  // values[i] × 10^power hundredths
            long long v = values[i];
            if (power < 0 && v % 10) continue;
            if (power < 0) v /= 10;
            for (int p = 0; p < power; ++p) v *= 10;
            long long significant = v;
            while (significant % 10 == 0) significant /= 10;
            const bool three = significant >= 100;
            if (v >= 10 && v <= 99'900'000'000'000LL && (!three || v >= 100)) all.push_back(v);
        }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Hundredths of an ohm as the user types them: "4700" or "0,47".
std::string Typed(long long centiohms) {
    std::string text = std::to_string(centiohms / 100);
    if (const long long rest = centiohms % 100)
        text += (rest % 10 ? "," + std::to_string(rest / 10) + std::to_string(rest % 10)
                           : "," + std::to_string(rest / 10));
    return text;
}

// Every value of every series a tolerance steps through: Up from it gives
// the next, Down the one before, and nothing past the ends; the tolerance
// and the rest of the text stay.
TEST(Nearest, UpAndDownStepThroughEverySeries) {
    const struct {
        const char *tolerance;
        std::vector<long long> values;
    } series[] = {
        {" ±10%", Writable(kE24, 24, 2)},   {" ±5%", Writable(kE24, 24, 1)},
        {" ±2%", Writable(kE192, 192, 4)},  {" ±1%", Writable(kE192, 192, 2)},
        {" ±0,5%", Writable(kE192, 192, 1)},
    };
    for (const auto &s : series) {
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            const std::string text = Typed(s.values[i]) + s.tolerance;
            const auto up = SteppedText(text, BandCount::Four, std::nullopt, Step::Up);
            const auto down = SteppedText(text, BandCount::Four, std::nullopt, Step::Down);
            if (i + 1 < s.values.size())
                ASSERT_EQ(up, Typed(s.values[i + 1]) + s.tolerance) << text;
            else
                ASSERT_EQ(up, std::nullopt) << text;
            if (i > 0)
                ASSERT_EQ(down, Typed(s.values[i - 1]) + s.tolerance) << text;
            else
                ASSERT_EQ(down, std::nullopt) << text;
        }
    }
    // Without a tolerance typed, the one kept; without that, E24.
    EXPECT_EQ(SteppedText("4,7", BandCount::Four, 100, Step::Up), "4,75");
    EXPECT_EQ(SteppedText("4,7", BandCount::Four, std::nullopt, Step::Up), "5,1");
    EXPECT_EQ(SteppedText("4,7 ±10%", BandCount::Four, 100, Step::Up), "5,6 ±10%");
}

// From a value outside the series, the nearest above or below; every way of
// writing it kept.
TEST(Nearest, SteppingKeepsHowTheValueIsWritten) {
    const struct {
        std::string_view text;
        Step step;
        std::optional<std::string> stepped;
    } cases[] = {
        {"4,6 кОм", Step::Up, "4,7 кОм"},
        {"4,6 кОм", Step::Down, "4,3 кОм"},
        {"4.6k", Step::Up, "4.7k"},
        {"4k6", Step::Up, "4k7"},
        {"9k1", Step::Up, "10k"},
        {"R47", Step::Up, "R51"},
        {"0R47", Step::Down, "0R43"},
        {"91R", Step::Up, "100R"},
        {"4.7R", Step::Up, "5.1R"},
        {"4 600 Ом", Step::Up, "4 700 Ом"},
        {"4.6e3", Step::Up, "4.7e3"},
        {"  4,6 kOhm  ±5%  0.25W", Step::Up, "  4,7 kOhm  ±5%  0.25W"},
        // A point where the text is written the English way.
        {"100K 1% 0.25W", Step::Down, "97.6K 1% 0.25W"},
        {"1 MOhm", Step::Down, "0.91 MOhm"},
        {"910 Ом", Step::Up, "1000 Ом"},
        // The ends, and texts not read: nothing.
        {"0,1 Ом", Step::Down, none},
        {"910 ГОм", Step::Up, none},
        {"abc", Step::Up, none},
        {"4,7 кОм 20%", Step::Up, none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SteppedText(c.text, BandCount::Four, std::nullopt, c.step), c.stepped) << c.text;
}

}  // namespace
}  // namespace colorcode
