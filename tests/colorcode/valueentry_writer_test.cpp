// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value reader over every reading written every way, and texts of every
// cause of refusal in every form.
#include "valueentry.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace colorcode
