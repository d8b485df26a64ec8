// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueentry.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <string>

namespace colorcode {
namespace {

using enum Colour;
constexpr auto none = std::nullopt;

Reading Four(Colour a, Colour b, Colour m, std::optional<Colour> t = none) {
    return {BandCount::Four, {a, b, m, t, none}};
}
Reading Five(Colour a, Colour b, Colour c, Colour m, std::optional<Colour> t = none) {
    return {BandCount::Five, {a, b, c, m, t}};
}

std::string Describe(const Reading &r) {
    std::string text = r.count == BandCount::Five ? "five:" : "four:";
    for (const auto &band : r.bands)
        text += ' ' + (band ? std::string(colorcode::Describe(*band).entry) : std::string("-"));
    return text;
}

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

// Each cause's reason, word for word.
const std::string kEmptyReason = "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%.";
const std::string kUnreadable =
    "Не удаётся прочесть. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%.";
const std::string kTooLong = "Слишком длинный текст для номинала.";
const std::string kTooManyDigits = "Больше трёх значащих цифр: полосами такой номинал не записать.";
const std::string kZero = "Нулевой номинал полосами не записать.";
const std::string kNegative = "Номинал не бывает отрицательным.";
const std::string kTooSmall = "Меньше 0,1 Ом: полосами такой номинал не записать.";
const std::string kThreeDigitsBelowOne =
    "Три значащие цифры меньше 1 Ом полосами не записать: нет множителя ×0,001.";
const std::string kTooLarge = "Больше 999 ГОм: полосами такой номинал не записать.";
const std::string kMilli =
    "«m» и «м» — это милли: миллиомы полосами не записать. Мегаомы пишутся «M», «МОм» или «meg».";
const std::string kMicro = "«мк» и «µ» — это микро: микроомы полосами не записать.";
const std::string kNotResistance = "Это единица ёмкости или индуктивности, а не сопротивления.";
const std::string kThousand =
    "«1,000» — это 1 или 1000? Пишите «1000», «1 000» или «1k»; запятая у нас десятичная.";
const std::string kFourThousandSeven =
    "«4,700» — это 4,7 или 4700? Пишите «4700», «4 700» или «4k7»; запятая у нас десятичная.";
const std::string kTwenty =
    "±20% — у такого резистора нет полосы допуска: выберите номинал без допуска и оставьте "
    "список допуска пустым.";
const std::string kNoSuchTolerance =
    "Такого допуска нет в цветах полос. Есть: ±0,05%, ±0,1%, ±0,2%, ±0,5%, ±1%, ±2%, ±5%, ±10%.";

struct RefusalCase {
    std::string_view text;
    const std::string &reason;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

const RefusalCase kRefusals[] = {
    {"", kEmptyReason},
    {"   ", kEmptyReason},
    {"\r\n\t\u00A0", kEmptyReason},
    {"abc", kUnreadable},
    {"4,7 g", kUnreadable},
    {"4..7", kUnreadable},
    {"4,7,1", kUnreadable},
    {"4,", kUnreadable},
    {",47", kUnreadable},
    {"4 7", kUnreadable},
    {"47 00", kUnreadable},
    {"4k7k", kUnreadable},
    {"4k7,5", kUnreadable},
    {"k", kUnreadable},
    {"R", kUnreadable},
    {"5% 4k7", kUnreadable},
    {"4,7 кОм ±", kUnreadable},
    {"4,7 кОм 5", kUnreadable},
    {"4,7 кОм 5% 1", kUnreadable},
    {"470J", kUnreadable},  // a letter only after a unit, R or prefix
    {"4k7 JJ", kUnreadable},
    {"4k7 J 5%", kUnreadable},
    {"1 ТОм", kUnreadable},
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

// A comma before three digits is decimal in the Russian forms, as ever.
TEST(Entry, ARussianCommaBeforeThreeDigitsIsDecimal) {
    const struct {
        std::string_view text;
        Reading bands;
    } cases[] = {
        {"1,000 Ом", {BandCount::Four, {Colour::Brown, Colour::Black, Colour::Gold, none, none}}},
        {"4,700 кОм", {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, none, none}}},
        {"4,700 кОм ±5%",
         {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold, none}}},
        {"1,000", {BandCount::Four, {Colour::Brown, Colour::Black, Colour::Gold, none, none}}},
        {"1.000 Ohm", {BandCount::Four, {Colour::Brown, Colour::Black, Colour::Gold, none, none}}},
        {"330 ohms", {BandCount::Four, {Colour::Orange, Colour::Orange, Colour::Brown, none, none}}},
        {"0,470 Ohm", {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Silver, none, none}}},
    };
    for (const auto &c : cases) {
        const auto result = BandsForValue(c.text, BandCount::Four);
        ASSERT_TRUE(std::holds_alternative<Reading>(result))
            << c.text << ": " << std::get<Refusal>(result).reason;
        EXPECT_EQ(Describe(std::get<Reading>(result)), Describe(c.bands)) << c.text;
    }
}

// A text longer than the field takes is refused as such, never read cut off:
// the clipboards of a long paste, and the limit itself.
TEST(Entry, ATooLongTextIsRefusedAsSuch) {
    const std::string zeros = std::string(100'000, '0') + "47";
    const std::string spaced = "4k7" + std::string(100'000, ' ') + "5%";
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
    EXPECT_EQ(std::get<Refusal>(BandsForValue(emoji, BandCount::Four)).reason, kUnreadable);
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
                ASSERT_EQ(Describe(std::get<Reading>(back)), Describe(expected)) << text;
            }
            std::size_t band = 0;
            while (band < roles.size() && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
}

// Texts written as people write values, for the generators below: a value
// (significant digits × 10^exponent) in a form drawn at random from every
// form the reader knows, and a tolerance in one of its forms.
class Writer {
public:
    explicit Writer(std::uint32_t seed) : random_(seed) {}

    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    template <std::size_t N>
    const char *OneOf(const char *const (&choices)[N]) {
        return choices[Below(N)];
    }

    // White space before or after the text, of any kind.
    std::string Around() {
        static const char *const spaces[] = {"", "", " ", "  ", "\t", "\n", "\r\n", "\u00A0",
                                             " \n", "\u2003"};
        return OneOf(spaces);
    }

    // The value, as a number with a unit or prefix, or in the RKM form;
    // `marked` tells whether it ends in a unit, R or prefix letter (after
    // which a tolerance letter may follow).
    std::string Value(const std::string &digits, long exponent, bool &marked) {
        static const int powers[] = {0, 3, 6, 9};
        const int power = powers[Below(4)];
        std::string whole, fraction;
        Split(digits, exponent - power, whole, fraction);
        if (Below(3) == 0) return Rkm(whole, fraction, power, marked);
        std::string text = Below(3) == 0 ? Grouped(whole) : whole;
        if (!fraction.empty() || Below(8) == 0)
            text += std::string(Below(2) ? "," : ".") + (fraction.empty() ? "0" : fraction);
        static const char *const gaps[] = {"", " ", "\u00A0"};
        static const char *const ohms[] = {"",   "Ом",   "ом",   "ОМ", "Ohm",
                                           "OHM", "Ω",   "Oм",   "oм"};
        static const char *const kilo[] = {"k",    "K",  "к",  "К",   "кОм",
                                           "kOhm", "kΩ", "к Ом", "кOм"};
        static const char *const mega[] = {"M", "М", "МОм", "MOhm", "meg", "Meg", "MEG", "meg Ом"};
        static const char *const giga[] = {"G", "Г", "ГОм", "GOhm", "GΩ"};
        const char *unit = power == 0   ? OneOf(ohms)
                           : power == 3 ? OneOf(kilo)
                           : power == 6 ? OneOf(mega)
                                        : OneOf(giga);
        marked = *unit != '\0';
        if (marked) text += std::string(OneOf(gaps)) + unit;
        return text;
    }

    // The tolerance in hundredths of a percent, after a value; as a letter
    // only where `letter` is one (and the value is marked).
    std::string Tolerance(std::int32_t hundredths, bool marked, const char *letter) {
        static const char *const gaps[] = {" ", "  ", "\u00A0", "\t", "\n", " \r\n"};
        if (marked && letter && Below(3) == 0)
            return std::string(Below(2) ? "" : OneOf(gaps)) + letter;
        std::string whole, fraction;
        Split(std::to_string(hundredths), -2, whole, fraction);
        std::string number = whole;
        if (!fraction.empty() || Below(6) == 0)
            number += std::string(Below(2) ? "," : ".") + (fraction.empty() ? "0" : fraction) +
                      (Below(4) == 0 ? "0" : "");
        static const char *const signs[] = {"", "±", "± ", "+-", "+/-", "+/- "};
        static const char *const percent[] = {"%", "%", " %"};
        return std::string(OneOf(gaps)) + OneOf(signs) + number + OneOf(percent);
    }

private:
    // digits × 10^exponent as a whole part and a fraction without trailing
    // zeros ("0" and "47" for 0,47).
    static void Split(std::string digits, long exponent, std::string &whole,
                      std::string &fraction) {
        if (exponent >= 0) {
            whole = digits + std::string(static_cast<std::size_t>(exponent), '0');
            fraction.clear();
        } else {
            const std::size_t places = static_cast<std::size_t>(-exponent);
            if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
            whole = digits.substr(0, digits.size() - places);
            fraction = digits.substr(digits.size() - places);
        }
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }

    // 4700 as "4 700", with one kind of space between the groups.
    std::string Grouped(const std::string &whole) {
        static const char *const spaces[] = {" ", "\u00A0", "\u202F"};
        const char *space = OneOf(spaces);
        std::string text;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) text += space;
            text += whole[i];
        }
        return text;
    }

    std::string Rkm(const std::string &whole, const std::string &fraction, int power,
                    bool &marked) {
        static const char *const ohm[] = {"R", "r"};
        static const char *const kilo[] = {"k", "K", "к", "К"};
        static const char *const mega[] = {"M", "М"};
        static const char *const giga[] = {"G", "Г"};
        const char *letter = power == 0   ? OneOf(ohm)
                             : power == 3 ? OneOf(kilo)
                             : power == 6 ? OneOf(mega)
                                          : OneOf(giga);
        marked = true;
        const std::string lead = whole == "0" && power == 0 && !fraction.empty() && Below(2)
                                     ? std::string()
                                     : whole;  // R47 as well as 0R47
        std::string text = lead + letter + fraction;
        if (Below(5) == 0) text += std::string(Below(2) ? " " : "") + "Ом";
        return text;
    }

    std::mt19937 random_;
};

// The IEC 60062 letter of a tolerance in hundredths; none where it has none.
const char *ToleranceLetter(std::int32_t hundredths) {
    switch (hundredths) {
    case 5: return "W";
    case 10: return "B";
    case 50: return "D";
    case 100: return "F";
    case 200: return "G";
    case 500: return "J";
    case 1000: return "K";
    }
    return nullptr;
}

// Every reading the lists can make, with and without its tolerance, written
// twice over in forms drawn at random, comes back as exactly its bands.
TEST(Entry, EveryReadingWrittenEveryWayComesBack) {
    Writer write(20261219);
    std::size_t texts = 0;
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        const std::size_t last = roles.size() - 1;
        std::vector<std::size_t> at(roles.size(), 0);  // the tolerance's last place: none
        for (;;) {
            Reading reading{count, {}};
            std::string digits;
            long exponent = 0;
            for (std::size_t band = 0; band < last; ++band) {
                const Colour c = Entries(roles[band])[at[band]];
                reading.bands[band] = c;
                if (roles[band] == Table::Multiplier)
                    exponent = colorcode::Describe(c).multiplierCode - 3;
                else
                    digits += static_cast<char>('0' + colorcode::Describe(c).digit);
            }
            const auto tolerances = Entries(Table::Tolerance);
            if (at[last] < tolerances.size()) reading.bands[last] = tolerances[at[last]];
            for (int twice = 0; twice < 2; ++twice) {
                bool marked = false;
                std::string text = write.Around() + write.Value(digits, exponent, marked);
                if (reading.bands[last]) {
                    const std::int32_t h = colorcode::Describe(*reading.bands[last]).toleranceHundredths;
                    text += write.Tolerance(h, marked, ToleranceLetter(h));
                }
                text += write.Around();
                const auto back = BandsForValue(text, count);
                ++texts;
                ASSERT_TRUE(std::holds_alternative<Reading>(back))
                    << '"' << text << "\": " << std::get<Refusal>(back).reason;
                ASSERT_EQ(Describe(std::get<Reading>(back)), Describe(reading)) << '"' << text << '"';
            }
            std::size_t band = 0;
            const auto size = [&](std::size_t b) {
                return b == last ? Entries(Table::Tolerance).size() + 1 : Entries(roles[b]).size();
            };
            while (band < roles.size() && ++at[band] == size(band)) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
    EXPECT_EQ(texts, 2u * (9 * 10 * 12 * 9 + 9 * 10 * 10 * 12 * 9));
}

// Digits with no leading or trailing zero, `count` of them.
std::string SignificantDigits(Writer &write, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + (i == 0 || i + 1 == count ? 1 + write.Below(9)
                                                                    : write.Below(10)));
    return digits;
}

// Texts of one cause each, in every form: each is refused with that cause's
// reason, whichever band count is shown.
TEST(Entry, EveryCauseGetsItsOwnReason) {
    Writer write(7);
    struct Cause {
        const char *name;
        const std::string &reason;
        std::function<std::string()> text;
    };
    // A valid value as written, and whether it ends marked.
    bool marked = false;
    const auto valid = [&] {
        const std::size_t size = 1 + write.Below(3);
        const std::string digits = SignificantDigits(write, size);
        const long lead = static_cast<long>(write.Below(12)) - (size == 3 ? 0 : 1);
        return write.Value(digits, lead - static_cast<long>(size) + 1, marked);
    };
    // A value of `size` significant digits whose leading digit has the power
    // `lead`.
    const auto value = [&](std::size_t size, long lead) {
        return write.Value(SignificantDigits(write, size), lead - static_cast<long>(size) + 1,
                           marked);
    };
    const Cause causes[] = {
        {"too small", kTooSmall, [&] { return value(1 + write.Below(3), -2 - long(write.Below(5))); }},
        {"three digits below 1 Ом", kThreeDigitsBelowOne, [&] { return value(3, -1); }},
        {"too large", kTooLarge, [&] { return value(1 + write.Below(3), 12 + long(write.Below(4))); }},
        {"too many digits", kTooManyDigits,
         [&] { return value(4 + write.Below(4), long(write.Below(10))); }},
        {"milli", kMilli,
         [&] {
             static const char *const milli[] = {"m", "м", "мОм", "mΩ", "мом", " m", " мОм"};
             if (write.Below(4) == 0)
                 return std::to_string(1 + write.Below(9)) + write.OneOf({"m", "м"}) +
                        std::to_string(write.Below(10));
             return std::to_string(1 + write.Below(999)) + write.OneOf(milli);
         }},
        {"not a resistance", kNotResistance,
         [&] {
             static const char *const prefixes[] = {"", "p", "n", "u", "µ", "μ", "m", "мк", "н", "п", "м"};
             static const char *const units[] = {"F", "Ф", "H", "Гн", "f", "ф"};
             return std::to_string(1 + write.Below(999)) + write.OneOf({"", " "}) +
                    write.OneOf(prefixes) + write.OneOf(units);
         }},
        {"negative", kNegative, [&] { return std::string(write.OneOf({"-", "−", "- "})) + valid(); }},
        {"±20%", kTwenty,
         [&] {
             const std::string v = valid();
             return v + (marked && write.Below(3) == 0 ? "M" : write.Tolerance(2000, false, nullptr));
         }},
        {"no such tolerance", kNoSuchTolerance,
         [&] {
             static const std::int32_t others[] = {1, 3, 25, 150, 300, 1500, 2500, 5000, 10000};
             const std::string v = valid();
             if (marked && write.Below(4) == 0) return v + "C";
             return v + write.Tolerance(others[write.Below(std::size(others))], false, nullptr);
         }},
    };
    for (const Cause &cause : causes) {
        for (int i = 0; i < 3000; ++i) {
            const std::string text = write.Around() + cause.text() + write.Around();
            for (const BandCount shown : {BandCount::Four, BandCount::Five}) {
                const auto result = BandsForValue(text, shown);
                ASSERT_TRUE(std::holds_alternative<Refusal>(result))
                    << cause.name << ": \"" << text << "\" read as " << Describe(std::get<Reading>(result));
                ASSERT_EQ(std::get<Refusal>(result).reason, cause.reason)
                    << cause.name << ": \"" << text << '"';
            }
        }
    }
}

// A second reading of the accepted language, written another way (letters
// folded to one script, spaces dropped, one regular expression a form), to
// tell what value a text names: digits and a power of ten, trailing zeros
// stripped. None where it does not read the text.
std::optional<std::pair<std::string, long>> OracleValue(std::string text) {
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const std::pair<const char *, const char *> folds[] = {
        {"O\u043C", "O"},     {"o\u043C", "O"},     {"O\u041C", "O"},     {"o\u041C", "O"},
        {"\u041E\u043C", "O"}, {"\u043E\u043C", "O"}, {"\u041E\u041C", "O"}, {"\u043E\u041C", "O"},
        {"\u03A9", "O"},       {"\u2126", "O"},       {"\u043A", "k"},       {"\u041A", "k"},
        {"\u041C", "M"},       {"\u0413", "G"},       {"\u00B1", "~"},       {"+/-", "~"},
        {"+-", "~"},           {"\u00A0", " "},       {"\u202F", " "},       {"\t", " "}};
    for (const auto &[from, to] : folds)
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, std::string_view(from).size(), to);
    for (const char *ohm : {"Ohm", "ohm", "OHM", "OHm", "OhM", "oHM", "oHm", "ohM"})
        for (std::size_t at; (at = text.find(ohm)) != std::string::npos;) text.replace(at, 3, "O");
    // Groups of three digits after single spaces; a tolerance letter may
    // follow (where it is the reader's to say whether one may).
    static const std::regex number(
        R"(^ *(\d{1,3}(?: \d{3}(?!\d))+|\d+)(?:[.,](\d+))? *([mM][eE][gG]|[kKMG])? *O? *(?:~? *\d+(?:[.,]\d+)? *% *|[WBDFGJK] *)?$)");
    static const std::regex rkm(
        R"(^ *(\d*)([kKMGRr])(\d*) *O? *(?:~? *\d+(?:[.,]\d+)? *% *|[WBDFGJK] *)?$)");
    std::smatch m;
    std::string digits;
    long exponent = 0;
    auto power = [](const std::string &letter) {
        return letter == "k" || letter == "K" ? 3
               : letter == "M" || letter.size() == 3 ? 6
               : letter == "G" ? 9
                               : 0;
    };
    if (std::regex_match(text, m, rkm) && (m[1].length() + m[3].length() > 0) &&
        (m[3].length() > 0 || m[2] == "R" || m[2] == "r")) {
        digits = m[1].str() + m[3].str();
        exponent = power(m[2].str()) - static_cast<long>(m[3].length());
    } else if (std::regex_match(text, m, number)) {
        digits = m[1].str() + m[2].str();
        std::erase(digits, ' ');
        exponent = power(m[3].str()) - static_cast<long>(m[2].length());
    } else {
        return std::nullopt;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return std::pair{digits, exponent};
}

std::pair<std::string, long> Stripped(Nominal value) {
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return {std::to_string(value.significand), value.exponent};
}

TEST(Entry, TheOracleReadsWhatItShould) {
    EXPECT_EQ(OracleValue("4k7"), (std::pair<std::string, long>{"47", 2}));
    EXPECT_EQ(OracleValue("4,70 кОм ±5%"), (std::pair<std::string, long>{"47", 2}));
    EXPECT_EQ(OracleValue("R47"), (std::pair<std::string, long>{"47", -2}));
    EXPECT_FALSE(OracleValue("4 7"));
    EXPECT_FALSE(OracleValue("4,7 мОм"));
}

// Random texts from the accepted alphabet, and random bytes: the parser
// never fails to answer, every text it accepts names the value its bands
// make, and every refusal says why.
TEST(Entry, RandomTextsAreReadOrRefusedWithAReason) {
    const char *const pieces[] = {"0", "1", "2", "4", "5", "7", "9", "0", ",", ".", " ", " ",
                                  "k", "K", "к", "К", "M", "М", "G", "Г", "m", "м", "g", "R",
                                  "r", "Ом", "ом", "ОМ", "Ohm", "Ω", "±", "+-", "+", "-", "/",
                                  "%", "\u00A0", "\t", "T", "е", "\xD0", "\xFF", "\xC0\x80"};
    std::mt19937 random(20261219);
    auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int accepted = 0;
    for (int i = 0; i < 300'000; ++i) {
        std::string text;
        const std::size_t length = below(i % 1000 == 0 ? 5000 : 12);
        for (std::size_t k = 0; k < length; ++k) {
            if (below(20) == 0)
                text += static_cast<char>(below(256));
            else
                text += pieces[below(std::size(pieces))];
        }
        const BandCount shown = i % 2 ? BandCount::Four : BandCount::Five;
        const auto result = BandsForValue(text, shown);
        if (const auto *refusal = std::get_if<Refusal>(&result)) {
            ASSERT_FALSE(refusal->reason.empty()) << text;
            continue;
        }
        ++accepted;
        const Reading &bands = std::get<Reading>(result);
        const auto value = ValueOf(bands);
        ASSERT_TRUE(value) << text;
        ASSERT_TRUE(ReadingLine(bands)) << text;
        EXPECT_EQ(OracleValue(text), Stripped(*value)) << '"' << text << "\" → " << Describe(bands);
    }
    EXPECT_GT(accepted, 1000) << "the alphabet should make many readable texts";
}

}  // namespace
}  // namespace colorcode
