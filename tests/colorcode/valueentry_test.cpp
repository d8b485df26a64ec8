// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value reader by tables of cases: what it reads, what it refuses and why.
#include "valueentry.h"

#include <gtest/gtest.h>

#include <string>

#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;
using enum Colour;

struct EntryCase {
    std::string_view text;
    BandCount shown;
    Reading bands;
};
void PrintTo(const EntryCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

constexpr BandCount F4 = BandCount::Four, F5 = BandCount::Five;

const EntryCase kEntries[] = {
    // Numbers with every unit form, comma and point, either case.
    {"4,7 кОм", F4, Four(Yellow, Violet, Red)},
    {"4.7 кОм", F4, Four(Yellow, Violet, Red)},
    // A comma before three digits is decimal in the Russian forms, as ever;
    // ohms in English, and a point, read as such.
    {"1,000 Ом", F4, Four(Brown, Black, Gold)},
    {"4,700 кОм", F4, Four(Yellow, Violet, Red)},
    {"4,700 кОм ±5%", F4, Four(Yellow, Violet, Red, Gold)},
    {"1,000", F4, Four(Brown, Black, Gold)},
    {"1.000 Ohm", F4, Four(Brown, Black, Gold)},
    {"330 ohms", F4, Four(Orange, Orange, Brown)},
    {"330 OHMS", F4, Four(Orange, Orange, Brown)},
    {"0,470 Ohm", F4, Four(Yellow, Violet, Silver)},
    {"4,7кОм", F4, Four(Yellow, Violet, Red)},
    {"4,7 КОМ", F4, Four(Yellow, Violet, Red)},
    {"4,7 k", F4, Four(Yellow, Violet, Red)},
    {"4,7K", F4, Four(Yellow, Violet, Red)},
    {"4.7 kOhm", F4, Four(Yellow, Violet, Red)},
    {"4,7 kΩ", F4, Four(Yellow, Violet, Red)},
    {"4,7 к Ом", F4, Four(Yellow, Violet, Red)},
    {"470", F4, Four(Yellow, Violet, Brown)},
    {"470 Ом", F4, Four(Yellow, Violet, Brown)},
    {"470 ом", F4, Four(Yellow, Violet, Brown)},
    {"470 Ohm", F4, Four(Yellow, Violet, Brown)},
    {"470 OHM", F4, Four(Yellow, Violet, Brown)},
    {"470Ω", F4, Four(Yellow, Violet, Brown)},
    {"  470  ", F4, Four(Yellow, Violet, Brown)},
    {"0,47", F4, Four(Yellow, Violet, Silver)},
    {"00,470 Ом", F4, Four(Yellow, Violet, Silver)},
    {"1,5 МОм", F4, Four(Brown, Green, Green)},
    {"1,5 M", F4, Four(Brown, Green, Green)},
    {"1,5 М", F4, Four(Brown, Green, Green)},
    {"2,2 ГОм", F4, Four(Red, Red, Grey)},
    {"2,2G", F4, Four(Red, Red, Grey)},
    // The RKM form.
    {"4k7", F4, Four(Yellow, Violet, Red)},
    {"4К7", F4, Four(Yellow, Violet, Red)},
    {"4к7", F4, Four(Yellow, Violet, Red)},
    {"1M5", F4, Four(Brown, Green, Green)},
    {"1М5", F4, Four(Brown, Green, Green)},
    {"2G2", F4, Four(Red, Red, Grey)},
    {"2Г2", F4, Four(Red, Red, Grey)},
    {"R47", F4, Four(Yellow, Violet, Silver)},
    {"4R7", F4, Four(Yellow, Violet, Gold)},
    {"47R", F4, Four(Yellow, Violet, Black)},
    {"47k", F4, Four(Yellow, Violet, Orange)},
    {"4k75", F4, Five(Yellow, Violet, Green, Brown)},
    // Band counts: three digits make five; one or two stay with the count
    // shown where they fit, and move where they fit only in the other.
    {"4,75 кОм", F4, Five(Yellow, Violet, Green, Brown)},
    {"4k7", F5, Five(Yellow, Violet, Black, Brown)},
    {"10 кОм", F5, Five(Brown, Black, Black, Red)},
    {"100", F5, Five(Brown, Black, Black, Black)},
    {"0,1 Ом", F5, Four(Brown, Black, Silver)},
    {"0,1", F4, Four(Brown, Black, Silver)},
    {"999 ГОм", F4, Five(White, White, White, White)},
    {"99 ГОм", F4, Four(White, White, White)},
    {"99 ГОм", F5, Five(White, White, Black, Grey)},
    {"990 ГОм", F4, Five(White, White, Black, White)},
    {"1 Ом", F4, Four(Brown, Black, Gold)},
    {"1 Ом", F5, Five(Brown, Black, Black, Silver)},
    // Tolerances.
    {"4,7 кОм ±5%", F4, Four(Yellow, Violet, Red, Gold)},
    {"4k7 5%", F4, Four(Yellow, Violet, Red, Gold)},
    {"4k7+-5%", F4, Four(Yellow, Violet, Red, Gold)},
    {"4k7 +/- 10 %", F4, Four(Yellow, Violet, Red, Silver)},
    {"10 кОм ±1%", F5, Five(Brown, Black, Black, Red, Brown)},
    {"4,7 кОм 0,5%", F4, Four(Yellow, Violet, Red, Green)},
    {"4,7 кОм 0.05 %", F4, Four(Yellow, Violet, Red, Grey)},
    {"4,7 кОм ±0,2%", F4, Four(Yellow, Violet, Red, Blue)},
    {"4,7 кОм ±0,10%", F4, Four(Yellow, Violet, Red, Violet)},
    {"4,7 кОм ±2,0%", F4, Four(Yellow, Violet, Red, Red)},
    {"4,7 кОм ±0,050%", F4, Four(Yellow, Violet, Red, Grey)},
    {"5% 4k7", F4, Four(Yellow, Violet, Red, Gold)},  // the value anywhere
    // White space of every kind around the parts; control characters inside.
    {"4k7\n", F4, Four(Yellow, Violet, Red)},
    {"4k7\r\n", F4, Four(Yellow, Violet, Red)},
    {"\t 4k7 \u00A0\n", F4, Four(Yellow, Violet, Red)},
    {"4k7\n5%", F4, Four(Yellow, Violet, Red, Gold)},
    {"4,7\u00A0кОм", F4, Four(Yellow, Violet, Red)},
    {"4,7\u202FкОм\u2003±5%", F4, Four(Yellow, Violet, Red, Gold)},
    {std::string_view("4k7\0 5%", 7), F4, Four(Yellow, Violet, Red, Gold)},
    {"\uFEFF470", F4, Four(Yellow, Violet, Brown)},
    // Ом with a Latin O, as typed across two layouts.
    {"4,7 кOм", F4, Four(Yellow, Violet, Red)},
    {"470 oм", F4, Four(Yellow, Violet, Brown)},
    {"470 OМ", F4, Four(Yellow, Violet, Brown)},
    // Tolerance letters after a unit, R or prefix letter.
    {"4K7J", F4, Four(Yellow, Violet, Red, Gold)},
    {"4k7 J", F4, Four(Yellow, Violet, Red, Gold)},
    {"10kF", F4, Four(Brown, Black, Orange, Brown)},
    {"47RK", F4, Four(Yellow, Violet, Black, Silver)},
    {"1R0 G", F4, Four(Brown, Black, Gold, Red)},
    {"10 кОм D", F4, Four(Brown, Black, Orange, Green)},
    {"47 Ом B", F4, Four(Yellow, Violet, Black, Violet)},
    {"47RW", F4, Four(Yellow, Violet, Black, Grey)},
    {"47K", F4, Four(Yellow, Violet, Orange)},
    {"47KK", F4, Four(Yellow, Violet, Orange, Silver)},
    {"1G", F4, Four(Brown, Black, Grey)},
    // Digit groups of three.
    {"1 000", F4, Four(Brown, Black, Red)},
    {"4 700 Ом", F4, Four(Yellow, Violet, Red)},
    {"10 000", F4, Four(Brown, Black, Orange)},
    {"1 000 000 Ом", F4, Four(Brown, Black, Green)},
    {"4\u00A0700", F4, Four(Yellow, Violet, Red)},
    {"1 000 5%", F4, Four(Brown, Black, Red, Gold)},
    {"1 500,0", F4, Four(Brown, Green, Red)},
    // Mega as a circuit simulator writes it.
    {"1meg", F4, Four(Brown, Black, Green)},
    {"1.5Meg", F4, Four(Brown, Green, Green)},
    {"2MEG", F4, Four(Red, Black, Green)},
    {"2,2 meg 1%", F4, Four(Red, Red, Green, Brown)},
    // Three digits at the small end: 1 Ом is the least.
    {"1,00", F4, Four(Brown, Black, Gold)},
    {"9,99 Ом", F4, Five(White, White, White, Silver)},
};

class EntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, Bands) {
    const auto result = BandsForValue(GetParam().text, GetParam().shown);
    ASSERT_TRUE(std::holds_alternative<Reading>(result))
        << std::get<Refusal>(result).reason;
    const Reading &bands = std::get<Reading>(result);
    EXPECT_EQ(Describe(bands), Describe(GetParam().bands));
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryTest, testing::ValuesIn(kEntries));

struct RefusalCase {
    std::string_view text;
    std::string reason;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

const RefusalCase kRefusals[] = {
    {"", kEmptyReason},
    {"   ", kEmptyReason},
    {"\r\n\t\u00A0", kEmptyReason},
    {"abc", Unreadable("abc")},
    {"4,7 g", Unreadable("g")},
    {"4..7", Unreadable("4..7")},
    {"4,7,1", Unreadable("4,7,1")},
    {"4,", Unreadable("4,")},
    {",47", Unreadable(",47")},
    {"4 7", TwoValues("4", "7")},
    {"47 00", TwoValues("47", "00")},
    {"4k7k", Unreadable("4k7k")},
    {"4k7,5", TwoValues("4k7", "5")},  // a comma after a letter separates fields
    {"k", Unreadable("k")},
    {"R", Unreadable("R")},
    {"4,7 кОм ±", Unreadable("±")},
    {"4,7 кОм 5", TwoValues("4,7 кОм", "5")},
    {"4,7 кОм 5% 1", TwoValues("4,7 кОм", "1")},
    {"470J", Unreadable("470J")},  // a letter only after a unit, R or prefix
    {"4k7 JJ", Unreadable("JJ")},
    {"4k7 J 5%", Unreadable("5%")},
    {"1 ТОм", Unreadable("ТОм")},
    {"4,701 кОм", kTooManyDigits},
    {"1234", kTooManyDigits},
    {"0", kZero},
    {"0,00 кОм", kZero},
    {"0R0", kZero},
    {"-4,7", kNegative},
    {"-10k", kNegative},
    {"\u22124k7 5%", kNegative},
    {"0,01 Ом", kTooSmall},
    {"0,099", kTooSmall},
    {"0,0475", kTooSmall},
    {"0.475", kThreeDigitsBelowOne},
    {"0,999", kThreeDigitsBelowOne},
    {"0R475", kThreeDigitsBelowOne},
    {"0.105 1%", kThreeDigitsBelowOne},
    {"0,123 Ом", kThreeDigitsBelowOne},
    {"1000 ГОм", kTooLarge},
    {"9990 ГОм", kTooLarge},
    {"1m", kMilli},
    {"1 mΩ", kMilli},
    {"2,2 мОм", kMilli},
    {"1 мом", kMilli},
    {"4,7 m", kMilli},
    {"4m7", kMilli},
    {"47 мкОм", kMicro},
    {"47мкОм", kMicro},
    {"47 µΩ", kMicro},
    {"47 μΩ", kMicro},
    {"47 uOhm", kMicro},
    {"47 u Ohm", kMicro},
    {"47 мк", kMicro},
    {"1,000 Ohm", kThousand},
    {"1,000 OHMS", kThousand},
    {"1,000ohm", kThousand},
    {"1,000 +/-5%", kThousand},
    {"1,000 0.5%", kThousand},
    {"4,700 Ohm", kFourThousandSeven},
    {"4,700 ohms ±1%", kFourThousandSeven},
    {"4,700 +-1%", kFourThousandSeven},
    {"100nF", kNotResistance},
    {"10 мкФ", kNotResistance},
    {"4.7uF", kNotResistance},
    {"4,7 µF", kNotResistance},
    {"22pF", kNotResistance},
    {"10 пФ", kNotResistance},
    {"1 Ф", kNotResistance},
    {"1F", kNotResistance},
    {"10uH", kNotResistance},
    {"10H", kNotResistance},
    {"1 мГн", kNotResistance},
    {"100 Гн", kNotResistance},
    {"10k 20%", kTwenty},
    {"10k ±20%", kTwenty},
    {"10kM", kTwenty},
    {"4,7 кОм ±3%", kNoSuchTolerance},
    {"4,7 кОм ±0,25%", kNoSuchTolerance},
    {"4,7 кОм ±0,005%", kNoSuchTolerance},
    {"4,7 кОм ±100000000%", kNoSuchTolerance},
    {"4k7C", kNoSuchTolerance},
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhy) {
    for (const BandCount shown : {BandCount::Four, BandCount::Five}) {
        const auto result = BandsForValue(GetParam().text, shown);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << Describe(std::get<Reading>(result));
        EXPECT_EQ(std::get<Refusal>(result).reason, GetParam().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, testing::ValuesIn(kRefusals));

// Invisible format characters a web page leaves in a copied text (zero-width
// space, joiner and non-joiner, direction marks, isolates, the soft hyphen,
// the byte-order mark) are read as if absent, wherever they stand.
TEST(Entry, FormatCharactersAreReadAsAbsent) {
    const std::string_view marks[] = {"\u200B", "\u200C", "\u200D", "\u200E", "\u200F",
                                      "\u2066", "\u2067", "\u2068", "\u2069", "\u00AD",
                                      "\uFEFF", "\u202A", "\u202C", "\u2060"};
    const struct {
        std::string_view text;
        Reading bands;
    } cases[] = {
        {"4k7", {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, none, none}}},
        {"4,7 кОм", {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, none, none}}},
        {"10k 1%", {BandCount::Four, {Colour::Brown, Colour::Black, Colour::Orange, Colour::Brown,
                                      none}}},
    };
    for (const auto &c : cases) {
        // Between every two bytes that do not split a character, and at both ends.
        for (std::size_t at = 0; at <= c.text.size(); ++at) {
            if (at < c.text.size() && (static_cast<unsigned char>(c.text[at]) & 0xC0) == 0x80)
                continue;
            for (const std::string_view mark : marks) {
                const std::string text =
                    std::string(c.text.substr(0, at)) + std::string(mark) + std::string(c.text.substr(at));
                const auto result = BandsForValue(text, BandCount::Four);
                ASSERT_TRUE(std::holds_alternative<Reading>(result))
                    << text << ": " << std::get<Refusal>(result).reason;
                EXPECT_EQ(Describe(std::get<Reading>(result)), Describe(c.bands)) << text;
            }
        }
    }
    // A text of format characters alone is empty.
    EXPECT_EQ(std::get<Refusal>(BandsForValue("\u200B\u200E", BandCount::Four)).reason,
              kEmptyReason);
}

// A text longer than the field takes is refused as such, never read cut off:
// the clipboards of a long paste, and the limit itself.
TEST(Entry, ATooLongTextIsRefusedAsSuch) {
    // (Appended, not added up: GCC 12 sees a string sum of this size as out
    // of bounds.)
    std::string zeros(100'000, '0');
    zeros.append("47");
    std::string spaced = "4k7";
    spaced.append(100'000, ' ').append("5%");
    for (const std::string &text : {zeros, spaced}) {
        const auto result = BandsForValue(text, BandCount::Four);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result));
        EXPECT_EQ(std::get<Refusal>(result).reason, kTooLong);
    }
    // Characters, not bytes: at the limit with Cyrillic letters, it is read.
    std::string longest = "4,7 кОм" + std::string(kLongestValueText - 7, ' ');
    EXPECT_TRUE(std::holds_alternative<Reading>(BandsForValue(longest, BandCount::Four)));
    longest += ' ';
    EXPECT_EQ(std::get<Refusal>(BandsForValue(longest, BandCount::Four)).reason, kTooLong);
    // Four bytes a character (emoji) count as one each.
    std::string emoji = "4k7 ";
    for (int i = 0; i < 252; ++i) emoji += "\U0001F600";
    EXPECT_EQ(std::get<Refusal>(BandsForValue(emoji, BandCount::Four)).reason, kTooLong);
    emoji.resize(emoji.size() - 4);  // 255 characters: read, and refused as unreadable
    std::string quoted;  // the part not read, cut to its first 24 characters
    for (int i = 0; i < 24; ++i) quoted += "\U0001F600";
    EXPECT_EQ(std::get<Refusal>(BandsForValue(emoji, BandCount::Four)).reason,
              Unreadable(quoted + "…"));
}

// Every reading the lists can make, written as the readout writes it (with
// and without its tolerance), reads back to the same colours with that band
// count shown: the decoder is the oracle.
TEST(Entry, ReadsBackEveryReadoutText) {
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        std::vector<std::size_t> at(roles.size(), 0);
        for (;;) {
            Reading reading{count, {}};
            for (std::size_t band = 0; band < roles.size(); ++band)
                reading.bands[band] = Entries(roles[band])[at[band]];
            for (const bool withTolerance : {true, false}) {
                Reading expected = reading;
                if (!withTolerance) expected.bands[roles.size() - 1] = none;
                const std::string text = *ReadingLine(expected);
                const auto back = BandsForValue(text, count);
                ASSERT_TRUE(std::holds_alternative<Reading>(back))
                    << text << ": " << std::get<Refusal>(back).reason;
                // Compared as they are, described only where they differ.
                const Reading &read = std::get<Reading>(back);
                ASSERT_TRUE(read.count == expected.count && read.bands == expected.bands)
                    << text << ": " << Describe(read) << " instead of " << Describe(expected);
            }
            std::size_t band = 0;
            while (band < roles.size() && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
}

}  // namespace
}  // namespace colorcode
