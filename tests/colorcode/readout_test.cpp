// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace colorcode {
namespace {

// Checks how band positions become a value text and a tolerance text, in two ways. A table of
// expected strings runs as one parameterised test and pins the exact wording, including the choice
// of unit. A second group sweeps the digits with codes 1 to 12, turns each text back into a number
// with Centiohms and compares it with the number worked out from digits and code. The sweep cannot
// see spelling: "0,47 кОм" and "470 Ом" would read as the same number, so only the table settles
// which one is shown.
struct ComposeCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only ASCII
    // letters, digits and underscores; hence Minus1 rather than -1.
    const char *name;
    BandCount bands;
    // Positions are passed on in this order, and the band count decides which one is the
    // multiplier code. Code 5 means × 10²: as band3 of four it turns 47 into 4,7 кОм, as band4 of
    // five it turns 475 into 47,5 кОм.
    std::int32_t digit1, digit2, band3, band4;
    // With nullopt the row demands that there is no text at all, which is not the same as an empty
    // text.
    std::optional<std::string> value;
};

const ComposeCase kCases[] = {
    // Four bands, every multiplier, digits 4 and 7.
    {"Four_Silver", BandCount::Four, 4, 7, 1, 0, "0,47 Ом"},
    {"Four_Gold", BandCount::Four, 4, 7, 2, 0, "4,7 Ом"},
    {"Four_Black", BandCount::Four, 4, 7, 3, 0, "47 Ом"},
    {"Four_Brown", BandCount::Four, 4, 7, 4, 0, "470 Ом"},
    {"Four_Red", BandCount::Four, 4, 7, 5, 0, "4,7 кОм"},
    {"Four_Orange", BandCount::Four, 4, 7, 6, 0, "47 кОм"},
    {"Four_Yellow", BandCount::Four, 4, 7, 7, 0, "470 кОм"},
    {"Four_Green", BandCount::Four, 4, 7, 8, 0, "4,7 МОм"},
    {"Four_Blue", BandCount::Four, 4, 7, 9, 0, "47 МОм"},
    {"Four_Violet", BandCount::Four, 4, 7, 10, 0, "470 МОм"},
    {"Four_Grey", BandCount::Four, 4, 7, 11, 0, "4,7 ГОм"},
    {"Four_White", BandCount::Four, 4, 7, 12, 0, "47 ГОм"},
    // Five bands, every multiplier, digits 4, 7 and 5.
    {"Five_Silver", BandCount::Five, 4, 7, 5, 1, "4,75 Ом"},
    {"Five_Gold", BandCount::Five, 4, 7, 5, 2, "47,5 Ом"},
    {"Five_Black", BandCount::Five, 4, 7, 5, 3, "475 Ом"},
    {"Five_Brown", BandCount::Five, 4, 7, 5, 4, "4,75 кОм"},
    {"Five_Red", BandCount::Five, 4, 7, 5, 5, "47,5 кОм"},
    {"Five_Orange", BandCount::Five, 4, 7, 5, 6, "475 кОм"},
    {"Five_Yellow", BandCount::Five, 4, 7, 5, 7, "4,75 МОм"},
    {"Five_Green", BandCount::Five, 4, 7, 5, 8, "47,5 МОм"},
    {"Five_Blue", BandCount::Five, 4, 7, 5, 9, "475 МОм"},
    {"Five_Violet", BandCount::Five, 4, 7, 5, 10, "4,75 ГОм"},
    {"Five_Grey", BandCount::Five, 4, 7, 5, 11, "47,5 ГОм"},
    {"Five_White", BandCount::Five, 4, 7, 5, 12, "475 ГОм"},
    // Unpicked digits are 0 and still rendered.
    {"Four_OnlyBlackMultiplier", BandCount::Four, 0, 0, 3, 0, "00 Ом"},
    {"Four_RedBlackBrown", BandCount::Four, 2, 0, 4, 0, "200 Ом"},
    {"Four_TrailingZeroAfterZero", BandCount::Four, 1, 0, 7, 0, "100 кОм"},
    {"Five_OneZeroFiveBrown", BandCount::Five, 1, 0, 5, 4, "1,05 кОм"},
    {"Five_AllNinesWhite", BandCount::Five, 9, 9, 9, 12, "999 ГОм"},
    // Band 4 holds a tolerance code in four-band mode: it never reaches the value.
    {"Four_ToleranceCodeIgnored", BandCount::Four, 2, 7, 6, 8, "27 кОм"},
    // A multiplier code outside 1..12 (0 = not picked) gives no value text.
    {"Four_NoMultiplier", BandCount::Four, 4, 7, 0, 5, std::nullopt},
    {"Four_Minus1", BandCount::Four, 4, 7, -1, 0, std::nullopt},
    {"Four_13", BandCount::Four, 4, 7, 13, 0, std::nullopt},
    {"Four_Large", BandCount::Four, 4, 7, 1'000'000, 0, std::nullopt},
    {"Four_Min", BandCount::Four, 4, 7, INT32_MIN, 0, std::nullopt},
    {"Five_NoMultiplier", BandCount::Five, 4, 7, 5, 0, std::nullopt},
    {"Five_Minus1", BandCount::Five, 4, 7, 5, -1, std::nullopt},
    {"Five_13", BandCount::Five, 4, 7, 5, 13, std::nullopt},
    {"Five_Max", BandCount::Five, 4, 7, 5, INT32_MAX, std::nullopt},
    // Five bands read band 4, not band 3, for the multiplier.
    {"Five_Band3IsADigit", BandCount::Five, 4, 7, 12, 0, std::nullopt},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ComposeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ComposeCase &c, std::ostream *os) { *os << c.name; }

class ComposeTest : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, ValueText) {
    const ComposeCase &c = GetParam();
    // The two tolerance texts differ on purpose: with equal ones the last check could not tell
    // which argument was taken.
    const Readout r = ComposeNominal(c.bands, c.digit1, c.digit2, c.band3, c.band4, "±5%", "±1%");
    EXPECT_EQ(r.value, c.value);
    // The tolerance text comes from the current band count, value text or not.
    EXPECT_EQ(r.tolerance, c.bands == BandCount::Four ? "±5%" : "±1%");
}

INSTANTIATE_TEST_SUITE_P(Rows, ComposeTest, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In the first two calls the other band count does have a tolerance text, so falling back to it
// would fail. The third has multiplier code 0, so it gives no value, yet its tolerance must still
// come through.
TEST(Compose, ToleranceIsEmptyUntilPickedInTheCurrentBandCount) {
    EXPECT_EQ(ComposeNominal(BandCount::Four, 2, 0, 4, 0, "", "±0,05%").tolerance, "");
    EXPECT_EQ(ComposeNominal(BandCount::Five, 4, 7, 5, 4, "±10%", "").tolerance, "");
    EXPECT_EQ(ComposeNominal(BandCount::Five, 4, 7, 5, 0, "", "±0,2%").tolerance, "±0,2%");
}

// An independent reading of a value text: the number it denotes, in
// hundredths of an ohm (the smallest step any band code gives).
std::optional<std::int64_t> Centiohms(const std::string &text) {
    struct Unit { std::string_view word; std::int64_t scale; };
    // Each word begins with its space, so " Ом" cannot match the end of "4,7 кОм" and the order of
    // the units does not matter.
    constexpr Unit kUnits[] = {{" ГОм", 1'000'000'000}, {" МОм", 1'000'000}, {" кОм", 1'000},
                               {" Ом", 1}};
    for (const Unit &unit : kUnits) {
        if (!text.ends_with(unit.word)) continue;
        // Both sizes count bytes, so the cut is right although the Cyrillic letters take more than
        // one byte each.
        const std::string number = text.substr(0, text.size() - unit.word.size());
        std::int64_t mantissa = 0;
        int fraction = -1;  // digits after the comma; -1 before a comma is seen
        for (const char ch : number) {
            if (ch == ',') {
                if (fraction >= 0) return std::nullopt;
                fraction = 0;
            } else if (ch >= '0' && ch <= '9') {
                // Digits on both sides of the comma go into one integer: "4,75" gives mantissa 475
                // and fraction 2.
                mantissa = mantissa * 10 + (ch - '0');
                if (fraction >= 0) ++fraction;
            } else {
                return std::nullopt;
            }
        }
        // The empty check must come first, since front() and back() may not be called on an empty
        // string.
        if (number.empty() || number.front() == ',' || number.back() == ',') return std::nullopt;
        // Scaling up before dividing keeps the arithmetic in integers: "4,7 кОм" gives 47 × 1 000
        // × 100 = 4 700 000, and one division for its one decimal leaves 470 000.
        std::int64_t value = mantissa * unit.scale * 100;
        for (int i = 0; i < fraction; ++i) {
            // A text finer than a hundredth of an ohm is refused rather than cut short, so "0,475
            // Ом" cannot pass for 47 hundredths.
            if (value % 10 != 0) return std::nullopt;
            value /= 10;
        }
        return value;
    }
    return std::nullopt;
}

// Gives 1 for exponent 0, which code 1 relies on. The result is 64-bit because code 12 asks for
// 10^11.
std::int64_t Pow10(int exponent) {
    std::int64_t p = 1;
    while (exponent-- > 0) p *= 10;
    return p;
}

// digits × 10^(code − 3) ohms, i.e. digits × 10^(code − 1) hundredths.
TEST(ComposeOracle, FourBandTextsDenoteDigitsTimesMultiplier) {
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            for (int code = 1; code <= 12; ++code) {
                const auto value = ComposeNominal(BandCount::Four, a, b, code, 0, "", "").value;
                // Ends the test before the empty optional would be dereferenced below.
                ASSERT_TRUE(value) << a << b << " code " << code;
                // Digits 4 and 7 with code 1 must read as 47 hundredths, which is 0,47 Ом. An
                // unreadable text gives nullopt, which equals no number, so it fails here too.
                EXPECT_EQ(Centiohms(*value), (10 * a + b) * Pow10(code - 1))
                    << *value << " from " << a << b << " code " << code;
            }
}

TEST(ComposeOracle, FiveBandTextsDenoteDigitsTimesMultiplier) {
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            for (int c = 0; c <= 9; ++c)
                for (int code = 1; code <= 12; ++code) {
                    // The third digit now takes the band 3 position and the code moves to band 4.
                    // The largest product, 999 × 10^11, still fits in 64 bits.
                    const auto value = ComposeNominal(BandCount::Five, a, b, c, code, "", "").value;
                    ASSERT_TRUE(value) << a << b << c << " code " << code;
                    EXPECT_EQ(Centiohms(*value), (100 * a + 10 * b + c) * Pow10(code - 1))
                        << *value << " from " << a << b << c << " code " << code;
                }
}

// The oracle itself must tell a wrong text from a right one.
TEST(ComposeOracle, ReadsTextsAsTheirNumbers) {
    EXPECT_EQ(Centiohms("0,47 Ом"), 47);
    EXPECT_EQ(Centiohms("4,7 кОм"), 470'000);
    EXPECT_EQ(Centiohms("475 ГОм"), 47'500'000'000'000);
    EXPECT_EQ(Centiohms("47 кОм"), 4'700'000);
    // A lost comma must change the number: 470 hundredths against 4 700.
    EXPECT_NE(Centiohms("4,7 Ом"), Centiohms("47 Ом"));
    EXPECT_FALSE(Centiohms("4,7"));
    EXPECT_FALSE(Centiohms("4,,7 Ом"));
    // The unit here is in Latin letters, so no word in the unit table matches.
    EXPECT_FALSE(Centiohms("4,7 kOm"));
}

}  // namespace
}  // namespace colorcode
