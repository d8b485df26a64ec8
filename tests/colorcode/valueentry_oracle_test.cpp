// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value reader against a second reading of its language, by regular
// expressions, over random texts.
#include "valueentry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "linefields.h"
#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;
using enum Colour;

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
        {"+-", "~"},           {"\u00A0", " "},       {"\u202F", " "},       {"\t", " "},
        {";", " "},            {"|", " "},            {"\"", " "}};
    for (const auto &[from, to] : folds)
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, std::string_view(from).size(), to);
    for (const char *ohm : {"Ohm", "ohm", "OHM", "OHm", "OhM", "oHM", "oHm", "ohM"})
        for (std::size_t at; (at = text.find(ohm)) != std::string::npos;) text.replace(at, 3, "O");
    // Groups of three digits after single spaces; R alone may be the unit; a
    // tolerance letter may follow (where it is the reader's to say whether
    // one may).
    // (A tolerance may also stand before the value, apart from it.)
    static const std::regex number(
        R"(^ *(?:~? *\d+(?:[.,]\d+)? *% +)?(\d{1,3}(?: \d{3}(?!\d))+|\d+)(?:[.,](\d+))? *(?:([mM][eE][gG]|[kKMG])? *O?|[Rr]) *(?:~? *\d+(?:[.,]\d+)? *% *|[WBDFGJK] *)?$)");
    static const std::regex rkm(
        R"(^ *(?:~? *\d+(?:[.,]\d+)? *% +)?(\d*)([kKMGRr])(\d*) *O? *(?:~? *\d+(?:[.,]\d+)? *% *|[WBDFGJK] *)?$)");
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
        // Read as an SMD code too: answered, a code always explained.
        const auto code = ReadEntry(text, shown, Marking::SmdCode);
        if (const auto *entry = std::get_if<Entry>(&code))
            ASSERT_TRUE(entry->code) << text;
        else
            ASSERT_FALSE(std::get<Refusal>(code).reason.empty()) << text;
        const auto result = BandsForValue(text, shown);
        if (const auto *refusal = std::get_if<Refusal>(&result)) {
            ASSERT_FALSE(refusal->reason.empty()) << text;
            ASSERT_FALSE(SteppedText(text, shown, std::nullopt, Step::Up)) << text;
            continue;
        }
        // A step gives a text read as a value above (below) this one.
        for (const Step step : {Step::Up, Step::Down}) {
            const auto stepped = SteppedText(text, shown, std::nullopt, step);
            if (!stepped) continue;
            const auto next = BandsForValue(*stepped, shown);
            ASSERT_TRUE(std::holds_alternative<Reading>(next)) << text << " → " << *stepped;
            const auto a = ValueOf(std::get<Reading>(result)), b = ValueOf(std::get<Reading>(next));
            ASSERT_TRUE(a && b);
            const long double va = a->significand * std::pow(10.0L, a->exponent);
            const long double vb = b->significand * std::pow(10.0L, b->exponent);
            ASSERT_TRUE(step == Step::Up ? vb > va : vb < va) << text << " → " << *stepped;
        }
        ++accepted;
        const Reading &bands = std::get<Reading>(result);
        const auto value = ValueOf(bands);
        ASSERT_TRUE(value) << text;
        ASSERT_TRUE(ReadingLine(bands)) << text;
        // The oracle reads a line of one field with nothing set aside; lines
        // of several fields and parts set aside have tests of their own.
        const auto entry = std::get<Entry>(ReadEntry(text, shown, Marking::Value));
        if (SplitFields(text).fields.size() > 1 || !entry.setAside.empty()) continue;
        EXPECT_EQ(OracleValue(text), Stripped(*value)) << '"' << text << "\" → " << Describe(bands);
    }
    EXPECT_GT(accepted, 1000) << "the alphabet should make many readable texts";
}

}  // namespace
}  // namespace colorcode
