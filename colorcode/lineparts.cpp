// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineparts.h"

#include <algorithm>
#include <array>

#include "codepoints.h"

namespace colorcode {
namespace {

// Letters that stand for a power of ten, as a prefix or in the RKM form; each
// with its power. Latin and Cyrillic k in both cases; M and G upper-case only.
constexpr std::array<std::string_view, 8> kPrefixes = {"k", "K",      "\u043A", "\u041A",  // к К
                                                       "M", "\u041C",                      // М
                                                       "G", "\u0413"};                     // Г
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
constexpr std::array<ToleranceLetter, 9> kToleranceLetters = {{{"W", 5},
                                                               {"B", 10},
                                                               {"C", 25},
                                                               {"D", 50},
                                                               {"F", 100},
                                                               {"G", 200},
                                                               {"J", 500},
                                                               {"K", 1000},
                                                               {"M", kNoBandToleranceHundredths}}};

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

// A letter, Latin or Cyrillic, at the cursor.
bool LetterAt(const Cursor &in) {
    if (in.AtEnd()) return false;
    if (const char c = in.Rest()[0]; static_cast<unsigned char>(c) < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const CodePoint c = CodePointAt(in.Rest(), 0);
    return (c.value >= 'A' && c.value <= 'Z') || (c.value >= 'a' && c.value <= 'z') ||
           (c.wellFormed && c.value >= 0x400 && c.value <= 0x4FF);
}

// A word at the cursor that is no prefix or unit of a value: a letter
// (meg taken whole) followed by another letter that does not start the unit.
bool StartsAnotherWord(const Cursor &in) {
    Cursor word = in;
    if (TakeOhmWord(word) != OhmWord::None) return false;
    if (!word.TakeAnyCase("meg")) {
        if (!LetterAt(word)) return false;
        word.Skip(CodePointAt(word.Rest(), 0).length);
    }
    Cursor unit = word;
    if (!LetterAt(word) || TakeOhmWord(unit) != OhmWord::None) return false;
    // A tolerance letter after the prefix: 47 KK, 0,33 MK.
    const bool letter = std::any_of(kToleranceLetters.begin(), kToleranceLetters.end(),
                                    [&](const ToleranceLetter &l) { return unit.Take(l.letter); });
    return !letter || LetterAt(unit);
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

// Packages' size codes (inches), as parts lists write them.
constexpr std::array<std::string_view, 13> kPackageCodes = {"01005", "0201", "0402", "0603", "0805",
                                                            "1008",  "1206", "1210", "1812", "2010",
                                                            "2220",  "2512", "2816"};
// The same sizes' metric codes (1608 is 0603).
constexpr std::array<std::string_view, 11> kMetricCodes = {
    "1005", "1608", "2012", "3216", "3225", "3246", "4532", "5025", "5750", "6332", "7142"};
// Both, one table.
constexpr auto kSizeCodes = [] {
    std::array<std::string_view, kPackageCodes.size() + kMetricCodes.size()> all{};
    std::copy(kPackageCodes.begin(), kPackageCodes.end(), all.begin());
    std::copy(kMetricCodes.begin(), kMetricCodes.end(), all.begin() + kPackageCodes.size());
    return all;
}();
// Packages by name, in any case.
constexpr std::array<std::string_view, 7> kPackageNames = {"MiniMELF", "MicroMELF", "MELF", "SMD",
                                                           "SMT",      "THT",       "TH"};
// The words of a part's kind and make, in any case; the longer first.
constexpr std::array<std::string_view, 33> kKindWords = {"thick film",
                                                         "thin film",
                                                         "metal film",
                                                         "carbon film",
                                                         "metal oxide",
                                                         "current sense",
                                                         "general purpose",
                                                         "surface mount",
                                                         "through hole",
                                                         "smd resistor",
                                                         "resistors",
                                                         "resistor",
                                                         "res",
                                                         "tf",
                                                         "mf",
                                                         "cf",
                                                         "mo",
                                                         "carbon",
                                                         "chip",
                                                         "film",
                                                         "thick",
                                                         "thin",
                                                         "metal",
                                                         "wirewound",
                                                         "ww",
                                                         "fixed",
                                                         "precision",
                                                         "automotive",
                                                         "aec-q200",
                                                         "anti-sulfur",
                                                         "metric",
                                                         "axial",
                                                         "radial"};
constexpr std::array<std::string_view, 6> kKindWordsCyrillic = {
    "\u0420\u0435\u0437\u0438\u0441\u0442\u043E\u0440\u044B",  // Резисторы
    "\u0440\u0435\u0437\u0438\u0441\u0442\u043E\u0440\u044B",  // резисторы
    "\u0420\u0415\u0417\u0418\u0421\u0422\u041E\u0420",        // РЕЗИСТОР
    "\u0420\u0435\u0437\u0438\u0441\u0442\u043E\u0440",        // Резистор
    "\u0440\u0435\u0437\u0438\u0441\u0442\u043E\u0440",        // резистор
    "\u0427\u0418\u041F"};                                     // ЧИП
// Not fitted: the marks a parts list puts in place of a value, in any case.
constexpr std::array<std::string_view, 8> kNotFitted = {"DNP",  "DNF", "DNI", "N/A",
                                                        "n.c.", "NC",  "NA",  "NF"};
constexpr std::array<std::string_view, 2> kDashes = {"\u2014", "\u2013"};  // — –
// A resistor network or array, in any case.
constexpr std::array<std::string_view, 3> kNetworkWords = {"array", "network", "rmat"};
constexpr std::array<std::string_view, 3> kTimes = {"\u00D7", "\u0445", "\u0425"};  // × х Х
constexpr std::array<std::string_view, 2> kMillimetres = {"mm", "\u043C\u043C"};    // мм
constexpr std::array<std::string_view, 4> kVolts = {"V", "v", "\u0412", "\u0432"};  // В в

// The text from `from` to the cursor.
std::string_view Since(const Cursor &from, const Cursor &to) {
    return from.Rest().substr(0, from.Rest().size() - to.Rest().size());
}

// A number as the line under the bands writes it: a decimal comma.
std::string CommaNumber(std::string_view typed) {
    std::string text(typed);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The first of `words` the text starts with, in any case (ASCII).
template <std::size_t N>
bool TakeWordAnyCase(Cursor &in, const std::array<std::string_view, N> &words) {
    for (const std::string_view word : words)
        if (in.TakeAnyCase(word)) return true;
    return false;
}

std::optional<Part> ReadTolerance(Cursor &in, const PartPlace &place) {
    const auto tolerance = TakeTolerance(in, place.letterAllowed);
    if (!tolerance) return std::nullopt;
    Part part = PartOf(PartKind::Tolerance);
    part.tolerance = *tolerance;
    return part;
}

// The number of a power rating as typed: 0.25, 0,25, 1/4.
double Watts(std::string_view number) {
    const auto read = [](std::string_view digits) {
        double value = 0, scale = 0;
        for (const char c : digits) {
            if (c == ',' || c == '.') {
                scale = 1;
            } else if (IsDigit(c)) {
                value = value * 10 + (c - '0');
                scale *= 10;
            }
        }
        return scale > 0 ? value / scale : value;
    };
    const std::size_t slash = number.find('/');
    if (slash == std::string_view::npos) return read(number);
    return read(number.substr(0, slash)) / read(number.substr(slash + 1));
}

// "0,25 Вт", "1/4 Вт", "250 мВт".
std::optional<Part> ReadPower(Cursor &in, const PartPlace &) {
    Cursor at = in;
    if (!at.TakeNumber()) return std::nullopt;
    if (at.Take("/") && at.TakeDigits().empty()) return std::nullopt;
    const std::string_view number = Since(in, at);
    at.SkipSpaces();
    const bool milli = at.TakeOneOf(kMilliLetters).has_value();
    if (!at.TakeAnyCase("w") && !(at.TakeOneOf(kWattFirst) && at.TakeOneOf(kWattSecond)))
        return std::nullopt;
    in = at;
    Part part = PartOf(PartKind::Power);
    part.named = CommaNumber(number) + (milli ? " мВт" : " Вт");
    part.watts = Watts(number) / (milli ? 1000 : 1);
    return part;
}

// "75 В", "1,5 кВ".
std::optional<Part> ReadVoltage(Cursor &in, const PartPlace &place) {
    Cursor at = in;
    if (!at.TakeNumber()) return std::nullopt;
    const std::string_view number = Since(in, at);
    const bool glued = !at.AtSpace();
    at.SkipSpaces();
    const bool kilo = at.Take("k") || at.Take("\u043A");
    const auto volt = at.TakeOneOf(kVolts);
    if (!volt) return std::nullopt;
    // Two digits and a Cyrillic В glued are EIA-96's B typed on a Russian
    // layout; with the box checked, two digits and any V are a code's.
    if (glued && !kilo && (*volt >= 2 || place.codes) && number.size() == 2) return std::nullopt;
    at.TakeAnyCase("dc") || at.TakeAnyCase("ac");
    in = at;
    Part part = PartOf(PartKind::Voltage);
    part.named = CommaNumber(number) + (kilo ? " кВ" : " В");
    return part;
}

// "100 ppm/K": ±100ppm, 50 ppm/K, 25ppm/°C, TC100, TCR 50, ТКС 100.
std::optional<Part> ReadTemperatureCoefficient(Cursor &in, const PartPlace &) {
    Cursor at = in;
    const bool named =
        at.TakeAnyCase("tcr") || at.TakeAnyCase("tc") || at.Take("\u0422\u041A\u0421");  // ТКС
    at.SkipSpaces();
    if (!named) at.Take("\u00B1") || at.Take("+/-") || at.Take("+-");
    const std::string digits = at.TakeDigits();
    if (digits.empty()) return std::nullopt;
    at.SkipSpaces();
    const bool ppm = at.TakeAnyCase("ppm");
    if (!named && !ppm) return std::nullopt;
    if (ppm) at.Take("/K") || at.Take("/\u00B0C") || at.Take("/C") || at.Take("/\u00B0");
    in = at;
    Part part = PartOf(PartKind::TemperatureCoefficient);
    part.named = digits + " ppm/K";
    return part;
}

// "1,6 × 0,8 мм", "3,2 мм": sizes in millimetres.
std::optional<Part> ReadSize(Cursor &in, const PartPlace &) {
    Cursor at = in;
    if (!at.TakeNumber()) return std::nullopt;
    std::string named = CommaNumber(Since(in, at));
    at.SkipSpaces();
    bool unit = at.TakeOneOf(kMillimetres).has_value();
    Cursor times = at;
    times.SkipSpaces();
    if (times.Take("x") || times.Take("X") || times.Take("*") || times.TakeOneOf(kTimes)) {
        times.SkipSpaces();
        const Cursor second = times;
        if (times.TakeNumber()) {
            named += " × " + CommaNumber(Since(second, times));
            times.SkipSpaces();
            unit = times.TakeOneOf(kMillimetres).has_value();
            at = times;
        }
    }
    if (!unit) return std::nullopt;
    in = at;
    Part part = PartOf(PartKind::Size);
    part.named = named + " мм";
    return part;
}

// A size code (0402, which is also a value: 402 Ом), R and a size code
// (R0402), or a package's name.
std::optional<Part> ReadPackage(Cursor &in, const PartPlace &place) {
    if (!LetterAt(in) && !in.NextIsDigit()) return std::nullopt;
    Cursor at = in;
    const bool r = at.Take("R");
    // Size codes are four or five digits.
    std::size_t digits = 0;
    while (digits < at.Rest().size() && IsDigit(at.Rest()[digits])) ++digits;
    for (const std::string_view code : kSizeCodes) {
        if (code.size() != digits) continue;
        Cursor after = at;
        if (!after.Take(code) || after.NextIsDigit()) continue;
        Part part = PartOf(PartKind::Package);
        part.named = std::string(Since(in, after));
        if (!r) {
            // A size code with a unit after it is a value: 1210 Ом.
            Cursor value = in;
            part.value = place.codes ? TakeCode(value) : TakeValue(value);
            if (part.value && part.value->marked && !place.codes) return std::nullopt;
        }
        in = after;
        return part;
    }
    if (r || !TakeWordAnyCase(at, kPackageNames)) return std::nullopt;
    Part part = PartOf(PartKind::Package);
    part.named = std::string(Since(in, at));
    in = at;
    return part;
}

std::optional<Part> ReadWord(Cursor &in, const PartPlace &) {
    if (!LetterAt(in)) return std::nullopt;
    Cursor at = in;
    if (!TakeWordAnyCase(at, kKindWords) && !at.TakeOneOf(kKindWordsCyrillic)) return std::nullopt;
    Part part = PartOf(PartKind::Word);
    part.named = std::string(Since(in, at));
    in = at;
    return part;
}

std::optional<Part> ReadNotFitted(Cursor &in, const PartPlace &) {
    if (in.AtEnd() || (!LetterAt(in) && in.Rest()[0] != '\xE2')) return std::nullopt;  // — –
    Cursor at = in;
    if (!TakeWordAnyCase(at, kNotFitted) && !at.TakeOneOf(kDashes)) return std::nullopt;
    Part part = PartOf(PartKind::NotFitted);
    part.named = std::string(Since(in, at));
    in = at;
    return part;
}

// RMAT…, array, network; a count and a size code: 4x0402.
std::optional<Part> ReadNetwork(Cursor &in, const PartPlace &) {
    if (!LetterAt(in) && !in.NextIsDigit()) return std::nullopt;
    Cursor at = in;
    if (TakeWordAnyCase(at, kNetworkWords)) {
        while (!at.AtEnd() && !at.AtSpace()) at.Skip(1);  // the rest of RMAT4-0402…
    } else {
        if (at.TakeDigits().empty()) return std::nullopt;
        if (!at.Take("x") && !at.Take("X") && !at.TakeOneOf(kTimes)) return std::nullopt;
        const auto code = std::find_if(kPackageCodes.begin(), kPackageCodes.end(),
                                       [&](std::string_view c) { return at.Take(c); });
        if (code == kPackageCodes.end()) return std::nullopt;
    }
    Part part = PartOf(PartKind::Network);
    part.named = std::string(Since(in, at));
    in = at;
    return part;
}

// In a row: one to three Latin capitals and a number (R14, RN2, C5); one
// with R alone is also a value (R14 = 0,14 Ом) where the row has no other.
std::optional<Part> ReadDesignator(Cursor &in, const PartPlace &place) {
    if (!place.row) return std::nullopt;
    Cursor at = in;
    std::size_t letters = 0;
    while (letters < 3 && !at.AtEnd() && at.Rest()[0] >= 'A' && at.Rest()[0] <= 'Z') {
        at.Skip(1);
        ++letters;
    }
    if (letters == 0 || !at.NextIsDigit() || at.Rest()[0] == '0') return std::nullopt;
    at.TakeDigits();
    Part part = PartOf(PartKind::Designator);
    part.named = std::string(Since(in, at));
    if (letters == 1 && part.named[0] == 'R') {
        Cursor value = in;
        part.value = place.codes ? TakeCode(value) : TakeValue(value);
    }
    in = at;
    return part;
}

std::optional<Part> ReadValue(Cursor &in, const PartPlace &place) {
    if (!place.apart) return std::nullopt;  // 4k7 5%4k7: no second value glued on
    Cursor at = in;
    bool negative = false;
    if (!place.codes && (at.Take("-") || at.Take("\u2212"))) {
        negative = true;
        at.SkipSpaces();
    }
    const Cursor start = at;
    auto value = place.codes ? TakeCode(at) : TakeValue(at);
    if (!value) return std::nullopt;
    // A value stands whole (white space or the field's end after it), or
    // with a tolerance or power right after it; a refused one for its cause.
    const bool whole = at.AtEnd() || at.AtSpace() || at.AfterSpace();
    Cursor rest = at;
    const PartPlace after{value->marked, false, place.row, place.codes, true};
    if (!value->refusal && !whole && !ReadTolerance(rest, after) && !ReadPower(rest, after)) {
        // What follows it is what can't be read.
        Part unknown = PartOf(PartKind::Unknown);
        unknown.begin = at.At();
        return unknown;
    }
    Part part = PartOf(PartKind::Value);
    part.begin = start.At();
    part.value = std::move(*value);
    part.negative = negative;
    in = at;
    return part;
}

// The readers, each with whether it reads only a whole unspaced part
// (after white space or a field's start, up to white space or the field's
// end). The value's reader gives an unknown part where what follows the
// value can't be read ("470J": at "J").
struct PartReader {
    PartKind kind;
    bool wholePart;
    std::optional<Part> (*take)(Cursor &in, const PartPlace &place);
};
constexpr PartReader kNotFittedReader{PartKind::NotFitted, true, ReadNotFitted},
    kNetworkReader{PartKind::Network, true, ReadNetwork},
    kWordReader{PartKind::Word, true, ReadWord},
    kPackageReader{PartKind::Package, true, ReadPackage},
    kDesignatorReader{PartKind::Designator, true, ReadDesignator},
    kToleranceReader{PartKind::Tolerance, false, ReadTolerance},
    kPowerReader{PartKind::Power, false, ReadPower},
    kVoltageReader{PartKind::Voltage, true, ReadVoltage},
    kCoefficientReader{PartKind::TemperatureCoefficient, true, ReadTemperatureCoefficient},
    kSizeReader{PartKind::Size, true, ReadSize}, kValueReader{PartKind::Value, false, ReadValue};
// The orders they are tried in. Before the line's value, a number is the
// value ("50 %" is 50 and a part not read, as ever); after it, a tolerance
// (4k7 5 %). A code always as before the value: before a power or
// tolerance (820W is the code 820 and ±0,05%).
constexpr std::array<PartReader, 11> kBeforeValueReaders = {
    kNotFittedReader,  kNetworkReader,   kWordReader,        kPackageReader,
    kDesignatorReader, kVoltageReader,   kCoefficientReader, kSizeReader,
    kValueReader,      kToleranceReader, kPowerReader};
constexpr std::array<PartReader, 11> kAfterValueReaders = {
    kNotFittedReader,   kNetworkReader,   kWordReader,  kPackageReader,
    kDesignatorReader,  kToleranceReader, kPowerReader, kVoltageReader,
    kCoefficientReader, kSizeReader,      kValueReader};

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
            value.written = {start.At(),          in.At(),        power, 0, {},
                             std::string(letter), !before.empty()};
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
    value.written = {start.At(),
                     number->mantissaEnd,
                     static_cast<int>(number->scientific),
                     number->separator,
                     number->groupSpace,
                     {},
                     true};
    in.SkipSpaces();
    if (TakeOtherUnit(in)) return Refused(Cause::NotResistance);
    if (TakeMicro(in)) return Refused(Cause::Micro);
    // Apart from the number, a letter is its prefix or unit only as a word
    // of its own or before the unit word (4,7 к Ом, 4,7 kOhm): in 0402 MELF,
    // 0603 RES or 10 metal film it starts another word.
    if (in.AfterSpace() && StartsAnotherWord(in)) return value;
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

std::optional<Part> TakePart(Cursor &in, const PartPlace &place) {
    const Cursor start = in;
    std::optional<Part> unknown;  // a value with what can't be read after it
    const auto &readers =
        place.valueSeen && !place.codes ? kAfterValueReaders : kBeforeValueReaders;
    for (const PartReader &reader : readers) {
        if (reader.wholePart && !place.apart) continue;
        Cursor at = in;
        auto part = reader.take(at, place);
        if (!part || (reader.wholePart && !at.AtEnd() && !at.AtSpace() && !at.AfterSpace()))
            continue;
        if (part->kind == PartKind::Unknown) {
            if (!unknown) unknown = std::move(part);
            continue;
        }
        if (reader.kind != PartKind::Value) part->begin = start.At();
        part->end = at.At();
        in = at;
        return part;
    }
    return unknown;
}

bool IsDash(std::string_view named) {
    return std::find(kDashes.begin(), kDashes.end(), named) != kDashes.end();
}

bool IsBare(const Value &value) {
    return !value.marked && !value.refusal && value.number.separator == 0 &&
           value.number.groupSpace.empty() && value.number.scientific == 0 && !value.code;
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
