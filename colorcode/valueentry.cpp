// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueentry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace colorcode {
namespace {

constexpr std::string_view kEmpty = "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%.";
constexpr std::string_view kUnreadable =
    "Не удаётся прочесть. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%.";
constexpr std::string_view kTooManyDigits =
    "Больше трёх значащих цифр: полосами такой номинал не записать.";
constexpr std::string_view kZero = "Нулевой номинал полосами не записать.";
constexpr std::string_view kTooSmall = "Меньше 0,1 Ом: полосами такой номинал не записать.";
constexpr std::string_view kTooLarge = "Больше 999 ГОм: полосами такой номинал не записать.";

// A decimal as typed: its digits without leading zeros (the value is
// digits × 10^exponent), kept as text so that no length overflows.
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;
};

// Reads the text from left to right; every Take… either takes what it names
// and moves on, or takes nothing.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    void SkipSpaces() {
        for (;;) {
            if (Take(" ") || Take("\t") || Take("\u00A0") || Take("\u202F")) continue;
            return;
        }
    }

    bool Take(std::string_view literal) {
        if (!rest_.starts_with(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }

    // The first of `literals` the text starts with; its place in the list.
    template <std::size_t N>
    std::optional<std::size_t> TakeOneOf(const std::array<std::string_view, N> &literals) {
        for (std::size_t i = 0; i < N; ++i)
            if (Take(literals[i])) return i;
        return std::nullopt;
    }

    std::string TakeDigits() {
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') ++n;
        std::string digits(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return digits;
    }

    // A number: digits, then optionally a comma or point and more digits.
    std::optional<Decimal> TakeNumber() {
        const std::string whole = TakeDigits();
        if (whole.empty()) return std::nullopt;
        std::string fraction;
        const Cursor before = *this;
        if (Take(",") || Take(".")) {
            fraction = TakeDigits();
            if (fraction.empty()) {
                *this = before;
                return std::nullopt;
            }
        }
        return Make(whole + fraction, -static_cast<std::int64_t>(fraction.size()));
    }

    static Decimal Make(std::string digits, std::int64_t exponent) {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        return {std::move(digits), exponent};
    }

private:
    std::string_view rest_;
};

// Letters that stand for a power of ten, as a prefix or in the RKM form; each
// with its power. Latin and Cyrillic k in both cases; M and G upper-case only.
constexpr std::array<std::string_view, 8> kPrefixes = {"k", "K", "\u043A", "\u041A",  // к К
                                                       "M", "\u041C",                  // М
                                                       "G", "\u0413"};                 // Г
constexpr std::array<int, 8> kPrefixPowers = {3, 3, 3, 3, 6, 6, 9, 9};
// The RKM form's letter for no power: R.
constexpr std::array<std::string_view, 2> kOhmLetter = {"R", "r"};
// The unit word: Ом in either case, Ohm in either case, Ω (and the ohm sign).
constexpr std::array<std::string_view, 14> kOhmWords = {
    "\u041E\u043C", "\u043E\u043C", "\u041E\u041C", "\u043E\u041C",  // Ом ом ОМ оМ
    "Ohm", "ohm", "OHM", "OHm", "OhM", "oHM", "oHm", "ohM",
    "\u03A9", "\u2126",  // Ω, Ω
};
constexpr std::array<std::string_view, 3> kPlusMinus = {"\u00B1", "+-", "+/-"};

// The value part: a number with an optional unit, or the RKM form.
std::optional<Decimal> TakeValue(Cursor &in) {
    const Cursor start = in;
    const std::string before = in.TakeDigits();
    // RKM: a letter in place of the decimal point, digits on either side.
    const auto prefix = in.TakeOneOf(kPrefixes);
    const bool ohmLetter = !prefix && in.TakeOneOf(kOhmLetter);
    if (prefix || ohmLetter) {
        const std::string after = in.TakeDigits();
        if (before.empty() && after.empty()) return std::nullopt;
        if (!after.empty() || ohmLetter) {
            const int power = prefix ? kPrefixPowers[*prefix] : 0;
            in.SkipSpaces();
            in.TakeOneOf(kOhmWords);
            return Cursor::Make(before + after, power - static_cast<std::int64_t>(after.size()));
        }
    }
    // A number, then optionally a prefix and the unit word.
    in = start;
    auto number = in.TakeNumber();
    if (!number) return std::nullopt;
    in.SkipSpaces();
    if (const auto p = in.TakeOneOf(kPrefixes)) {
        number->exponent += kPrefixPowers[*p];
        in.SkipSpaces();
    }
    in.TakeOneOf(kOhmWords);
    return number;
}

// The digits' value in hundredths of a percent, where it is a whole number.
std::optional<std::int32_t> Hundredths(const Decimal &percent) {
    std::string digits = percent.digits;
    std::int64_t exponent = percent.exponent + 2;
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0 || digits.size() + static_cast<std::size_t>(exponent) > 6) return std::nullopt;
    std::int32_t value = 0;
    for (const char d : digits) value = value * 10 + (d - '0');
    for (std::int64_t i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// "Такого допуска нет…", naming the tolerances the colours have.
std::string NoSuchTolerance() {
    std::string text = "Такого допуска нет в цветах полос. Есть: ";
    bool first = true;
    for (const Colour c : Entries(Table::Tolerance)) {
        text += (first ? "" : ", ") + std::string(Describe(c).toleranceText);
        first = false;
    }
    return text + ".";
}

// The colour that stands for `value` in `table`'s list.
Colour ColourFor(Table table, std::int32_t value) {
    const auto entries = Entries(table);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (LookUp(table, static_cast<int>(i))->value == value) return entries[i];
    return entries.front();  // every caller asks for a value the list has
}

// The bands of a value with `digitCount` digits, where they fit.
std::optional<Reading> Bands(const std::string &significant, std::int64_t exponent,
                             BandCount count) {
    const std::size_t digitCount = count == BandCount::Five ? 3 : 2;
    if (significant.size() > digitCount) return std::nullopt;
    const std::string digits =
        significant + std::string(digitCount - significant.size(), '0');
    const std::int64_t multiplier =
        exponent - static_cast<std::int64_t>(digitCount - significant.size());
    if (multiplier < -2 || multiplier > 9) return std::nullopt;
    Reading reading{count, {}};
    const auto roles = BandRoles(count);
    for (std::size_t band = 0; band < digitCount; ++band)
        reading.bands[band] = ColourFor(roles[band], digits[band] - '0');
    reading.bands[digitCount] =
        ColourFor(Table::Multiplier, static_cast<std::int32_t>(multiplier + 3));
    return reading;
}

}  // namespace

std::variant<Reading, Refusal> BandsForValue(std::string_view text, BandCount shown) {
    Cursor in(text);
    in.SkipSpaces();
    if (in.AtEnd()) return Refusal{std::string(kEmpty)};
    const auto value = TakeValue(in);
    if (!value) return Refusal{std::string(kUnreadable)};
    in.SkipSpaces();
    std::optional<Decimal> tolerance;
    if (!in.AtEnd()) {
        in.TakeOneOf(kPlusMinus);
        in.SkipSpaces();
        tolerance = in.TakeNumber();
        in.SkipSpaces();
        if (!tolerance || !in.Take("%")) return Refusal{std::string(kUnreadable)};
        in.SkipSpaces();
        if (!in.AtEnd()) return Refusal{std::string(kUnreadable)};
    }

    // The significant digits: trailing zeros go into the exponent.
    std::string significant = value->digits;
    std::int64_t exponent = value->exponent;
    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++exponent;
    }
    if (significant.empty()) return Refusal{std::string(kZero)};
    if (significant.size() > 3) return Refusal{std::string(kTooManyDigits)};

    const BandCount other = shown == BandCount::Four ? BandCount::Five : BandCount::Four;
    auto reading = significant.size() == 3 ? Bands(significant, exponent, BandCount::Five)
                                           : Bands(significant, exponent, shown);
    if (!reading && significant.size() < 3) reading = Bands(significant, exponent, other);
    if (!reading) {
        // The multiplier it would need is below silver (×0,01) or above white.
        const std::int64_t size = static_cast<std::int64_t>(significant.size());
        const std::int64_t multiplier = exponent - (size < 3 ? 2 - size : 0);
        return Refusal{std::string(multiplier < -2 ? kTooSmall : kTooLarge)};
    }

    if (tolerance) {
        const auto hundredths = Hundredths(*tolerance);
        const auto colours = Entries(Table::Tolerance);
        const auto match = std::find_if(colours.begin(), colours.end(), [&](Colour c) {
            return hundredths && Describe(c).toleranceHundredths == *hundredths;
        });
        if (match == colours.end()) return Refusal{NoSuchTolerance()};
        reading->bands[BandRoles(reading->count).size() - 1] = *match;
    }
    return *reading;
}

}  // namespace colorcode
