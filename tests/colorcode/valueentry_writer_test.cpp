// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value reader over every reading written every way, and texts of every
// cause of refusal in every form.
#include "valueentry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;
using enum Colour;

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
        if (Below(8) == 0) return Scientific(digits, exponent, marked);
        static const int powers[] = {0, 3, 6, 9};
        const int power = powers[Below(4)];
        std::string whole, fraction;
        Split(digits, exponent - power, whole, fraction);
        if (Below(3) == 0) return Rkm(whole, fraction, power, marked);
        std::string text = Below(3) == 0 ? Grouped(whole) : whole;
        if (!fraction.empty() || Below(8) == 0)
            text += std::string(Below(2) ? "," : ".") + (fraction.empty() ? "0" : fraction);
        static const char *const gaps[] = {"", " ", "\u00A0"};
        static const char *const ohms[] = {"",   "Ом", "ом", "ОМ",   "Ohm",  "OHM", "Ω", "Oм",
                                           "oм", "R",  "r",  "ohms", "OHMS", "Ohms"};
        static const char *const kilo[] = {"k",    "K",  "к",    "К",     "кОм",   "kOhm",
                                           "kΩ",   "к Ом", "кOм", "kohms", "kOhms"};
        static const char *const mega[] = {"M",    "М",   "МОм", "MOhm",  "MOhms",
                                           "meg",  "Meg", "MEG", "meg Ом"};
        static const char *const giga[] = {"G", "Г", "ГОм", "GOhm", "GΩ"};
        const char *unit = power == 0   ? OneOf(ohms)
                           : power == 3 ? OneOf(kilo)
                           : power == 6 ? OneOf(mega)
                                        : OneOf(giga);
        marked = *unit != '\0';
        if (marked) text += std::string(OneOf(gaps)) + unit;
        return text;
    }

    // digits × 10^exponent as a number and a power of ten after e or E,
    // then optionally the unit.
    std::string Scientific(const std::string &digits, long exponent, bool &marked) {
        const long power = static_cast<long>(Below(16)) - 3;
        std::string whole, fraction;
        Split(digits, exponent - power, whole, fraction);
        std::string text = whole;
        if (!fraction.empty()) text += std::string(Below(2) ? "," : ".") + fraction;
        text += OneOf({"e", "E"});
        text += power < 0 ? OneOf({"-", "\u2212"}) : OneOf({"", "+"});
        text += std::to_string(power < 0 ? -power : power);
        const char *unit = OneOf({"", "", " Ом", "Ω", " Ohm"});
        marked = *unit != '\0';
        return text + unit;
    }

    // A power rating, which the reader leaves aside, with the space before
    // it (two, or a tab, before three digits, which one space would join to
    // a grouped number: "1 000 250mW").
    std::string Power() {
        static const char *const short_[] = {"0.25W", "0,25 Вт", "1/4W", "1/4 W", "2W",
                                             "0.6 W", "0,125вт", "1 w",  "1/8 ВТ"};
        if (Below(4) == 0) return std::string(OneOf({"  ", "\t"})) + OneOf({"250mW", "250 мВт"});
        return std::string(OneOf({" ", "  ", "\u00A0", "\t"})) + OneOf(short_);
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

// Calls `each` with every reading the lists can make, with and without its
// tolerance, and its value's digits and power of ten as the bands write them
// (4,70 кОм in five bands: "470" and 1).
void ForEveryReading(
    const std::function<void(const Reading &, const std::string &, long)> &each) {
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
            each(reading, digits, exponent);
            std::size_t band = 0;
            const auto size = [&](std::size_t b) {
                return b == last ? Entries(Table::Tolerance).size() + 1 : Entries(roles[b]).size();
            };
            while (band < roles.size() && ++at[band] == size(band)) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
}

constexpr std::size_t kEveryReading = 9 * 10 * 12 * 9 + 9 * 10 * 10 * 12 * 9;

// Every reading, written twice over in forms drawn at random (a power
// rating now and then, before or after the tolerance), comes back as exactly
// its bands.
TEST(Entry, EveryReadingWrittenEveryWayComesBack) {
    Writer write(20261219);
    std::size_t texts = 0;
    ForEveryReading([&](const Reading &reading, const std::string &digits, long exponent) {
        const std::size_t last = ToleranceBand(reading.count);
        for (int twice = 0; twice < 2; ++twice) {
            bool marked = false;
            std::string text = write.Around() + write.Value(digits, exponent, marked);
            std::string tolerance;
            if (reading.bands[last]) {
                const std::int32_t h = colorcode::Describe(*reading.bands[last]).toleranceHundredths;
                tolerance = write.Tolerance(h, marked, ToleranceLetter(h));
            }
            const bool power = write.Below(4) == 0;
            // A letter stands right after the value; a percentage either side.
            if (power && tolerance.find('%') != std::string::npos && write.Below(2))
                text += write.Power() + tolerance;
            else
                text += tolerance + (power ? write.Power() : std::string());
            text += write.Around();
            const auto back = ReadEntry(text, reading.count, Marking::Value);
            ++texts;
            ASSERT_TRUE(std::holds_alternative<Entry>(back))
                << '"' << text << "\": " << std::get<Refusal>(back).reason;
            ASSERT_EQ(Describe(std::get<Entry>(back).reading), Describe(reading)) << '"' << text << '"';
            ASSERT_EQ(std::get<Entry>(back).power, power) << '"' << text << '"';
        }
    });
    EXPECT_EQ(texts, 2 * kEveryReading);
}

// EIA-96's letters by the power of ten they stand for, from 10^-3 (R, which
// two digits before it make a decimal point, left out).
const char *const kEia96Letters[][3] = {{"Z", "z", "Z"}, {"Y", "y", "Y"}, {"X", "S", "Х"},
                                        {"A", "a", "А"}, {"B", "H", "Н"}, {"C", "c", "С"},
                                        {"D", "d", "D"}, {"E", "e", "Е"}, {"F", "f", "F"}};

// The SMD codes of a value of digits × 10^exponent: three digits (or R for
// the point) for two significant digits, four for three, and EIA-96 where
// the value is an E96 one; with whether each marks a ±1% part.
std::vector<std::pair<std::string, bool>> CodesOf(Writer &write, std::string digits, long exponent) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    std::vector<std::pair<std::string, bool>> codes;
    // digits padded to `size`, the rest a power of ten, or R in their place.
    const auto code = [&](std::size_t size) {
        if (digits.size() > size) return;
        const std::string padded = digits + std::string(size - digits.size(), '0');
        const long power = exponent - static_cast<long>(size - digits.size());
        if (power >= 0 && power <= 9) codes.push_back({padded + std::to_string(power), false});
        if (power < 0 && -power <= static_cast<long>(size)) {
            std::string r = padded;
            r.insert(r.size() - static_cast<std::size_t>(-power), write.Below(4) ? "R" : "r");
            codes.push_back({r, false});
        }
    };
    code(2);
    if (digits.size() == 3 || codes.empty()) code(3);
    const std::string padded = digits + std::string(3 - std::min<std::size_t>(digits.size(), 3), '0');
    const long power = exponent - static_cast<long>(3 - std::min<std::size_t>(digits.size(), 3));
    const auto e96 = SeriesValues(Series::E96);
    const auto at = std::find(e96.begin(), e96.end(), std::stoi(padded));
    if (digits.size() <= 3 && at != e96.end() && power >= -3 && power <= 5) {
        const long number = at - e96.begin() + 1;
        codes.push_back({(number < 10 ? "0" : "") + std::to_string(number) +
                             kEia96Letters[power + 3][write.Below(3)],
                         true});
    }
    return codes;
}

// Every reading whose value has an SMD code, written as each of its codes
// with the box checked, comes back as exactly its bands: an EIA-96 code with
// ±1% unless a tolerance is typed after it.
TEST(Entry, EveryCodeComesBackAsItsBands) {
    Writer write(472);
    std::size_t eia96 = 0, others = 0;
    ForEveryReading([&](const Reading &reading, const std::string &digits, long exponent) {
        const std::size_t last = ToleranceBand(reading.count);
        for (const auto &[code, percent] : CodesOf(write, digits, exponent)) {
            std::string text = write.Around() + code;
            Reading expected = reading;
            if (reading.bands[last]) {
                const std::int32_t h = colorcode::Describe(*reading.bands[last]).toleranceHundredths;
                text += write.Tolerance(h, true, ToleranceLetter(h));
            } else if (percent) {
                expected.bands[last] = Colour::Brown;
            }
            text += write.Around();
            const auto back = ReadEntry(text, reading.count, Marking::SmdCode);
            ASSERT_TRUE(std::holds_alternative<Entry>(back))
                << '"' << text << "\": " << std::get<Refusal>(back).reason;
            ASSERT_EQ(Describe(std::get<Entry>(back).reading), Describe(expected)) << '"' << text << '"';
            ASSERT_TRUE(std::get<Entry>(back).code) << '"' << text << '"';
            ++(percent ? eia96 : others);
        }
    });
    // Every E96 value at each of the nine multipliers, where bands write it.
    EXPECT_GT(eia96, 96u * 9);
    EXPECT_GT(others, kEveryReading / 2);
}

// Digits with no leading or trailing zero, `count` of them.
std::string SignificantDigits(Writer &write, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + (i == 0 || i + 1 == count ? 1 + write.Below(9)
                                                                    : write.Below(10)));
    return digits;
}

// Characters in a UTF-8 text.
std::size_t CharacterCount(const std::string &text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// significand × 10^power ohms (three digits, 1 Ом and more) in the readout's
// way: "10,0 кОм", "49,9 Ом", "100 Ом".
std::string ThreeDigits(int significand, int power) {
    static const char *const units[] = {" Ом", " кОм", " МОм", " ГОм"};
    const int lead = 2 + power;
    const int unit = lead / 3;
    const std::size_t before = static_cast<std::size_t>(lead - 3 * unit + 1);
    std::string digits = std::to_string(significand);
    if (before < 3) digits.insert(before, ",");
    return digits + units[unit];
}

// Texts of one cause each, in every form: each is refused with that cause's
// reason, whichever band count is shown.
TEST(Entry, EveryCauseGetsItsOwnReason) {
    Writer write(7);
    struct Cause {
        const char *name;
        const std::string &reason;  // (the quoting causes' is `quoted`, set by `text`)
        std::function<std::string()> text;
        Marking marking = Marking::Value;
    };
    std::string quoted;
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
        {"two values", quoted,
         [&] {
             std::string first, second;
             do {
                 first = valid();
                 second = valid();
             } while (CharacterCount(first) > 24 || CharacterCount(second) > 24);
             quoted = TwoValues(first, second);
             return first + write.OneOf({"\t", "  ", " \t ", "\n", "\r\n"}) + second;
         }},
        {"a part not read", quoted,
         [&] {
             static const char *const parts[] = {"X1", "abc", "#", "±", "%",  "?5",
                                                 "0.25X", "5%x", "1/", "e5", "~", "Ом5"};
             const std::string part = write.OneOf(parts);
             quoted = Unreadable(part);
             return valid() + write.OneOf({" ", "\t", "  "}) + part;
         }},
        {"looks like EIA-96, unchecked", quoted,
         [&] {
             // Multipliers ×0,01 to ×10 000, whose values are 1 Ом and more.
             static const char *const letters[] = {"Y", "X", "S", "A", "B", "C", "D", "E",
                                                   "y", "x", "s", "a", "b", "c", "d", "e"};
             static const int powers[] = {-2, -1, -1, 0, 1, 2, 3, 4};
             const std::size_t letter = write.Below(std::size(letters));
             const std::size_t number = 1 + write.Below(96);
             quoted = LooksLikeEia96(
                 ThreeDigits(SeriesValues(Series::E96)[number - 1], powers[letter % 8]) + " ±1%");
             return (number < 10 ? "0" : "") + std::to_string(number) + letters[letter] +
                    (write.Below(3) ? "" : write.Tolerance(500, false, nullptr));
         }},
        {"EIA-96 beyond 01 … 96", kEia96Range,
         [&] {
             return std::string(write.OneOf({"00", "97", "98", "99"})) +
                    write.OneOf({"Z", "Y", "X", "S", "A", "B", "H", "C", "D", "E", "F", "с"});
         },
         Marking::SmdCode},
        {"a letter EIA-96 lacks", quoted,
         [&] {
             static const char *const lacking[] = {"G", "I", "J", "K", "L", "M", "N", "O", "P",
                                                   "Q", "T", "U", "V", "W", "g", "q", "Ж", "Б",
                                                   "Д", "Я", "ю"};
             const char *letter = write.OneOf(lacking);
             quoted = UnknownLetter(letter);
             return std::to_string(10 + write.Below(90)) + letter;
         },
         Marking::SmdCode},
        {"a zero code", kZero,
         [&] { return std::string(write.OneOf({"0", "00", "000", "0000", "0R0", "R00", "00R"})); },
         Marking::SmdCode},
        {"not a code", quoted,
         [&] {
             // A decimal number, or one with a prefix: never a code.
             const std::string number = std::to_string(1 + write.Below(99)) +
                                        write.OneOf({",", ".", "k", "к", "M"}) +
                                        std::to_string(write.Below(10));
             quoted = UnreadableCode(number);
             return number + write.OneOf({"", " Ом", " кОм", " 5%"});
         },
         Marking::SmdCode},
    };
    for (const Cause &cause : causes) {
        for (int i = 0; i < 3000; ++i) {
            const std::string text = write.Around() + cause.text() + write.Around();
            for (const BandCount shown : {BandCount::Four, BandCount::Five}) {
                const auto result = ReadEntry(text, shown, cause.marking);
                ASSERT_TRUE(std::holds_alternative<Refusal>(result))
                    << cause.name << ": \"" << text << "\" read as "
                    << Describe(std::get<Entry>(result).reading);
                ASSERT_EQ(std::get<Refusal>(result).reason, cause.reason)
                    << cause.name << ": \"" << text << '"';
            }
        }
    }
}

}  // namespace
}  // namespace colorcode
