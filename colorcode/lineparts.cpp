// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineparts.h"

#include <algorithm>
#include <array>

namespace colorcode {
namespace {

// Letters that stand for a power of ten, as a prefix or in the RKM form; each
// with its power. Latin and Cyrillic k in both cases; M and G upper-case only.
constexpr std::array<std::string_view, 8> kPrefixes = {"k", "K", "\u043A", "\u041A",  // к К
                                                       "M", "\u041C",                  // М
                                                       "G", "\u0413"};                 // Г
constexpr std::array<int, 8> kPrefixPowers = {3, 3, 3, 3, 6, 6, 9, 9};
// Milli, Latin and Cyrillic: never a resistor's value.
constexpr std::array<std::string_view, 2> kMilliLetters = {"m", "\u043C"};  // м
// The RKM form's letter for no power: R.
constexpr std::array<std::string_view, 2> kOhmLetter = {"R", "r"};
// The first letter of Ом, Cyrillic or (typed across two layouts) Latin, and
// the second.
constexpr std::array<std::string_view, 4> kOhmFirst = {"\u041E", "\u043E", "O", "o"};  // О о
constexpr std::array<std::string_view, 2> kOhmSecond = {"\u043C", "\u041C"};           // м М
constexpr std::array<std::string_view, 2> kOhmSigns = {"\u03A9", "\u2126"};            // Ω Ω
constexpr std::array<std::string_view, 3> kPlusMinus = {"\u00B1", "+-", "+/-"};
// Ватт, in any case: В or в, then т or Т.
constexpr std::array<std::string_view, 2> kWattFirst = {"\u0412", "\u0432"};
constexpr std::array<std::string_view, 2> kWattSecond = {"\u0442", "\u0422"};
// Micro, before a unit of resistance: мк, the micro sign, Greek mu, and u
// (only where Ohm follows: alone it is no prefix of ours).
constexpr std::array<std::string_view, 3> kMicroLetters = {"\u043C\u043A", "\u00B5", "\u03BC"};
// Units of capacitance and inductance, and the small prefixes they come
// with (pico to milli; мк and µ are micro).
constexpr std::array<std::string_view, 10> kSmallPrefixes = {
    "\u043C\u043A", "\u00B5", "\u03BC", "u", "n", "p", "\u043D", "\u043F", "m", "\u043C"};
constexpr std::array<std::string_view, 8> kOtherUnits = {
    "F", "f", "\u0424", "\u0444", "H", "h", "\u0413\u043D", "\u0433\u043D"};  // Ф ф Гн гн
// IEC 60062's tolerance letters, as printed on parts and in parts lists, in
// hundredths of a percent; M (±20%) is a resistor without a tolerance band.
struct ToleranceLetter {
    std::string_view letter;
    std::int32_t hundredths;
};
constexpr std::array<ToleranceLetter, 9> kToleranceLetters = {{
    {"W", 5}, {"B", 10}, {"C", 25}, {"D", 50}, {"F", 100}, {"G", 200}, {"J", 500},
    {"K", 1000}, {"M", kNoBandToleranceHundredths}}};

// The unit word; nothing taken where none stands.
OhmWord TakeOhmWord(Cursor &in) {
    if (in.TakeOneOf(kOhmSigns)) return OhmWord::Sign;
    if (in.TakeAnyCase("ohm")) {
        in.TakeAnyCase("s");
        return OhmWord::English;
    }
    Cursor word = in;
    if (word.TakeOneOf(kOhmFirst) && word.TakeOneOf(kOhmSecond)) {
        in = word;
        return OhmWord::Sign;
    }
    return OhmWord::None;
}

// A unit of capacitance or inductance, with or without its prefix.
bool TakeOtherUnit(Cursor &in) {
    Cursor unit = in;
    unit.TakeOneOf(kSmallPrefixes);
    if (!unit.TakeOneOf(kOtherUnits)) return false;
    in = unit;
    return true;
}

// Micro before a unit of resistance (or мк, µ alone).
bool TakeMicro(Cursor &in) {
    if (in.TakeOneOf(kMicroLetters)) return true;
    Cursor u = in;
    if (!u.Take("u")) return false;
    u.SkipSpaces();
    if (TakeOhmWord(u) == OhmWord::None) return false;
    in = u;
    return true;
}

Value Refused(Cause cause) {
    Value value;
    value.marked = true;
    value.refusal = Refuse(cause);
    return value;
}

// A tolerance: a percentage or, where `letter` allows, its letter.
std::optional<Tolerance> TakeTolerance(Cursor &in, bool letter) {
    if (letter)
        for (const ToleranceLetter &l : kToleranceLetters)
            if (in.Take(l.letter)) return Tolerance{l.hundredths, false};
    Cursor at = in;
    const auto sign = at.TakeOneOf(kPlusMinus);
    at.SkipSpaces();
    const auto percent = at.TakeNumber();
    at.SkipSpaces();
    if (!percent || !at.Take("%")) return std::nullopt;
    in = at;
    return Tolerance{Hundredths(*percent), (sign && *sign > 0) || percent->separator == '.'};
}

// A power rating, which no band shows: 0.25W, 0,25 Вт, 1/4 W, 250mW, 250 мВт.
bool TakePower(Cursor &in) {
    Cursor at = in;
    if (!at.TakeNumber()) return false;
    if (at.Take("/") && at.TakeDigits().empty()) return false;
    at.SkipSpaces();
    at.TakeOneOf(kMilliLetters);
    if (!at.TakeAnyCase("w") && !(at.TakeOneOf(kWattFirst) && at.TakeOneOf(kWattSecond)))
        return false;
    in = at;
    return true;
}

// The readers of the parts after the value, tried in this order.
struct PartReader {
    PartKind kind;
    std::optional<Part> (*take)(Cursor &in, PartPlace place);
};
constexpr std::array<PartReader, 2> kPartReaders = {{
    {PartKind::Tolerance,
     [](Cursor &in, PartPlace place) -> std::optional<Part> {
         const auto tolerance = TakeTolerance(in, place.letterAllowed);
         if (!tolerance) return std::nullopt;
         return Part{PartKind::Tolerance, *tolerance};
     }},
    {PartKind::Power,
     [](Cursor &in, PartPlace) -> std::optional<Part> {
         if (!TakePower(in)) return std::nullopt;
         return Part{PartKind::Power, {}};
     }},
}};

}  // namespace

std::optional<Value> TakeValue(Cursor &in) {
    const Cursor start = in;
    const std::string before = in.TakeDigits();
    // RKM: a letter in place of the decimal point, digits on either side.
    const Cursor letterAt = in;
    const auto prefix = in.TakeOneOf(kPrefixes);
    const bool ohmLetter = !prefix && in.TakeOneOf(kOhmLetter);
    const bool milli = !prefix && !ohmLetter && !before.empty() && in.TakeOneOf(kMilliLetters);
    if (prefix || ohmLetter || milli) {
        const std::string_view letter =
            letterAt.Rest().substr(0, letterAt.Rest().size() - in.Rest().size());
        const std::string after = in.TakeDigits();
        if (milli && !after.empty()) return Refused(Cause::Milli);  // 4m7
        if (before.empty() && after.empty()) return std::nullopt;
        if (!after.empty() || ohmLetter) {
            const int power = prefix ? kPrefixPowers[*prefix] : 0;
            Value value;
            value.number =
                DecimalOf(before + after, power - static_cast<std::int64_t>(after.size()));
            value.marked = true;
            value.written = {start.At(), in.At(), power, 0, {}, std::string(letter),
                             !before.empty()};
            in.SkipSpaces();
            TakeOhmWord(in);
            return value;
        }
    }
    // A number, then optionally a prefix and the unit word, or R for ohms
    // (4.7R, 0,22R).
    in = start;
    auto number = in.TakeNumber(true);
    if (!number) return std::nullopt;
    Value value;
    value.number = *number;
    value.written = {start.At(), number->mantissaEnd, static_cast<int>(number->scientific),
                     number->separator, number->groupSpace, {}, true};
    in.SkipSpaces();
    if (TakeOtherUnit(in)) return Refused(Cause::NotResistance);
    if (TakeMicro(in)) return Refused(Cause::Micro);
    int power = 0;
    if (in.TakeAnyCase("meg")) {  // a circuit simulator's mega
        power = 6;
    } else if (in.TakeOneOf(kMilliLetters)) {
        return Refused(Cause::Milli);
    } else if (const auto p = in.TakeOneOf(kPrefixes)) {
        power = kPrefixPowers[*p];
    } else if (Cursor r = in; r.TakeOneOf(kOhmLetter) && !r.NextIsDigit()) {
        in = r;  // (R and digits are the next value's: "47 R47")
        value.marked = true;
        return value;
    }
    if (power) {
        value.number.exponent += power;
        value.written.power += power;
        value.marked = true;
    }
    in.SkipSpaces();
    value.word = TakeOhmWord(in);
    if (value.word != OhmWord::None) value.marked = true;
    return value;
}

std::optional<Value> TakeCode(Cursor &in) {
    const auto taken = TakeSmdCode(in.Rest());
    if (!taken) return std::nullopt;
    in.Skip(taken->length);
    if (const auto *refusal = std::get_if<Refusal>(&taken->code)) {
        Value value;
        value.marked = true;
        value.refusal = *refusal;
        return value;
    }
    const SmdCode &code = std::get<SmdCode>(taken->code);
    Value value;
    value.number = DecimalOf(std::to_string(code.value.significand), code.value.exponent);
    value.marked = true;
    value.code = code;
    return value;
}

std::optional<Part> TakePart(Cursor &in, PartPlace place, std::span<const PartKind> seen) {
    for (const PartReader &reader : kPartReaders) {
        if (std::find(seen.begin(), seen.end(), reader.kind) != seen.end()) continue;
        if (auto part = reader.take(in, place)) return part;
    }
    return std::nullopt;
}

Refusal AmbiguousComma(const std::pair<std::string, std::string> &parts) {
    const auto &[whole, three] = parts;
    std::string decimal = whole + ',' + three;
    while (decimal.back() == '0') decimal.pop_back();
    if (decimal.back() == ',') decimal.pop_back();
    std::string kilo = three;
    while (!kilo.empty() && kilo.back() == '0') kilo.pop_back();
    const std::string typed = whole + ',' + three, thousand = whole + three,
                      grouped = whole + ' ' + three, rkm = whole + 'k' + kilo;
    return Refuse(Cause::EnglishThousands, typed, {typed, decimal, thousand, grouped, rkm});
}

}  // namespace colorcode
