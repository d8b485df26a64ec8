// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of chip resistors, and the forms shops and parts lists write, by
// tables of cases: the bands, the line that explains a code, the refusals.
#include "smdcode.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "valueentry.h"
#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;
using enum Colour;

// Checks how ReadEntry turns typed text into resistor bands or into a refusal, under both
// markings. Each test walks a table, asserts which alternative the result holds and only then
// looks inside: an Entry for its bands and its explanation or power flag, a Refusal for its
// reason. Refusal tables share ExpectRefusals, while accepted texts are checked in loops of their
// own. The marking alone can change the outcome: "4702" is 47 кОм as a chip code but has too many
// digits as a value.
struct CodeCase {
    std::string_view text;
    Reading bands;
    std::string_view explanation;
};

// A text refused, and its reason word for word.
struct RefusalCase {
    std::string_view text;
    // An owned string, so a reason built on the spot, as by TwoValues("R1", "10k"), lives as long
    // as its table.
    std::string reason;
};

// Reads each text with four bands shown. A row that is not refused ends this function and skips
// the rows after it, but the calling test goes on, because ASSERT macros return only from the
// function they stand in.
void ExpectRefusals(std::span<const RefusalCase> cases, Marking marking) {
    for (const RefusalCase &c : cases) {
        const auto read = ReadEntry(c.text, BandCount::Four, marking);
        // Must precede the std::get below, which throws if the result holds something else.
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << c.text;
        EXPECT_EQ(std::get<Refusal>(read).reason, c.reason) << c.text;
    }
}

TEST(SmdCode, ReadsEveryFormAndSaysWhatItMeans) {
    // In an all-digit code the last digit is the power of ten: 472 is 47 × 10², 4702 is 470 × 10².
    // The band count follows the value, not the length of the code: 47 000 needs two digits and
    // gets four bands, 47 500 needs three and gets five. The explanation still keeps the code's
    // precision, hence "47,0 кОм". In an EIA-96 code the two digits stand for a three-digit number
    // and the letter for a multiplier: 68X is 499 × 0,1. A typed tolerance replaces the ±1% in the
    // bands and removes it from the explanation.
    const CodeCase cases[] = {
        {"472", Four(Yellow, Violet, Red), "Код 472: 47 × 10² = 4,7 кОм"},
        {"100", Four(Brown, Black, Black), "Код 100: 10 × 10⁰ = 10 Ом"},
        {"101", Four(Brown, Black, Brown), "Код 101: 10 × 10¹ = 100 Ом"},
        {"479", Four(Yellow, Violet, White), "Код 479: 47 × 10⁹ = 47 ГОм"},
        {"4R7", Four(Yellow, Violet, Gold), "Код 4R7: 4,7 Ом"},
        {"R47", Four(Yellow, Violet, Silver), "Код R47: 0,47 Ом"},
        {"47R", Four(Yellow, Violet, Black), "Код 47R: 47 Ом"},
        {"4r7", Four(Yellow, Violet, Gold), "Код 4r7: 4,7 Ом"},
        {"4702", Four(Yellow, Violet, Orange), "Код 4702: 470 × 10² = 47,0 кОм"},
        {"4752", Five(Yellow, Violet, Green, Red), "Код 4752: 475 × 10² = 47,5 кОм"},
        {"1001", Four(Brown, Black, Red), "Код 1001: 100 × 10¹ = 1,00 кОм"},
        {"1R00", Four(Brown, Black, Gold), "Код 1R00: 1,00 Ом"},
        {"0R10", Four(Brown, Black, Silver), "Код 0R10: 0,10 Ом"},
        {"4R75", Five(Yellow, Violet, Green, Silver), "Код 4R75: 4,75 Ом"},
        // EIA-96: a ±1% part unless a tolerance is typed.
        {"01C", Four(Brown, Black, Orange, Brown), "Код EIA-96 01C: 100 × 100 = 10,0 кОм ±1%"},
        {"68X", Five(Yellow, White, White, Gold, Brown), "Код EIA-96 68X: 499 × 0,1 = 49,9 Ом ±1%"},
        {"96F", Five(White, Violet, Blue, Green, Brown),
         "Код EIA-96 96F: 976 × 100 000 = 97,6 МОм ±1%"},
        {"01Z", Four(Brown, Black, Silver, Brown), "Код EIA-96 01Z: 100 × 0,001 = 0,10 Ом ±1%"},
        {"02Y", Five(Brown, Black, Red, Silver, Brown), "Код EIA-96 02Y: 102 × 0,01 = 1,02 Ом ±1%"},
        {"02S", Five(Brown, Black, Red, Gold, Brown), "Код EIA-96 02S: 102 × 0,1 = 10,2 Ом ±1%"},
        {"02A", Five(Brown, Black, Red, Black, Brown), "Код EIA-96 02A: 102 × 1 = 102 Ом ±1%"},
        {"02H", Five(Brown, Black, Red, Brown, Brown), "Код EIA-96 02H: 102 × 10 = 1,02 кОм ±1%"},
        {"02D", Five(Brown, Black, Red, Orange, Brown), "Код EIA-96 02D: 102 × 1 000 = 102 кОм ±1%"},
        {"02E", Five(Brown, Black, Red, Yellow, Brown),
         "Код EIA-96 02E: 102 × 10 000 = 1,02 МОм ±1%"},
        {"02b", Five(Brown, Black, Red, Brown, Brown), "Код EIA-96 02b: 102 × 10 = 1,02 кОм ±1%"},
        // С, Х, А, В, Е, Н typed on a Russian layout.
        {"01С", Four(Brown, Black, Orange, Brown), "Код EIA-96 01С: 100 × 100 = 10,0 кОм ±1%"},
        {"68Х", Five(Yellow, White, White, Gold, Brown), "Код EIA-96 68Х: 499 × 0,1 = 49,9 Ом ±1%"},
        // A tolerance typed after the code; spaces around; a power rating.
        {"01C 5%", Four(Brown, Black, Orange, Gold), "Код EIA-96 01C: 100 × 100 = 10,0 кОм"},
        {"472 ±1%", Four(Yellow, Violet, Red, Brown), "Код 472: 47 × 10² = 4,7 кОм"},
        {"472J", Four(Yellow, Violet, Red, Gold), "Код 472: 47 × 10² = 4,7 кОм"},
        {" 103\n", Four(Brown, Black, Orange), "Код 103: 10 × 10³ = 10 кОм"},
        {"103 0,125 Вт", Four(Brown, Black, Orange), "Код 103: 10 × 10³ = 10 кОм"},
    };
    for (const CodeCase &c : cases) {
        const auto read = ReadEntry(c.text, BandCount::Four, Marking::SmdCode);
        // The message is evaluated only when the assertion fails, so std::get<Refusal> is not
        // reached for a row that holds an Entry.
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << c.text << ": " << std::get<Refusal>(read).reason;
        const Entry &entry = std::get<Entry>(read);
        EXPECT_EQ(Describe(entry.reading), Describe(c.bands)) << c.text;
        // The code is quoted as typed, so "4r7" keeps its small letter, but without the spaces,
        // tolerance or power around it: "472J" is explained as 472.
        EXPECT_EQ(entry.code, std::string(c.explanation)) << c.text;
    }
    // A code's value gets the bands the same value typed gets: in five bands
    // where five are shown.
    const auto five = ReadEntry("472", BandCount::Five, Marking::SmdCode);
    // The same 4 700 ohms written with three digits: 470 × 10, so the third band is black and the
    // multiplier drops from red to brown.
    EXPECT_EQ(Describe(std::get<Entry>(five).reading), Describe(Five(Yellow, Violet, Black, Brown)));
}

TEST(SmdCode, RefusesWithTheCause) {
    // Together with 01 and 96 in the accepted table, 00 and 97 fix both ends of the EIA-96 range.
    // 02Z is 102 × 0,001 = 0,102 ohm, which needs three digits below one ohm, while 01Z passes
    // because 0,10 needs only two. A lone "0" or "00" is reported as zero, although another
    // two-digit text such as "47" is not a code. For "4,7 кОм" the reason quotes just the first
    // piece, "4,7".
    const RefusalCase cases[] = {
        {"", kEmptyCode},
        {"  ", kEmptyCode},
        {"00C", kEia96Range},
        {"97A", kEia96Range},
        {"99F", kEia96Range},
        {"01Q", UnknownLetter("Q")},
        {"01G", UnknownLetter("G")},
        {"01Ж", UnknownLetter("Ж")},
        // The value refused as the same value typed would be.
        {"02Z", kThreeDigitsBelowOne},
        {"R01", kTooSmall},
        {"0R01", kTooSmall},
        {"0", kZero},
        {"00", kZero},
        {"000", kZero},
        {"0000", kZero},
        {"472 20%", kTwenty},
        {"01C 3%", kNoSuchTolerance},
        // Not a code.
        {"47", UnreadableCode("47")},
        {"47000", UnreadableCode("47000")},
        {"4,7 кОм", UnreadableCode("4,7")},
        {"4k7", UnreadableCode("4k7")},
        {"-472", UnreadableCode("-472")},
        {"4R7R", UnreadableCode("4R7R")},
        {"472x", UnreadableCode("472x")},
        {"472 103", TwoValues("472", "103")},
        {"01C 4R7", TwoValues("01C", "4R7")},
    };
    ExpectRefusals(cases, Marking::SmdCode);
}

// Unchecked, a text that can only be an EIA-96 code says so; three or four
// digits are a value, as ever, and so are the forms where a letter means
// something else (47R ohms, 10F farads).
TEST(SmdCode, UncheckedTheBoxIsNamedOnlyForWhatCanOnlyBeACode) {
    // The hint is given only where the code itself could be read: 00C is out of range and Q is no
    // multiplier letter, so both are plainly unreadable. 96F is a valid code too, but here its F
    // makes it something other than a resistance.
    const RefusalCase refused[] = {
        {"01C", LooksLikeEia96("10,0 кОм ±1%")},
        {"68X", LooksLikeEia96("49,9 Ом ±1%")},
        {" 96F ", kNotResistance},
        {"01c 5%", LooksLikeEia96("10,0 кОм ±1%")},
        {"10H", kNotResistance},
        {"00C", Unreadable("00C")},
        {"01Q", Unreadable("01Q")},
    };
    ExpectRefusals(refused, Marking::Value);
    // "472" is now 472 ohms, not 4,7 кОм. Its three digits need five bands even though four were
    // asked for.
    for (const auto &[text, bands] : {std::pair{"472", Five(Yellow, Violet, Red, Black)},
                                      std::pair{"4700", Four(Yellow, Violet, Red)},
                                      std::pair{"47R", Four(Yellow, Violet, Black)}}) {
        const auto read = ReadEntry(text, BandCount::Four, Marking::Value);
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << text;
        EXPECT_EQ(Describe(std::get<Entry>(read).reading), Describe(bands)) << text;
        // A plain value must carry no code explanation, even when its text, such as "472", would
        // also be a valid chip code.
        EXPECT_FALSE(std::get<Entry>(read).code) << text;
    }
}

// The forms of shops and parts lists: the bands, and whether a power rating
// was read.
TEST(ShopForms, ReadWithThePowerLeftAside) {
    // The flag records only that a rating was read, not how large it was, and the rating must
    // leave the bands alone: every "4k7" row with a power expects the same three colours. Exponent
    // forms are reduced to digits and multiplier, so 1e3 is 10 × 10² and 2.2e-1 is 22 × 0,01. The
    // row "47e−1" uses the typographic minus sign, not the hyphen.
    const struct {
        std::string_view text;
        Reading bands;
        bool power;
    } cases[] = {
        {"4.7R", Four(Yellow, Violet, Gold), false},
        {"4,7R", Four(Yellow, Violet, Gold), false},
        {"4,7 r", Four(Yellow, Violet, Gold), false},
        {"100R", Four(Brown, Black, Brown), false},
        {"0.1R", Four(Brown, Black, Silver), false},
        {"0,22R", Four(Red, Red, Silver), false},
        {"4.7RJ", Four(Yellow, Violet, Gold, Gold), false},
        {"330 ohm", Four(Orange, Orange, Brown), false},
        {"330 Ohms", Four(Orange, Orange, Brown), false},
        {"2.2 kOhm", Four(Red, Red, Red), false},
        {"2,2kohms", Four(Red, Red, Red), false},
        {"1 MOhm", Four(Brown, Black, Green), false},
        {"1e3", Four(Brown, Black, Red), false},
        {"4.7e3", Four(Yellow, Violet, Red), false},
        {"4,7E3", Four(Yellow, Violet, Red), false},
        {"1E6", Four(Brown, Black, Green), false},
        {"2.2e-1", Four(Red, Red, Silver), false},
        {"4,7e+3 Ом", Four(Yellow, Violet, Red), false},
        {"47e−1", Four(Yellow, Violet, Gold), false},
        {"4k7 0.25W", Four(Yellow, Violet, Red), true},
        {"4k7 0,25 Вт", Four(Yellow, Violet, Red), true},
        {"4k7 0,25 вт", Four(Yellow, Violet, Red), true},
        {"4k7 1/4W", Four(Yellow, Violet, Red), true},
        {"4k7 1/4 W", Four(Yellow, Violet, Red), true},
        {"4k7 250mW", Four(Yellow, Violet, Red), true},
        {"4k7 250 мВт", Four(Yellow, Violet, Red), true},
        {"4k7 2W", Four(Yellow, Violet, Red), true},
        {"4k7 0.6 w", Four(Yellow, Violet, Red), true},
        {"100K 1% 0.25W", Four(Brown, Black, Yellow, Brown), true},
        {"100K 0.25W 1%", Four(Brown, Black, Yellow, Brown), true},
        {"100KF 0.25W", Four(Brown, Black, Yellow, Brown), true},
        {"0.25W 4k7", Four(Yellow, Violet, Red), true},  // the value anywhere
        {"4K7W", Four(Yellow, Violet, Red, Grey), false},  // W right after the unit: ±0,05%
    };
    for (const auto &c : cases) {
        const auto read = ReadEntry(c.text, BandCount::Four, Marking::Value);
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << c.text << ": " << std::get<Refusal>(read).reason;
        EXPECT_EQ(Describe(std::get<Entry>(read).reading), Describe(c.bands)) << c.text;
        // Checked in both directions, so a tolerance letter taken for a power, as in "4K7W", fails
        // as surely as a rating that was missed.
        EXPECT_EQ(std::get<Entry>(read).power, c.power) << c.text;
    }
}

TEST(ShopForms, RefusedWithTheCause) {
    // R1 and R5 are read as values, not as part labels, so a second value after them is one too
    // many. A rating between two values does not hide the clash, and a second rating or tolerance
    // is itself the unreadable piece. 1e99999 must come back as too large, however far the
    // exponent runs. The last row shows that a long text is quoted by its first 24 letters and an
    // ellipsis.
    const RefusalCase cases[] = {
        {"R1\t10k", TwoValues("R1", "10k")},
        {"R5 4k7", TwoValues("R5", "4k7")},
        {"10k 4k7", TwoValues("10k", "4k7")},
        {"10 кОм 5% 4,7 кОм", TwoValues("10 кОм", "4,7 кОм")},
        {"10k 0.25W 4k7", TwoValues("10k", "4k7")},
        {"10k 4m7", kMilli},  // the second refused for what it is
        {"4k7 0.25X", Unreadable("0.25X")},
        {"4.7R5", Unreadable("4.7R5")},
        {"4k7 0.25W 0.5W", Unreadable("0.5W")},
        {"4k7 5% 1%", Unreadable("1%")},
        {"4702", kTooManyDigits},  // a value, as ever, unchecked
        {"1e-3", kTooSmall},
        {"1e12", kTooLarge},
        {"1e99999", kTooLarge},
        {"4m7W", kMilli},
        {"4,7e", Unreadable("4,7e")},
        {"abcdefghijklmnopqrstuvwxyz", Unreadable("abcdefghijklmnopqrstuvwx…")},
    };
    ExpectRefusals(cases, Marking::Value);
}

}  // namespace
}  // namespace colorcode
