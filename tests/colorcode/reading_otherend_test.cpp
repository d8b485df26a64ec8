// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The check where both ends of a resistor give a reading a part is made in:
// five real readings read from the wrong end, readings with a single
// plausible end, and every reading against a statement of "both ends made"
// and "which is likelier" written here; and why Ctrl+R can't turn a reading.
#include "reading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "typed_series.h"

namespace colorcode {
namespace {

using enum Colour;
constexpr auto none = std::nullopt;

Reading Four(Colour a, Colour b, Colour m, std::optional<Colour> t) {
    return {BandCount::Four, {a, b, m, t, none}};
}
Reading Five(Colour a, Colour b, Colour c, Colour m, Colour t) {
    return {BandCount::Five, {a, b, c, m, t}};
}

constexpr std::string_view kApart =
    "\nПолоса допуска обычно стоит поодаль от остальных: если на резисторе так, она последняя.";
constexpr std::string_view kBoth = "\nОба конца дают выпускаемый номинал. ";

// What the check says from "С другого конца" on, or none where it says
// nothing of the other end.
std::optional<std::string> OtherEndLines(const Reading &reading) {
    const std::string text = *CheckText(reading);
    const auto at = text.find("\nС другого конца: ");
    if (at == std::string::npos) return std::nullopt;
    return text.substr(at);
}

struct BothEndsCase {
    const char *name;
    Reading backwards;  // as read from the wrong end
    std::string lines;  // what the check says of the other end
};
void PrintTo(const BothEndsCase &c, std::ostream *os) { *os << c.name; }

// The issue's five readings: the parts (270 Ом ±1%, 715 кОм ±1%, 51 кОм ±1%,
// 11,0 кОм ±1%, 1,00 МОм ±1%) read from the wrong end.
const BothEndsCase kFive[] = {
    {"TwoSeventyOhmsAs110Megaohms", Four(Brown, Brown, Violet, Red),
     "\nС другого конца: 270 Ом ±1% (ряд E12)" + std::string(kBoth) +
         "Вероятнее 270 Ом ±1%: 110 МОм — больше 10 МОм, такие номиналы редки." +
         std::string(kApart)},
    {"SevenFifteenKiloohmsAsAPrecisionPart", Five(Brown, Orange, Green, Brown, Violet),
     "\nС другого конца: 715 кОм ±1% (ряд E48)" + std::string(kBoth) +
         "Вероятнее 715 кОм ±1%: допуск ±0,1% — прецизионный, в любительских наборах такие "
         "редки." +
         std::string(kApart)},
    {"FiftyOneKiloohmsAsAHalfPercentPart", Five(Brown, Red, Black, Brown, Green),
     "\nС другого конца: 51,0 кОм ±1% (ряд E24)" + std::string(kBoth) +
         "Вероятнее 51,0 кОм ±1%: допуск ±0,5% — прецизионный, в любительских наборах такие "
         "редки." +
         std::string(kApart)},
    {"ElevenKiloohmsAsOutsideE96", Five(Brown, Red, Black, Brown, Brown),
     "\nС другого конца: 11,0 кОм ±1% (ряд E24)" + std::string(kBoth) +
         "Вероятнее 11,0 кОм ±1%: для допуска ±1% свой ряд E96, а 1,20 кОм в нём нет." +
         std::string(kApart)},
    {"OneMegaohmAs140OhmsNeitherLikelier", Five(Brown, Yellow, Black, Black, Brown),
     "\nС другого конца: 1,00 МОм ±1% (ряд E6)" + std::string(kBoth) +
         "По номиналам не сказать, какой вернее." + std::string(kApart)},
};

class BothEndsTest : public testing::TestWithParam<BothEndsCase> {};

// Read backwards: the part's own reading named, and the verdict.
TEST_P(BothEndsTest, ReadBackwards) {
    EXPECT_EQ(OtherEndLines(GetParam().backwards), GetParam().lines);
}

// Read the right way round: the backwards reading named, the same verdict.
TEST_P(BothEndsTest, ReadTheRightWay) {
    const Reading part = *Reversed(GetParam().backwards);
    const auto lines = OtherEndLines(part);
    ASSERT_TRUE(lines);
    const std::string &backwards = GetParam().lines;
    const auto verdict = backwards.find(kBoth);
    EXPECT_EQ(lines->substr(lines->find(kBoth)), backwards.substr(verdict));
    EXPECT_EQ(lines->substr(0, lines->find(" (ряд")),
              "\nС другого конца: " + *ReadingLine(GetParam().backwards));
}

INSTANTIATE_TEST_SUITE_P(TheIssuesReadings, BothEndsTest, testing::ValuesIn(kFive),
                         [](const auto &info) { return std::string(info.param.name); });

struct SingleEndCase {
    const char *name;
    Reading reading;
    std::optional<std::string> lines;
};
void PrintTo(const SingleEndCase &c, std::ostream *os) { *os << c.name; }

// Only one end gives a reading a part is made in: nothing said of doubt.
const SingleEndCase kSingle[] = {
    {"GoldCannotLead", Four(Yellow, Violet, Red, Gold), none},
    {"SilverCannotLead", Five(Brown, Black, Black, Red, Silver), none},
    {"OtherEndInNoSeries", Five(Brown, Black, Black, Black, Green), none},  // 500 Ом ±1%
    {"OtherEndNotForItsTolerance", Five(Red, Yellow, White, Black, Brown), none},  // 1,09 МОм ±2%
    {"NoToleranceBand", Four(Brown, Black, Red, none), none},
    // Only the other end is made: the hint as before, with no verdict.
    {"OnlyTheOtherEndMade", Five(Brown, Black, White, Yellow, Red),
     "\nС другого конца: 249 Ом ±1% (ряд E48)"},
    {"OnlyTheOtherEndStandard", Five(Brown, Black, Orange, Red, Brown),
     "\nС другого конца: 123 Ом ±1% (ряд E192)"
     "\nМожет быть: 11,3 кОм ±1% — вторая полоса «Коричневый», а не «Черный»"
     "\nМожет быть: 10,2 кОм ±1% — третья полоса «Красный», а не «Оранжевый»"},
};

class SingleEndTest : public testing::TestWithParam<SingleEndCase> {};

TEST_P(SingleEndTest, NoDoubtSaid) { EXPECT_EQ(OtherEndLines(GetParam().reading), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(Readings, SingleEndTest, testing::ValuesIn(kSingle),
                         [](const auto &info) { return std::string(info.param.name); });

// The statement written here, from the colour code and the series typed out,
// precomputed once: what each colour is in each place, which three-digit
// values each series holds, what each tolerance is made in.
namespace statement {

// Indexed by Colour (silver, gold, black … white).
constexpr int kDigit[] = {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kPower[] = {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The tolerance colours: ±10%, ±5%, ±1%, ±2%, ±0,5%, ±0,2%, ±0,1%, ±0,05%.
constexpr bool kTolerance[] = {true, true, false, true, true, false, false,
                               true, true, true,  true,  false};
// ±0,5% and finer: the precision parts.
constexpr bool kPrecision[] = {false, false, false, false, false, false,
                               false, true,  true,  true,  true,  false};

enum Series { E6 = 1, E12 = 2, E24 = 4, E48 = 8, E96 = 16, E192 = 32 };

// Each three-digit value's series (a two-digit value as its tenfold).
struct Tables {
    std::array<int, 1000> series{};
    Tables() {
        const auto mark = [&](const int *begin, const int *end, int scale, int stride, int bit) {
            for (const int *v = begin; v < end; v += stride) series[*v * scale] |= bit;
        };
        using namespace typed;
        mark(std::begin(kE6), std::end(kE6), 10, 1, E6);
        mark(std::begin(kE12), std::end(kE12), 10, 1, E12);
        mark(std::begin(kE24), std::end(kE24), 10, 1, E24);
        mark(std::begin(kE192), std::end(kE192), 1, 4, E48);
        mark(std::begin(kE192), std::end(kE192), 1, 2, E96);
        mark(std::begin(kE192), std::end(kE192), 1, 1, E192);
    }
};
const Tables kTables;

// The series a tolerance's parts are made in, and the one of its own.
int MadeIn(Colour tolerance) {
    switch (tolerance) {
    case Silver: return E12;
    case Gold: return E24;
    case Red: return E48 | E24;
    case Brown: return E96 | E24;
    default: return E192 | E24;
    }
}
int OwnOf(Colour tolerance) { return tolerance == Red ? E48 : tolerance == Brown ? E96 : 0; }

struct Facts {
    bool valid = false;
    bool made = false;
    int heavy = 0;  // precision tolerance, above 10 МОм
    int light = 0;  // a ±2% or ±1% value outside its own series
    bool precision = false, above = false, outside = false;
};

// What a full reading is, by the rules above; valid only where every colour
// may stand in its place.
Facts Of(const Reading &r) {
    const bool five = r.count == BandCount::Five;
    const std::size_t digits = five ? 3 : 2;
    Facts f;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = kDigit[static_cast<int>(*r.bands[i])];
        if (d < (i == 0 ? 1 : 0)) return f;
        value = value * 10 + d;
    }
    const Colour tolerance = *r.bands[digits + 1];
    if (!kTolerance[static_cast<int>(tolerance)]) return f;
    f.valid = true;
    const int three = five ? value : value * 10;
    f.made = (kTables.series[three] & MadeIn(tolerance)) != 0;
    // value × 10^power ohms above 10^7.
    long long ohms = value;
    int power = kPower[static_cast<int>(*r.bands[digits])];
    for (; power > 0; --power) ohms *= 10;
    f.above = power == 0 && ohms > 10'000'000;
    f.precision = kPrecision[static_cast<int>(tolerance)];
    f.outside = OwnOf(tolerance) && !(kTables.series[three] & OwnOf(tolerance));
    f.heavy = f.precision + f.above;
    f.light = f.outside;
    return f;
}

}  // namespace statement

// The verdict of a check whose both ends are made, against the statement.
void Verdict(std::string_view text, const statement::Facts &here, const statement::Facts &there,
             int &likelier, int &neither) {
    const auto bothAt = text.find(kBoth);
    const std::string_view line = text.substr(0, text.find('\n'));
    const std::string_view rest = text.substr(bothAt + kBoth.size());
    const std::string_view lead = "С другого конца: ";
    const auto otherAt = text.find(lead) + lead.size();
    const std::string_view other = text.substr(otherAt, text.find(" (ряд", otherAt) - otherAt);
    const int weight = here.heavy != there.heavy ? 2 : here.light != there.light ? 1 : 0;
    ASSERT_TRUE(rest.ends_with(kApart)) << text;
    if (weight == 0) {
        ++neither;
        ASSERT_TRUE(rest.starts_with("По номиналам не сказать, какой вернее.")) << text;
        return;
    }
    ++likelier;
    const bool hereLikelier = weight == 2 ? here.heavy < there.heavy : here.light < there.light;
    const std::string_view named = hereLikelier ? line : other;
    const std::string_view verdict = "Вероятнее ";
    ASSERT_TRUE(rest.starts_with(verdict)) << text;
    ASSERT_EQ(rest.substr(verdict.size(), named.size()), named) << text;
    const std::string_view why = rest.substr(verdict.size() + named.size());
    ASSERT_TRUE(why.starts_with(": ")) << text;
    const statement::Facts &doubted = hereLikelier ? there : here;
    const statement::Facts &kept = hereLikelier ? here : there;
    const auto says = [&](std::string_view words) {
        return why.find(words) != std::string_view::npos;
    };
    EXPECT_EQ(says("прецизионный"), weight == 2 && doubted.precision && !kept.precision) << text;
    EXPECT_EQ(says("больше 10 МОм"), weight == 2 && doubted.above && !kept.above) << text;
    EXPECT_EQ(says("свой ряд"), weight == 1) << text;
}

// Over every reading the lists make with all its bands: the check speaks of
// doubt exactly where both ends are made, names the end the statement finds
// likelier (fewer heavy doubts, then fewer light ones) or says neither is,
// with a reason of the deciding weight, and ends with the tolerance band's
// gap; and Ctrl+R's reason is given exactly where the bands can't be turned.
TEST(CoreCheck, BothEndsOverEveryReading) {
    int both = 0, likelier = 0, neither = 0, unturned = 0;
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        const std::size_t places = roles.size();
        std::array<std::size_t, 5> at{};
        for (;;) {
            Reading reading{count, {}}, back{count, {}};
            for (std::size_t band = 0; band < places; ++band) {
                reading.bands[band] = Entries(roles[band])[at[band]];
                back.bands[places - 1 - band] = reading.bands[band];
            }
            const statement::Facts here = statement::Of(reading), there = statement::Of(back);
            const std::string text = *CheckText(reading);
            const bool doubt = here.made && there.valid && there.made;
            ASSERT_EQ(text.find(kBoth) != std::string::npos, doubt) << text;
            ASSERT_EQ(WhyNotReversed(reading).has_value(), !there.valid) << text;
            if (!there.valid) ++unturned;
            if (doubt) {
                ++both;
                Verdict(text, here, there, likelier, neither);
                if (HasFailure()) return;
            }
            std::size_t band = 0;
            while (band < places && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            if (band == places) break;
        }
    }
    EXPECT_GT(both, 1000);
    EXPECT_GT(likelier, 100);
    EXPECT_GT(neither, 100);
    EXPECT_GT(unturned, 10000);
}

struct TurnCase {
    const char *name;
    Reading reading;
    std::optional<std::string> why;
};
void PrintTo(const TurnCase &c, std::ostream *os) { *os << c.name; }

const TurnCase kTurns[] = {
    {"GoldWouldLead", Four(Yellow, Violet, Red, Gold),
     "С другого конца не прочесть: первая полоса была бы «Золотистый», а у этого цвета нет "
     "цифры."},
    {"SilverWouldLeadFive", Five(Brown, Black, Black, Red, Silver),
     "С другого конца не прочесть: первая полоса была бы «Серебристый», а у этого цвета нет "
     "цифры."},
    {"BlackWouldLead", Five(Brown, Red, Black, Black, Black),
     "С другого конца не прочесть: первая полоса была бы «Черный», а номинал не начинается с "
     "нуля."},
    {"GoldWouldBeTheSecondDigit", Five(Brown, Black, Black, Gold, Brown),
     "С другого конца не прочесть: вторая полоса была бы «Золотистый», а у этого цвета нет "
     "цифры."},
    {"SilverWouldBeTheSecondDigitOfFour", Four(Brown, Black, Silver, Brown),
     "С другого конца не прочесть: вторая полоса была бы «Серебристый», а у этого цвета нет "
     "цифры."},
    {"OrangeWouldBeTheTolerance", Four(Orange, Orange, Black, Red),
     "С другого конца не прочесть: четвёртая полоса была бы «Оранжевый», а допуска такого "
     "цвета нет."},
    {"YellowWouldBeTheFifth", Five(Yellow, Violet, Black, Brown, Brown),
     "С другого конца не прочесть: пятая полоса была бы «Желтый», а допуска такого цвета нет."},
    {"Turns", Four(Brown, Black, Red, Brown), none},
    {"NotEveryBand", Four(Yellow, Violet, Red, none), none},
};

class TurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnTest, WhyNot) { EXPECT_EQ(WhyNotReversed(GetParam().reading), GetParam().why); }

INSTANTIATE_TEST_SUITE_P(Readings, TurnTest, testing::ValuesIn(kTurns),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace colorcode
