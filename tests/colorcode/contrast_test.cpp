// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <gtest/gtest.h>

namespace colorcode {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};
constexpr Rgb kDarkWindow{0x32, 0x32, 0x32}, kLightWindow{0xEF, 0xEF, 0xEF};

// WCAG 2's figures: black on white 21:1, pure blue on white 8,59:1.
TEST(Contrast, TheStandardsFigures) {
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kBlue, kWhite), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(kBlue, kBlue), 1.0, 1e-9);
    // The fault: the readout's blue on Adwaita's dark window.
    EXPECT_LT(ContrastRatio(kBlue, kDarkWindow), 1.6);
}

TEST(Contrast, DarkIsABackgroundDarkerThanItsText) {
    EXPECT_TRUE(IsDark(kDarkWindow, kWhite));
    EXPECT_FALSE(IsDark(kLightWindow, kBlack));
}

struct ReadableCase {
    const char *name;
    Rgb colour, background;
    double ratio;
};
void PrintTo(const ReadableCase &c, std::ostream *os) { *os << c.name; }

const ReadableCase kReadable[] = {
    {"BlueOnDark", kBlue, kDarkWindow, 4.5},
    {"BlackOnDark", kBlack, kDarkWindow, 3.0},
    {"BlueOnBlack", kBlue, kBlack, 4.5},
    {"YellowOnLight", {255, 255, 0}, kLightWindow, 4.5},
    {"GreyOnGrey", {0x80, 0x80, 0x80}, {0x78, 0x78, 0x78}, 4.5},
};

class ReadableTest : public testing::TestWithParam<ReadableCase> {};

// Enough contrast, by the least step: one step less would not do.
TEST_P(ReadableTest, EnoughAndNoMore) {
    const ReadableCase &c = GetParam();
    const Rgb readable = Readable(c.colour, c.background, c.ratio);
    EXPECT_GE(ContrastRatio(readable, c.background), c.ratio);
    // One step back (each channel a 255th nearer the colour) falls short.
    const auto back = [&](std::uint8_t now, std::uint8_t from) {
        return static_cast<std::uint8_t>(now == from ? now : now > from ? now - 1 : now + 1);
    };
    if (!(readable == c.colour)) {
        const Rgb less{back(readable.red, c.colour.red), back(readable.green, c.colour.green),
                       back(readable.blue, c.colour.blue)};
        EXPECT_LT(ContrastRatio(less, c.background), c.ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadableTest, testing::ValuesIn(kReadable),
                         [](const auto &info) { return std::string(info.param.name); });

// A colour that already reads is left exactly as it is: the light palette's
// pixels do not change.
TEST(Contrast, AColourThatReadsIsKept) {
    EXPECT_EQ(Readable(kBlue, kLightWindow, 4.5), kBlue);
    EXPECT_EQ(Readable(kBlack, kLightWindow, 3.0), kBlack);
}

}  // namespace
}  // namespace colorcode
