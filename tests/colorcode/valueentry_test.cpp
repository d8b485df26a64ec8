// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueentry.h"

#include <gtest/gtest.h>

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
    const char *text;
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
    const char *text;
    const char *reasonStart;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

const RefusalCase kRefusals[] = {
    {"", "Введите номинал"},
    {"   ", "Введите номинал"},
    {"abc", "Не удаётся прочесть"},
    {"4,7 мОм", "Не удаётся прочесть"},  // milli, not mega
    {"4,7 m", "Не удаётся прочесть"},
    {"4,7 g", "Не удаётся прочесть"},
    {"4..7", "Не удаётся прочесть"},
    {"4,7,1", "Не удаётся прочесть"},
    {"4,", "Не удаётся прочесть"},
    {",47", "Не удаётся прочесть"},
    {"4 7", "Не удаётся прочесть"},
    {"4k7k", "Не удаётся прочесть"},
    {"4k7,5", "Не удаётся прочесть"},
    {"k", "Не удаётся прочесть"},
    {"R", "Не удаётся прочесть"},
    {"5% 4k7", "Не удаётся прочесть"},
    {"4,7 кОм ±", "Не удаётся прочесть"},
    {"4,7 кОм 5", "Не удаётся прочесть"},
    {"4,7 кОм 5% 1", "Не удаётся прочесть"},
    {"-4,7", "Не удаётся прочесть"},
    {"1 ТОм", "Не удаётся прочесть"},
    {"4,701 кОм", "Больше трёх значащих цифр"},
    {"1234", "Больше трёх значащих цифр"},
    {"0", "Нулевой номинал"},
    {"0,00 кОм", "Нулевой номинал"},
    {"0R0", "Нулевой номинал"},
    {"0,01 Ом", "Меньше 0,1 Ом"},
    {"0,099", "Меньше 0,1 Ом"},
    {"0,123 Ом", "Меньше 0,1 Ом"},
    {"1000 ГОм", "Больше 999 ГОм"},
    {"9990 ГОм", "Больше 999 ГОм"},
    {"4,7 кОм ±3%", "Такого допуска нет"},
    {"4,7 кОм ±0,25%", "Такого допуска нет"},
    {"4,7 кОм ±0,005%", "Такого допуска нет"},
    {"4,7 кОм ±100000000%", "Такого допуска нет"},
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhy) {
    const auto result = BandsForValue(GetParam().text, BandCount::Four);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << Describe(std::get<Reading>(result));
    const std::string &reason = std::get<Refusal>(result).reason;
    EXPECT_TRUE(reason.starts_with(GetParam().reasonStart)) << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, testing::ValuesIn(kRefusals));

TEST(Entry, AToleranceNoColourHasListsThoseThatExist) {
    const auto result = BandsForValue("1k ±3%", BandCount::Four);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    EXPECT_EQ(std::get<Refusal>(result).reason,
              "Такого допуска нет в цветах полос. Есть: ±10%, ±5%, ±1%, ±2%, ±0,5%, ±0,2%, "
              "±0,1%, ±0,05%.");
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

// A second reading of the accepted language, written another way (letters
// folded to one script, spaces dropped, one regular expression a form), to
// tell what value a text names: digits and a power of ten, trailing zeros
// stripped. None where it does not read the text.
std::optional<std::pair<std::string, long>> OracleValue(std::string text) {
    const std::pair<const char *, const char *> folds[] = {
        {"\u041E\u043C", "O"}, {"\u043E\u043C", "O"}, {"\u041E\u041C", "O"}, {"\u043E\u041C", "O"},
        {"\u03A9", "O"},       {"\u2126", "O"},       {"\u043A", "k"},       {"\u041A", "k"},
        {"\u041C", "M"},       {"\u0413", "G"},       {"\u00B1", "~"},       {"+/-", "~"},
        {"+-", "~"},           {"\u00A0", " "},       {"\u202F", " "},       {"\t", " "}};
    for (const auto &[from, to] : folds)
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, std::string_view(from).size(), to);
    for (const char *ohm : {"Ohm", "ohm", "OHM", "OHm", "OhM", "oHM", "oHm", "ohM"})
        for (std::size_t at; (at = text.find(ohm)) != std::string::npos;) text.replace(at, 3, "O");
    static const std::regex number(R"(^ *(\d+)(?:[.,](\d+))? *([kKMG])? *O? *(?:~? *\d+(?:[.,]\d+)? *% *)?$)");
    static const std::regex rkm(R"(^ *(\d*)([kKMGRr])(\d*) *O? *(?:~? *\d+(?:[.,]\d+)? *% *)?$)");
    std::smatch m;
    std::string digits;
    long exponent = 0;
    auto power = [](const std::string &letter) {
        return letter == "k" || letter == "K" ? 3 : letter == "M" ? 6 : letter == "G" ? 9 : 0;
    };
    if (std::regex_match(text, m, rkm) && (m[1].length() + m[3].length() > 0) &&
        (m[3].length() > 0 || m[2] == "R" || m[2] == "r")) {
        digits = m[1].str() + m[3].str();
        exponent = power(m[2].str()) - static_cast<long>(m[3].length());
    } else if (std::regex_match(text, m, number)) {
        digits = m[1].str() + m[2].str();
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
