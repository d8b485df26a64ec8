// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading check over every reading the lists can make, against a second
// statement of it written in this file.
#include "reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "typed_series.h"

namespace colorcode {
namespace {

using enum Colour;

// A second statement of the whole check, written here from the rules and not
// from the code: the IEC 60063 tables typed out, the reversal by hand, the
// range in whole numbers, the series of each tolerance as a catalogue gives
// them, and the lookalike colours by name. Over every reading the lists can make (and with no
// tolerance picked), every line must be as it says.
namespace second {

using typed::kE6;
using typed::kE12;
using typed::kE24;
using typed::kE192;

// A reading's bands, left to right (four bands: the first four places).
using Places = std::array<std::optional<Colour>, 5>;

// Digits without trailing zeros: 470 and 47 are one value's digits.
long Stripped(long digits) {
    while (digits % 10 == 0) digits /= 10;
    return digits;
}

// The series by name, smallest first, each as its typed table and the stride
// that takes it out of E192.
struct SeriesTable {
    const char *name;
    const int *begin, *end;
    int stride;
};
const SeriesTable kSeries[] = {
    {"E6", std::begin(kE6), std::end(kE6), 1},
    {"E12", std::begin(kE12), std::end(kE12), 1},
    {"E24", std::begin(kE24), std::end(kE24), 1},
    {"E48", std::begin(kE192), std::end(kE192), 4},
    {"E96", std::begin(kE192), std::end(kE192), 2},
    {"E192", std::begin(kE192), std::end(kE192), 1},
};
constexpr std::size_t kSeriesCount = std::size(kSeries);

// Whether each series holds each number of significant digits (1 to 999),
// worked out once from the typed tables: the check below asks it for
// every reading and every lookalike of one.
using Holds = std::array<std::array<bool, 1000>, kSeriesCount>;
const Holds &HoldsTable() {
    static const Holds holds = [] {
        Holds h{};
        for (std::size_t s = 0; s < kSeriesCount; ++s)
            for (long digits = 1; digits < 1000; ++digits)
                for (const int *v = kSeries[s].begin; v < kSeries[s].end; v += kSeries[s].stride)
                    if (Stripped(*v) == Stripped(digits)) h[s][digits] = true;
        return h;
    }();
    return holds;
}

// Whether the named series holds the significant digits.
bool InNamed(const std::string &name, long digits) {
    for (std::size_t s = 0; s < kSeriesCount; ++s)
        if (name == kSeries[s].name) return HoldsTable()[s][digits];
    return false;
}

// The series a tolerance's resistors are made in, as a parts catalogue says.
std::vector<std::string> MadeIn(const std::string &tolerance) {
    if (tolerance == "±10%") return {"E12"};
    if (tolerance == "±5%") return {"E24"};
    if (tolerance == "±2%") return {"E48", "E24"};
    if (tolerance == "±1%") return {"E96", "E24"};
    return {"E192", "E24"};  // ±0,5% and tighter
}

// The smallest series holding the significant digits, by name; empty if none.
std::string_view Series(long digits) {
    for (std::size_t s = 0; s < kSeriesCount; ++s)
        if (HoldsTable()[s][digits]) return kSeries[s].name;
    return "";
}

// What a colour may be in each place, by its facts.
bool Offered(Table role, Colour c) {
    const ColourInfo &info = Describe(c);
    switch (role) {
    case Table::FirstDigit: return info.digit >= 1;
    case Table::SecondDigit: return info.digit >= 0;
    case Table::Multiplier: return true;
    case Table::Tolerance: return info.toleranceCode > 0;
    }
    return false;
}

struct Bands {
    int d[3] = {};  // the digit bands' digits
    int places = 0;
    long digits = 0;  // the significant digits as a number
    int multiplierCode = 0;
    std::optional<Colour> tolerance;
};

// The reading's digits, multiplier and tolerance; none where a band is not
// a value its place may hold.
std::optional<Bands> Read(BandCount count, const Places &bands) {
    const bool five = count == BandCount::Five;
    const Table roles[] = {Table::FirstDigit, Table::SecondDigit,
                           five ? Table::SecondDigit : Table::Multiplier,
                           five ? Table::Multiplier : Table::Tolerance, Table::Tolerance};
    Bands b;
    b.places = five ? 5 : 4;
    int digitCount = 0;
    for (int i = 0; i < b.places; ++i) {
        if (!bands[i] && roles[i] == Table::Tolerance) continue;
        if (!bands[i] || !Offered(roles[i], *bands[i])) return std::nullopt;
        const ColourInfo &info = Describe(*bands[i]);
        if (roles[i] == Table::Multiplier) b.multiplierCode = info.multiplierCode;
        else if (roles[i] == Table::Tolerance) b.tolerance = bands[i];
        else b.d[digitCount++] = info.digit;
    }
    for (int i = 0; i < digitCount; ++i) b.digits = b.digits * 10 + b.d[i];
    return b;
}

// The reading's line as the readout writes it (the readout's own
// composition, which has tests of its own).
std::string Line(const Bands &b) {
    const std::string tolerance = b.tolerance ? std::string(Describe(*b.tolerance).toleranceText) : "";
    const Readout r = b.places == 5
                          ? ComposeNominal(BandCount::Five, b.d[0], b.d[1], b.d[2], b.multiplierCode, "",
                                           tolerance)
                          : ComposeNominal(BandCount::Four, b.d[0], b.d[1], b.multiplierCode, 0,
                                           tolerance, "");
    return *r.value + (b.tolerance ? " " + r.tolerance : "");
}

// n × 10^shift with a decimal comma and no trailing zeros.
std::string Number(long long n, int shift) {
    std::string text = std::to_string(n);
    if (shift >= 0) return text + std::string(static_cast<std::size_t>(shift), '0');
    while (static_cast<int>(text.size()) <= -shift) text = "0" + text;
    text.insert(text.size() - static_cast<std::size_t>(-shift), ",");
    while (text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text;
}

// Whether significant digits with a tolerance (none: no band) are as
// resistors are made: standard, and in a series of the tolerance where it
// has one. For every tolerance colour (and none) and all digits, once.
using Made = std::array<std::array<bool, 1000>, 13>;  // [colour, or 12 for none][digits]
const Made &MadeTable() {
    static const Made made = [] {
        Made m{};
        for (std::size_t t = 0; t < 13; ++t)
            for (long digits = 1; digits < 1000; ++digits) {
                if (Series(digits).empty()) continue;
                if (t == 12) {
                    m[t][digits] = true;
                    continue;
                }
                const std::string text(Describe(static_cast<Colour>(t)).toleranceText);
                for (const std::string &series : MadeIn(text))
                    if (InNamed(series, digits)) m[t][digits] = true;
            }
        return m;
    }();
    return made;
}

bool Expected(const Bands &b) {
    return MadeTable()[b.tolerance ? static_cast<std::size_t>(*b.tolerance) : 12][b.digits];
}

// A reading as resistors are made.
bool Expected(BandCount count, const Places &bands) {
    const auto b = Read(count, bands);
    return b && Expected(*b);
}

// The bands read from the other end, by hand: the last first.
Places Reversed(BandCount count, const Places &bands) {
    const std::size_t places = count == BandCount::Five ? 5 : 4;
    Places reversed{};
    std::reverse_copy(bands.begin(), bands.begin() + static_cast<long>(places), reversed.begin());
    return reversed;
}

// The lookalike colours, by name, in the order they are tried.
constexpr std::pair<const char *, const char *> kLookalikes[] = {
    {"Черный", "Коричневый"},  {"Коричневый", "Красный"}, {"Красный", "Оранжевый"},
    {"Оранжевый", "Желтый"},   {"Желтый", "Золотистый"},  {"Золотистый", "Коричневый"},
    {"Зеленый", "Голубой"},    {"Голубой", "Фиолетовый"}, {"Фиолетовый", "Серый"},
    {"Серый", "Белый"},        {"Серый", "Серебристый"}};

std::optional<Colour> Named(const std::string &name) {
    for (int c = 0; c < 12; ++c)
        if (Describe(static_cast<Colour>(c)).entry == name) return static_cast<Colour>(c);
    return std::nullopt;
}

// The lookalike pairs as colours, looked up by name once.
using Pairs = std::array<std::pair<std::optional<Colour>, std::optional<Colour>>, std::size(kLookalikes)>;
const Pairs &LookalikeColours() {
    static const Pairs pairs = [] {
        Pairs p{};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = {Named(kLookalikes[i].first), Named(kLookalikes[i].second)};
        return p;
    }();
    return pairs;
}

// The whole check, line by line.
std::string Check(BandCount count, const Places &bands) {
    const Bands b = *Read(count, bands);
    const std::string line = Line(b);
    std::string text = line;
    const std::size_t places = count == BandCount::Five ? 5 : 4;
    if (!b.tolerance && places == 4) {
        const std::string unit = line.substr(line.find(' ') + 1);
        const int thousands = unit == "Ом" ? 0 : unit == "кОм" ? 1 : unit == "МОм" ? 2 : 3;
        const int shift = b.multiplierCode - 3 - 4 - 3 * thousands;
        text += "\nЕсли полосы допуска нет: ±20%, от " + Number(b.digits * 8000, shift) + " до " +
                Number(b.digits * 12000, shift) + " " + unit;
    }
    if (b.tolerance) {
        // The readout's unit is the line's last word; its power of a thousand.
        const std::string unit = line.substr(line.find(' ') + 1,
                                             line.find(' ', line.find(' ') + 1) - line.find(' ') - 1);
        const int thousands = unit == "Ом" ? 0 : unit == "кОм" ? 1 : unit == "МОм" ? 2 : 3;
        const long long h = Describe(*b.tolerance).toleranceHundredths;
        // value × (10000 ± h) / 10000, in the readout's unit.
        const int shift = b.multiplierCode - 3 - 4 - 3 * thousands;
        text += "\nот " + Number(b.digits * (10000 - h), shift) + " до " +
                Number(b.digits * (10000 + h), shift) + " " + unit;
    }
    const std::string_view series = Series(b.digits);
    const bool expected = Expected(b);
    if (!series.empty()) {
        text += "\nСтандартный номинал: ряд ";
        text += series;
        if (!expected) {
            const std::string tolerance(Describe(*b.tolerance).toleranceText);
            const auto made = MadeIn(tolerance);
            text += "\nДля допуска " + tolerance +
                    (made.size() == 1 ? " обычен ряд " + made[0] + ", а в нём"
                                      : " обычны ряды " + made[0] + " и " + made[1] + ", а в них") +
                    " такого номинала нет.";
        }
    } else {
        text += "\nНестандартный номинал: его нет ни в одном ряду E6–E192. Проверьте цвета полос.";
    }
    if (expected) return text;
    // Read from the other end: said where that reading is expected, or, for
    // a value in no series, where it is in one.
    if (bands[places - 1]) {
        const Places reversed = Reversed(count, bands);
        if (const auto other = Read(count, reversed))
            if (const std::string_view s = Series(other->digits);
                !s.empty() && (series.empty() || Expected(*other))) {
                text += "\nС другого конца: " + Line(*other) + " (ряд ";
                text += s;
                text += ")";
            }
    }
    // One band at a time from the left, each through the pairs in order.
    const char *const names[] = {"первая", "вторая", "третья", "четвёртая", "пятая"};
    int shown = 0;
    for (std::size_t band = 0; band < places && shown < 3; ++band) {
        if (!bands[band]) continue;
        const Colour picked = *bands[band];
        for (const auto &[x, y] : LookalikeColours()) {
            const std::optional<Colour> other = picked == x ? y : picked == y ? x : std::nullopt;
            if (!other) continue;
            Places candidate = bands;
            candidate[band] = other;
            const auto read = Read(count, candidate);
            if (!read || !Expected(*read)) continue;  // not offered there, or not made
            text += "\nМожет быть: " + Line(*read) + " — " + names[band] + " полоса «" +
                    std::string(Describe(*other).entry) + "», а не «" +
                    std::string(Describe(picked).entry) + "»";
            if (++shown == 3) break;
        }
    }
    return text;
}

}  // namespace second

TEST(CoreCheck, OverEveryReadingAsASecondStatementHasIt) {
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        const std::size_t last = roles.size() - 1;
        std::vector<std::size_t> at(roles.size(), 0);  // the tolerance's last place: none
        int readings = 0;
        for (;;) {
            Reading reading{count, {}};
            for (std::size_t band = 0; band < roles.size(); ++band) {
                const auto entries = Entries(roles[band]);
                if (at[band] < entries.size()) reading.bands[band] = entries[at[band]];
            }
            const auto text = CheckText(reading);
            ASSERT_TRUE(text);
            // Where both ends are made, the lines on the other end follow
            // (reading_otherend_test.cpp states them).
            const std::string want = second::Check(count, reading.bands);
            const second::Places reversed = second::Reversed(count, reading.bands);
            if (reading.bands[last] && second::Expected(count, reading.bands) &&
                second::Read(count, reversed) && second::Expected(count, reversed)) {
                ASSERT_EQ(text->substr(0, want.size()), want);
                const std::string hint = "\nС другого конца: ";
                ASSERT_EQ(text->substr(want.size(), hint.size()), hint) << *text;
            } else {
                ASSERT_EQ(*text, want);
            }
            ++readings;
            std::size_t band = 0;
            const auto size = [&](std::size_t b) {
                return Entries(roles[b]).size() + (b == last ? 1 : 0);
            };
            while (band < roles.size() && ++at[band] == size(band)) at[band++] = 0;
            if (band == roles.size()) break;
        }
        EXPECT_EQ(readings, count == BandCount::Four ? 9 * 10 * 12 * 9 : 9 * 10 * 10 * 12 * 9);
    }
}

// The hint from the other end, over every reading with all its bands: given
// exactly where the reading is not expected and its reverse is (or, for a
// value in no series, where the reverse is standard), and where both ends
// are expected.
TEST(CoreCheck, TheOtherEndWhereOnlyItIsExpected) {
    int hinted = 0, bothExpected = 0;
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        std::vector<std::size_t> at(roles.size(), 0);
        for (;;) {
            Reading reading{count, {}};
            for (std::size_t band = 0; band < roles.size(); ++band)
                reading.bands[band] = Entries(roles[band])[at[band]];
            const second::Places &bands = reading.bands;
            const second::Places reversed = second::Reversed(count, bands);
            const auto other = second::Read(count, reversed);
            const bool itself = second::Expected(count, bands);
            const bool back = other && second::Expected(*other);
            const bool standard = !second::Series(second::Read(count, bands)->digits).empty();
            const bool want = (itself && back) || (!itself && other &&
                                                   !second::Series(other->digits).empty() &&
                                                   (back || !standard));
            const std::string text = *CheckText(reading);
            const auto hint = text.find("\nС другого конца: ");
            ASSERT_EQ(hint != std::string::npos, want) << text;
            if (want) {
                ++hinted;
                // Before any suggestion.
                const auto suggestion = text.find("\nМожет быть: ");
                EXPECT_TRUE(suggestion == std::string::npos || suggestion > hint) << text;
            }
            if (itself && back) ++bothExpected;
            std::size_t band = 0;
            while (band < roles.size() && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
    EXPECT_GT(hinted, 1000);
    EXPECT_GT(bothExpected, 100);
    // The reading the issue met: 249 Ом ±1% read backwards.
    const Reading backwards{BandCount::Five, {Brown, Black, White, Yellow, Red}};
    EXPECT_NE(CheckText(backwards)->find("\nС другого конца: 249 Ом ±1% (ряд E48)"),
              std::string::npos)
        << *CheckText(backwards);
}

}  // namespace
}  // namespace colorcode
