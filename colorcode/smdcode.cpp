// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "smdcode.h"

#include <algorithm>
#include <array>

#include "codepoints.h"
#include "decimal.h"
#include "valuebands.h"

namespace colorcode {
namespace {

// EIA-96's multiplier letters, each with its power of ten and its text; the
// Cyrillic letters that look the same (А В С Е Н Х, as typed on a Russian
// layout) read as their Latin twins. R is here for completeness: two digits
// and R read as a value with R for the decimal point (47R = 47 Ом).
struct Multiplier {
    std::string_view letters;  // upper-case Latin, then its look-alikes
    int power;
    std::string_view text;
};
constexpr std::array<Multiplier, 12> kMultipliers = {{
    {"Zz", -3, "0,001"},
    {"Yy", -2, "0,01"},
    {"Rr", -2, "0,01"},
    {"Xx\u0425\u0445", -1, "0,1"},
    {"Ss", -1, "0,1"},
    {"Aa\u0410\u0430", 0, "1"},
    {"Bb\u0412\u0432", 1, "10"},
    {"Hh\u041D\u043D", 1, "10"},
    {"Cc\u0421\u0441", 2, "100"},
    {"Dd", 3, "1 000"},
    {"Ee\u0415\u0435", 4, "10 000"},
    {"Ff", 5, "100 000"},
}};

constexpr std::int32_t kEia96Tolerance = 100;  // ±1%, in hundredths

// The letter at the text's start: an ASCII letter or a Cyrillic one; its
// length in bytes, 0 for none.
std::size_t LetterLength(std::string_view text) {
    if (text.empty()) return 0;
    const CodePoint c = CodePointAt(text, 0);
    const bool latin = (c.value >= 'A' && c.value <= 'Z') || (c.value >= 'a' && c.value <= 'z');
    const bool cyrillic = c.wellFormed && c.value >= 0x400 && c.value <= 0x47F;
    return latin || cyrillic ? c.length : 0;
}

// "Буквы «Q» в коде EIA-96 нет. Есть: Z, Y, R, X, S, A, B, H, C, D, E, F."
Refusal UnknownLetter(std::string_view letter) {
    std::string letters;
    for (std::size_t i = 0; i < kMultipliers.size(); ++i)
        letters += (i ? ", " : "") + std::string(kMultipliers[i].letters.substr(0, 1));
    return Refuse(Cause::Eia96Letter, letter, {letter, letters});
}

// "10²": a power of ten with a superscript exponent.
std::string PowerOfTen(int power) {
    constexpr std::array<std::string_view, 10> kSuperscripts = {
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    return "10" + std::string(kSuperscripts[static_cast<std::size_t>(power)]);
}

std::optional<TakenCode> TakeEia96(std::string_view text, std::size_t letterLength) {
    const std::string_view letter = text.substr(2, letterLength);
    const std::string_view code = text.substr(0, 2 + letterLength);
    const auto multiplier =
        std::find_if(kMultipliers.begin(), kMultipliers.end(), [&](const Multiplier &m) {
            return m.letters.find(letter) != std::string_view::npos;
        });
    if (multiplier == kMultipliers.end()) return TakenCode{UnknownLetter(letter), code.size()};
    const int number = (text[0] - '0') * 10 + (text[1] - '0');
    const auto e96 = SeriesValues(Series::E96);
    if (number < 1 || number > static_cast<int>(e96.size()))
        return TakenCode{Refuse(Cause::Eia96Range, code), code.size()};
    const std::int16_t significand = e96[static_cast<std::size_t>(number - 1)];
    return TakenCode{SmdCode{{significand, multiplier->power}, 3, true,
                             "Код EIA-96 " + std::string(code) + ": " +
                                 std::to_string(significand) + " × " +
                                 std::string(multiplier->text) + " = "},
                     code.size()};
}

}  // namespace

std::optional<TakenCode> TakeSmdCode(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && (IsDigit(text[length]) || text[length] == 'R' ||
                                    text[length] == 'r'))
        ++length;
    const std::string_view run = text.substr(0, length);
    const auto rs = std::count_if(run.begin(), run.end(), [](char c) { return !IsDigit(c); });
    // Two digits and a letter, not followed by a digit (70k1 is no code).
    if (length == 2 && rs == 0)
        if (const std::size_t letter = LetterLength(text.substr(2));
            letter && !(text.size() > 2 + letter && IsDigit(text[2 + letter])))
            return TakeEia96(text, letter);
    if (length < 1 || length > 4) return std::nullopt;
    const std::string code(run);
    if (rs == 0) {
        if (std::all_of(run.begin(), run.end(), [](char c) { return c == '0'; }))
            return TakenCode{SmdCode{{0, 0}, 2, false, "Код " + code + ": "}, length};
        if (length < 3) return std::nullopt;
        const std::string digits = code.substr(0, length - 1);
        const int power = code.back() - '0';
        return TakenCode{SmdCode{{std::stoll(digits), power}, length - 1, false,
                                 "Код " + code + ": " + std::to_string(std::stoll(digits)) +
                                     " × " + PowerOfTen(power) + " = "},
                         length};
    }
    if (rs != 1 || length < 3) return std::nullopt;
    // R for the decimal point: 4R7, R47, 47R; 1R00, 0R10.
    const std::size_t point = run.find_first_of("Rr");
    const std::string digits = code.substr(0, point) + code.substr(point + 1);
    return TakenCode{SmdCode{{std::stoll(digits), -static_cast<int>(length - 1 - point)},
                             length - 1, false, "Код " + code + ": "},
                     length};
}

std::optional<std::int32_t> ToleranceOfCode(const SmdCode &code) {
    return code.eia96 ? std::optional(kEia96Tolerance) : std::nullopt;
}

std::string CodeLine(const SmdCode &code, bool toleranceTyped) {
    const auto value =
        ValueText(code.value, code.digits == 2 ? BandCount::Four : BandCount::Five);
    return code.explanation + value.value_or(std::string()) +
           (code.eia96 && !toleranceTyped ? " ±1%" : "");
}

std::optional<Refusal> LooksLikeEia96(std::string_view part, BandCount shown) {
    const auto taken = TakeSmdCode(part);
    const SmdCode *code = taken && taken->length == part.size()
                              ? std::get_if<SmdCode>(&taken->code) : nullptr;
    if (!code || !code->eia96) return std::nullopt;
    if (!std::holds_alternative<Reading>(BandsOfValue(std::to_string(code->value.significand),
                                                      code->value.exponent, shown, false, {})))
        return std::nullopt;
    const auto value = ValueText(code->value, BandCount::Five);
    if (!value) return std::nullopt;
    return Refuse(Cause::LooksLikeEia96, part, {*value + " ±1%"});
}

}  // namespace colorcode
