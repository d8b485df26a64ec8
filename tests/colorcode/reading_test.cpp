// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace colorcode {
namespace {

using enum Colour;
// Shorthand for an empty optional. It stands both for an unpicked band and for an expected result
// that is absent, since nullopt converts to either.
constexpr auto none = std::nullopt;

// Fills the fifth place with none, because a reading keeps five places whatever its count.
// ReverseTest compares the whole array, so a stray fifth colour would make two equal four-band
// readings differ.
Reading Four(std::optional<Colour> a, std::optional<Colour> b, std::optional<Colour> m,
             std::optional<Colour> t) {
    return {BandCount::Four, {a, b, m, t, none}};
}
// Left to right: three digits, then the multiplier, then the tolerance. The multiplier thus sits
// one place further right than in Four.
Reading Five(std::optional<Colour> a, std::optional<Colour> b, std::optional<Colour> c,
             std::optional<Colour> m, std::optional<Colour> t) {
    return {BandCount::Five, {a, b, c, m, t}};
}

// With five bands the third digit shares the SecondDigit table, since zero is allowed there but
// not in the first digit. The roles are copied into vectors so that one comparison covers both
// their number and their order.
TEST(Reading, RolesByBandCount) {
    const auto four = BandRoles(BandCount::Four);
    EXPECT_EQ(std::vector<Table>(four.begin(), four.end()),
              (std::vector{Table::FirstDigit, Table::SecondDigit, Table::Multiplier,
                           Table::Tolerance}));
    const auto five = BandRoles(BandCount::Five);
    EXPECT_EQ(std::vector<Table>(five.begin(), five.end()),
              (std::vector{Table::FirstDigit, Table::SecondDigit, Table::SecondDigit,
                           Table::Multiplier, Table::Tolerance}));
}

// The value in ohms is significand × 10^exponent. Yellow, violet, red gives 47 and 2, so 4700 Ом,
// which the line writes as 4,7 кОм.
struct ValueCase {
    const char *name;
    Reading reading;
    // None means the reading has no value; the exponent is then not compared, and its 0 in the
    // table is a filler.
    std::optional<std::int64_t> significand;
    int exponent;
    // None exactly in the rows that have no significand: without a value there is no line, even
    // where a tolerance is picked.
    std::optional<std::string> line;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would dump the bytes of the case instead of its name.
void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.name; }

// The significand keeps trailing zeros, and the text shows them: 10 with exponent -2 is "0,10 Ом",
// and 470 with exponent 1 is "4,70 кОм", not "4,7 кОм". The silver and white multipliers cover
// both ends of the exponent, -2 and 9.
const ValueCase kValues[] = {
    {"FourYellowVioletRedGold", Four(Yellow, Violet, Red, Gold), 47, 2, "4,7 кОм ±5%"},
    {"FourNoTolerance", Four(Yellow, Violet, Red, none), 47, 2, "4,7 кОм"},
    {"FourSilverMultiplier", Four(Brown, Black, Silver, Gold), 10, -2, "0,10 Ом ±5%"},
    {"FourWhiteMultiplier", Four(White, White, White, Grey), 99, 9, "99 ГОм ±0,05%"},
    {"FiveThirdDigitBlack", Five(Yellow, Violet, Black, Brown, Brown), 470, 1, "4,70 кОм ±1%"},
    {"FiveLargest", Five(White, White, White, White, Grey), 999, 9, "999 ГОм ±0,05%"},
    {"FourNoMultiplier", Four(Yellow, Violet, none, Gold), none, 0, none},
    {"FourNoSecondDigit", Four(Yellow, none, Red, Gold), none, 0, none},
    {"FiveNoThirdDigit", Five(Yellow, Violet, none, Red, Gold), none, 0, none},
    // Colours no list of that role offers: no value.
    {"FourBlackFirstDigit", Four(Black, Violet, Red, Gold), none, 0, none},
    {"FiveGoldThirdDigit", Five(Red, Red, Gold, Red, Gold), none, 0, none},
};

class ValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, ExactValueAndReadingLine) {
    const ValueCase &c = GetParam();
    const auto value = ValueOf(c.reading);
    // Has to be an ASSERT: if one side had a value and the other had none, going on could
    // dereference an empty optional below.
    ASSERT_EQ(value.has_value(), c.significand.has_value());
    if (value) {
        EXPECT_EQ(value->significand, *c.significand);
        EXPECT_EQ(value->exponent, c.exponent);
    }
    // Outside the if on purpose: a reading without a value must give no line, and two empty
    // optionals compare equal.
    EXPECT_EQ(ReadingLine(c.reading), c.line);
}

// The case name becomes the last part of the test name, so it must be unique in its table and made
// of letters and digits, as GoogleTest requires. The other suites below do the same.
INSTANTIATE_TEST_SUITE_P(Readings, ValueTest, testing::ValuesIn(kValues),
                         [](const auto &info) { return std::string(info.param.name); });

// The reading line's value is the readout's own text, for every reading.
TEST(Reading, LineIsTheReadoutsText) {
    // Any of the twelve colours may be a multiplier, so the loop needs no exceptions.
    for (int m = 0; m < 12; ++m) {
        // The cast relies on the colours being numbered 0 to 11 in the order of their multiplier
        // codes. Reordering the enum would break the m + 1 below.
        const auto multiplier = static_cast<Colour>(m);
        // The code of colour m is m + 1: code 1 is × 10^-2 and code 12 is × 10^9. With four bands
        // the multiplier takes the third number and the fourth is an unused 0; the tolerance goes
        // in the first of the two texts.
        const Readout four = ComposeNominal(BandCount::Four, 2, 7, m + 1, 0, "±2%", "");
        // The readout holds its value and tolerance apart, so the tolerance is joined on here with
        // one space, as the reading line does it.
        EXPECT_EQ(ReadingLine(Four(Red, Violet, multiplier, Red)), *four.value + " ±2%");
        // With five bands the third number is a digit, here black's 0, and the multiplier code
        // moves to the fourth.
        const Readout five = ComposeNominal(BandCount::Five, 2, 7, 0, m + 1, "", "");
        // Without a tolerance band the line is the bare value, with no trailing space.
        EXPECT_EQ(ReadingLine(Five(Red, Violet, Black, multiplier, none)), *five.value);
    }
}

// After the bands of a reading without a tolerance band: the note alone, or
// after the value.
TEST(Reading, NoToleranceNote) {
    EXPECT_EQ(NoToleranceNote(), "без допуска");
    EXPECT_EQ(NoToleranceNote("120 Ом"), "120 Ом, без допуска");
}

// The readout of a reading: the value the readout shows and the picked
// tolerance, which shows even before the value does.
struct ReadoutCase {
    const char *name;
    Reading reading;
    // None until the digits and the multiplier are all there.
    std::optional<std::string> value;
    // Empty, not none, when no tolerance counts: the readout's tolerance is a plain string, unlike
    // its value.
    std::string tolerance;
};
void PrintTo(const ReadoutCase &c, std::ostream *os) { *os << c.name; }

// The last row builds its Reading directly, because Four would clear the fifth band that the row
// is about.
const ReadoutCase kReadouts[] = {
    {"Four", Four(Yellow, Violet, Red, Gold), "4,7 кОм", "±5%"},
    {"FourNoTolerance", Four(Yellow, Violet, Red, none), "4,7 кОм", ""},
    {"FourToleranceBeforeValue", Four(Yellow, none, Red, Brown), none, "±1%"},
    {"Five", Five(Yellow, Violet, Black, Brown, Brown), "4,70 кОм", "±1%"},
    {"FiveToleranceOnly", Five(none, none, none, none, Grey), none, "±0,05%"},
    {"FiveNoMultiplier", Five(Red, Red, Red, none, none), none, ""},
    // A fifth band does not count with four: its tolerance is not read.
    {"FourIgnoresFifth", {BandCount::Four, {Red, Red, Red, none, Grey}}, "2,2 кОм", ""},
};

class ReadoutTest : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutTest, ValueAndTolerance) {
    const ReadoutCase &c = GetParam();
    const Readout readout = ReadoutOf(c.reading);
    EXPECT_EQ(readout.value, c.value);
    EXPECT_EQ(readout.tolerance, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadoutTest, testing::ValuesIn(kReadouts),
                         [](const auto &info) { return std::string(info.param.name); });

struct RangeCase {
    const char *name;
    Reading reading;
    // None when either the value or the tolerance is missing, as there is then nothing to spread
    // or no spread to apply.
    std::optional<std::string> range;
};
void PrintTo(const RangeCase &c, std::ostream *os) { *os << c.name; }

// Both ends are exact and in the unit of the nominal value, even when an end falls below one of
// that unit: 1,0 кОм ±10% starts at 0,9 кОм, not 900 Ом. For 999 ГОм ±0,05% the spread is 999 ×
// 0,0005 = 0,4995, so the ends are 998,5005 and 999,4995; rounding to fewer than four decimals
// would fail this row.
const RangeCase kRanges[] = {
    {"FourPoint7kFivePercent", Four(Yellow, Violet, Red, Gold), "от 4,465 до 4,935 кОм"},
    {"OneKTenPercent", Four(Brown, Black, Red, Silver), "от 0,9 до 1,1 кОм"},
    {"Smallest", Four(Brown, Black, Silver, Gold), "от 0,095 до 0,105 Ом"},
    {"SmallestTenPercent", Four(Brown, Black, Silver, Silver), "от 0,09 до 0,11 Ом"},
    {"FourLargest", Four(White, White, White, Red), "от 97,02 до 100,98 ГОм"},
    {"FiveLargest", Five(White, White, White, White, Grey), "от 998,5005 до 999,4995 ГОм"},
    {"FiveOneKPoint05", Five(Brown, Black, Black, Brown, Grey), "от 0,9995 до 1,0005 кОм"},
    {"FiveBluePoint2", Five(Yellow, Violet, Black, Brown, Blue), "от 4,6906 до 4,7094 кОм"},
    {"FiveVioletPoint1", Five(Brown, Black, Black, Black, Violet), "от 99,9 до 100,1 Ом"},
    {"FiveGreenHalf", Five(Red, Red, Black, Orange, Green), "от 218,9 до 221,1 кОм"},
    {"TrailingZerosGo", Four(Brown, Black, Orange, Brown), "от 9,9 до 10,1 кОм"},
    {"MegaOhms", Four(Brown, Green, Green, Red), "от 1,47 до 1,53 МОм"},
    // Whole-number ends keep no decimal comma.
    {"WholeOhms", Four(Brown, Black, Black, Silver), "от 9 до 11 Ом"},
    {"WholeHundredOhms", Four(Brown, Black, Brown, Gold), "от 95 до 105 Ом"},
    {"WholeKiloOhms", Four(Brown, Black, Orange, Silver), "от 9 до 11 кОм"},
    {"FiveWholeOhms", Five(Brown, Black, Black, Black, Brown), "от 99 до 101 Ом"},
    {"OneWholeEnd", Four(Red, Black, Black, Gold), "от 19 до 21 Ом"},
    {"WholeAndFraction", Four(Brown, Green, Black, Silver), "от 13,5 до 16,5 Ом"},
    {"NoTolerance", Four(Brown, Black, Red, none), none},
    {"NoValue", Four(Brown, none, Red, Gold), none},
};

class RangeTest : public testing::TestWithParam<RangeCase> {};

// The optional is compared whole, so the rows with no range check that none comes back rather than
// an empty string.
TEST_P(RangeTest, ExactRangeInTheReadoutsUnit) {
    EXPECT_EQ(RangeText(GetParam().reading), GetParam().range);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest, testing::ValuesIn(kRanges),
                         [](const auto &info) { return std::string(info.param.name); });

struct ReverseCase {
    const char *name;
    Reading reading;
    // None when the reversed colours do not all fit the roles of their new places, or when a band
    // is not picked.
    std::optional<Reading> reversed;
};
void PrintTo(const ReverseCase &c, std::ostream *os) { *os << c.name; }

// The roles stay in place while the colours turn round, so the old first band must now serve as a
// tolerance and the old last one as a first digit. Brown, black, red, brown (1,0 кОм ±1%) becomes
// brown, red, black, brown (12 Ом ±1%). Orange, orange, black, red fails since orange has no
// tolerance, and a last black fails since no value starts with 0.
const ReverseCase kReversals[] = {
    {"FourValid", Four(Brown, Black, Red, Brown), Four(Brown, Red, Black, Brown)},
    {"FiveValid", Five(Brown, Red, Black, Black, Brown), Five(Brown, Black, Black, Red, Brown)},
    {"FourGoldCannotBeADigit", Four(Yellow, Violet, Red, Gold), none},
    {"FiveSilverCannotBeADigit", Five(Brown, Black, Black, Red, Silver), none},
    {"BlackCannotBeTheFirstDigit", Five(Brown, Red, Black, Black, Black), none},
    {"FourOrangeCannotBeATolerance", Four(Orange, Orange, Black, Red), none},
    {"FiveOrangeCannotBeATolerance", Five(Orange, Black, Black, Brown, Brown), none},
    {"FourYellowCannotBeATolerance", Four(Yellow, Violet, Brown, Brown), none},
    {"AnUnpickedBand", Four(Brown, Black, Red, none), none},
};

class ReverseTest : public testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseTest, FromTheOtherEnd) {
    const auto reversed = Reversed(GetParam().reading);
    // Stops here on a mismatch, so the expected reading is dereferenced below only when it exists.
    ASSERT_EQ(reversed.has_value(), GetParam().reversed.has_value());
    if (reversed) {
        EXPECT_EQ(reversed->count, GetParam().reversed->count);
        // Compares all five places, so a four-band reversal must also leave the fifth empty and
        // not move it to the front.
        EXPECT_EQ(reversed->bands, GetParam().reversed->bands);
    }
}

INSTANTIATE_TEST_SUITE_P(Reversals, ReverseTest, testing::ValuesIn(kReversals),
                         [](const auto &info) { return std::string(info.param.name); });

struct CheckCase {
    const char *name;
    Reading reading;
    // The whole text, lines joined by \n with none at the end; none while a digit or the
    // multiplier is missing.
    std::optional<std::string> text;
};
void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

// Must stay above kChecks: both are built at start-up in the order they are written, and the table
// copies this string into its rows. It is a std::string so that + can join it to the literals.
const std::string kNonStandard =
    "Нестандартный номинал: его нет ни в одном ряду E6–E192. Проверьте цвета полос.";

// The order of lines is fixed: reading, range, series, the note on the tolerance's usual series,
// the other end, then at most three suggestions, each changing one band. For 1,7 кОм ±2% the first
// band may be red (27) and the second blue (16) or grey (18), which fills the three. Black for the
// first band is passed over, as it cannot be a first digit. From the other end the bands are red,
// red, violet, brown: 22 × 10^7, so 220 МОм ±1%.
const CheckCase kChecks[] = {
    {"StandardWithTolerance", Four(Yellow, Violet, Red, Gold),
     "4,7 кОм ±5%\nот 4,465 до 4,935 кОм\nСтандартный номинал: ряд E6"},
    {"StandardWithoutTolerance", Four(Red, Violet, Orange, none),
     "27 кОм\nЕсли полосы допуска нет: ±20%, от 21,6 до 32,4 кОм\nСтандартный номинал: ряд E12"},
    {"FiveBandE192", Five(Brown, Red, Orange, Black, Brown),
     "123 Ом ±1%\nот 121,77 до 124,23 Ом\nСтандартный номинал: ряд E192\n"
     "Для допуска ±1% обычны ряды E96 и E24, а в них такого номинала нет.\n"
     "Может быть: 113 Ом ±1% — вторая полоса «Коричневый», а не «Красный»\n"
     "Может быть: 133 Ом ±1% — вторая полоса «Оранжевый», а не «Красный»\n"
     "Может быть: 124 Ом ±1% — третья полоса «Желтый», а не «Оранжевый»"},
    // Non-standard, and standard from the other end: the hint.
    {"FourHint", Four(Brown, Violet, Brown, Red),
     "170 Ом ±2%\nот 166,6 до 173,4 Ом\n" + kNonStandard +
         "\nС другого конца: 210 МОм ±1% (ряд E96)"
         "\nМожет быть: 270 Ом ±2% — первая полоса «Красный», а не «Коричневый»"
         "\nМожет быть: 160 Ом ±2% — вторая полоса «Голубой», а не «Фиолетовый»"
         "\nМожет быть: 180 Ом ±2% — вторая полоса «Серый», а не «Фиолетовый»"},
    {"FiveHint", Five(Brown, Black, Orange, Red, Brown),
     "10,3 кОм ±1%\nот 10,197 до 10,403 кОм\n" + kNonStandard +
         "\nС другого конца: 123 Ом ±1% (ряд E192)"
         "\nМожет быть: 11,3 кОм ±1% — вторая полоса «Коричневый», а не «Черный»"
         "\nМожет быть: 10,2 кОм ±1% — третья полоса «Красный», а не «Оранжевый»"},
    // Non-standard, and no hint: the other end is no valid reading, or no
    // standard one.
    {"FourOtherEndInvalid", Four(Brown, Violet, Brown, Gold),
     "170 Ом ±5%\nот 161,5 до 178,5 Ом\n" + kNonStandard +
         "\nМожет быть: 270 Ом ±5% — первая полоса «Красный», а не «Коричневый»"
         "\nМожет быть: 160 Ом ±5% — вторая полоса «Голубой», а не «Фиолетовый»"
         "\nМожет быть: 180 Ом ±5% — вторая полоса «Серый», а не «Фиолетовый»"},
    {"FiveOtherEndNonStandard", Five(Brown, Black, Orange, Black, Brown),
     "103 Ом ±1%\nот 101,97 до 104,03 Ом\n" + kNonStandard +
         "\nМожет быть: 113 Ом ±1% — вторая полоса «Коричневый», а не «Черный»"
         "\nМожет быть: 102 Ом ±1% — третья полоса «Красный», а не «Оранжевый»"},
    {"NoToleranceNoOtherEnd", Four(Brown, Violet, Brown, none),
     "170 Ом\nЕсли полосы допуска нет: ±20%, от 136 до 204 Ом\n" + kNonStandard +
         "\nМожет быть: 270 Ом — первая полоса «Красный», а не «Коричневый»"
         "\nМожет быть: 160 Ом — вторая полоса «Голубой», а не «Фиолетовый»"
         "\nМожет быть: 180 Ом — вторая полоса «Серый», а не «Фиолетовый»"},
    // What the bands probably are, and the series that goes with the
    // tolerance: the cases as a user meets them.
    {"LikelyMisreadTwoSeven", Four(Brown, Violet, Red, Red),
     "1,7 кОм ±2%\nот 1,666 до 1,734 кОм\n" + kNonStandard +
         "\nС другого конца: 220 МОм ±1% (ряд E6)"
         "\nМожет быть: 2,7 кОм ±2% — первая полоса «Красный», а не «Коричневый»"
         "\nМожет быть: 1,6 кОм ±2% — вторая полоса «Голубой», а не «Фиолетовый»"
         "\nМожет быть: 1,8 кОм ±2% — вторая полоса «Серый», а не «Фиолетовый»"},
    {"OnlyTwoLikely", Four(Red, Orange, Brown, Silver),
     "230 Ом ±10%\nот 207 до 253 Ом\n" + kNonStandard +
         "\nМожет быть: 330 Ом ±10% — первая полоса «Оранжевый», а не «Красный»"
         "\nМожет быть: 220 Ом ±10% — вторая полоса «Красный», а не «Оранжевый»"},
    {"StandardButNotForItsTolerance", Four(Brown, Yellow, Red, Gold),
     "1,4 кОм ±5%\nот 1,33 до 1,47 кОм\nСтандартный номинал: ряд E48\n"
     "Для допуска ±5% обычен ряд E24, а в нём такого номинала нет."
     "\nМожет быть: 2,4 кОм ±5% — первая полоса «Красный», а не «Коричневый»"
     "\nМожет быть: 1,3 кОм ±5% — вторая полоса «Оранжевый», а не «Желтый»"
     "\nМожет быть: 1,4 кОм ±1% — четвёртая полоса «Коричневый», а не «Золотистый»"},
    {"NoToleranceBand", Four(Yellow, Violet, Red, none),
     "4,7 кОм\nЕсли полосы допуска нет: ±20%, от 3,76 до 5,64 кОм\nСтандартный номинал: ряд E6"},
    {"FiveNoToleranceHasNoTwentyPercentLine", Five(Yellow, Violet, Black, Brown, none),
     "4,70 кОм\nСтандартный номинал: ряд E6"},
    // A standard reading whose other end is made too: that one named, and
    // which is likelier; whose other end is not made: no hint.
    {"StandardAndTheOtherEndToo", Four(Brown, Black, Red, Brown),
     "1,0 кОм ±1%\nот 0,99 до 1,01 кОм\nСтандартный номинал: ряд E6"
     "\nС другого конца: 12 Ом ±1% (ряд E12)"
     "\nОба конца дают выпускаемый номинал."
     "\nВероятнее 1,0 кОм ±1%: у допуска ±1% свой ряд E96, а 12 Ом в нём нет."
     "\nПолоса допуска обычно стоит поодаль от других: если так, она последняя."},
    {"StandardTheOtherEndNot", Five(Brown, Black, Black, Black, Green),
     "100 Ом ±0,5%\nот 99,5 до 100,5 Ом\nСтандартный номинал: ряд E6"},
    // Until the value bands are picked there is no check.
    {"NoMultiplier", Four(Yellow, Violet, none, Gold), none},
    {"FiveNoThirdDigit", Five(Yellow, Violet, none, Brown, Brown), none},
};

class CoreCheckTest : public testing::TestWithParam<CheckCase> {};

// Exact equality, so an extra, missing or reordered line fails as much as a wrong number does.
TEST_P(CoreCheckTest, Text) { EXPECT_EQ(CheckText(GetParam().reading), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Checks, CoreCheckTest, testing::ValuesIn(kChecks),
                         [](const auto &info) { return std::string(info.param.name); });

// Over every reading the lists can make: a check exactly when the value bands
// are there, its first line the reading; the hint for every non-standard
// value whose other end is a standard reading, and otherwise only for a
// standard value unusual for its tolerance whose other end is standard, or
// where both ends are made (reading_second_test.cpp and
// reading_otherend_test.cpp state exactly when).
TEST(CoreCheck, OverEveryReading) {
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        // One index per band into the list for its role, turned like an odometer; all zeros is the
        // first reading.
        std::vector<std::size_t> at(roles.size(), 0);
        int readings = 0;
        for (;;) {
            // The bands start empty, so with four bands the fifth stays unpicked.
            Reading reading{count, {}};
            for (std::size_t band = 0; band < roles.size(); ++band)
                reading.bands[band] = Entries(roles[band])[at[band]];
            // All the bands come from the lists, the tolerance included, so a missing text is a
            // failure. Readings without a tolerance are not visited here.
            const auto text = CheckText(reading);
            ASSERT_TRUE(text);
            // The first line ends at the first \n; were there none, find would give npos and
            // substr the whole text. EXPECT lets the loop go on to the remaining readings.
            EXPECT_EQ(text->substr(0, text->find('\n')), *ReadingLine(reading));
            // Dereferencing the value is sound because the lists offer only colours that fit their
            // role. Having a smallest series is what standard means here.
            const bool standard = SmallestSeries(*ValueOf(reading)).has_value();
            // None when the reversed bands do not fit their roles; the && on the next line then
            // keeps it from being dereferenced.
            const auto other = Reversed(reading);
            const bool otherStandard = other && SmallestSeries(*ValueOf(*other)).has_value();
            const bool hint = text->find("С другого конца") != std::string::npos;
            // One direction: a non-standard value with a standard other end must carry the hint.
            // The opposite direction is checked separately below, as a hint may also appear for a
            // standard value.
            if (!standard && otherStandard) {
                EXPECT_TRUE(hint) << *text;
            }
            if (hint) {
                // The series named in the hint is that of the other end, so a hint without one
                // would have nothing to name.
                EXPECT_TRUE(otherStandard) << *text;
                // For a standard value the text must also hold one of two reasons: the value is
                // not in the usual series of its tolerance, or both ends are made values.
                EXPECT_TRUE(!standard || text->find("\nДля допуска ") != std::string::npos ||
                            text->find("\nОба конца дают выпускаемый номинал.") != std::string::npos)
                    << *text;
            }
            ++readings;
            // Adds one to the first band and carries to the right. With 9 first digits, indices 8,
            // 0, 0, 0 become 9, which equals the list's size, so the first resets to 0 and the
            // second goes to 1.
            std::size_t band = 0;
            while (band < roles.size() && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            // The carry ran past the last band, so all indices are back at 0 and each combination
            // has been seen once.
            if (band == roles.size()) break;
        }
        // Guards against a list that lost or gained an entry, which the loop alone would not
        // notice. Nine first digits (no zero), ten for each further digit, twelve multipliers and
        // eight tolerances make 8640 readings with four bands and 86400 with five.
        EXPECT_EQ(readings, count == BandCount::Four ? 9 * 10 * 12 * 8 : 9 * 10 * 10 * 12 * 8);
    }
}

}  // namespace
}  // namespace colorcode
