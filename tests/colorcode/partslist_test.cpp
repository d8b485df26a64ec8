// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Parts lists' lines as they stand, by tables of named cases: the bands,
// what is set aside, the designators; each refusal's cause; Up and Down on
// such lines; every reading with the fields a parts list writes around it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nearest.h"
#include "smdcode.h"
#include "valueentry.h"
#include "valueentry_testing.h"

namespace colorcode {
namespace {

using namespace entry_testing;
using enum Colour;
using Texts = std::vector<std::string>;

// One parts-list line and what reading it must give. The designators are empty unless a case says
// otherwise, so a line expected to yield none still checks that none came back. Row fields that
// belong in neither list, such as "Yageo" or a quantity, are simply left out of both.
struct LineCase {
    const char *name;
    std::string_view text;
    Reading bands;
    Texts setAside;
    Texts designators = {};
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; a failing case then prints its line of text instead of raw bytes.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

// The set-aside texts are in the order of the line and in the reader's own spelling: "0.25W" is
// expected as "0,25 Вт". The digits settle the band count: 49.9k is 499 × 10², so it needs five
// bands, while 10k is 10 × 10³ and fits four. A slash may part fields or belong to a fraction, so
// "4k7/1/4W" must give 4k7 and 1/4 W. R14 is a designator beside 4k7, but in "R47;0402;Yageo" no
// other field can be the value, so R47 is read as 0.47 ohms.
const LineCase kLines[] = {
    // Fields joined by slashes, the tolerance in a field of its own.
    {"SlashPackage", "10k/R0402", Four(Brown, Black, Orange), {"R0402"}},
    {"SlashTolerance", "49.9k/1%/R0402", Five(Yellow, White, White, Red, Brown), {"R0402"}},
    {"SlashPower", "220R/5%/0.25W/R1206", Four(Red, Red, Brown, Gold), {"0,25 Вт", "R1206"}},
    {"SlashLetter", "10k/F/0603", Four(Brown, Black, Orange, Brown), {"0603"}},
    {"SlashSpaced", "10k / 1% / 0805", Four(Brown, Black, Orange, Brown), {"0805"}},
    {"SlashFractionKept", "4k7/1/4W", Four(Yellow, Violet, Red), {"1/4 Вт"}},
    // Voltage ratings after the power.
    {"Voltage", "1k ±1% 75V 0.1W", Four(Brown, Black, Red, Brown), {"75 В", "0,1 Вт"}},
    {"VoltageCyrillic",
     "270R ±1% 150 В 0.125W",
     Four(Red, Violet, Brown, Brown),
     {"150 В", "0,125 Вт"}},
    {"MilliwattsAndVolts",
     "1k ±1% 50V 62.5mW",
     Four(Brown, Black, Red, Brown),
     {"50 В", "62,5 мВт"}},
    // Packages and sizes.
    {"PackageAfter", "2.2k 0603", Four(Red, Red, Red), {"0603"}},
    {"PackageBefore", "0402 4k7", Four(Yellow, Violet, Red), {"0402"}},
    {"PackageName", "MELF 100R", Four(Brown, Black, Brown), {"MELF"}},
    {"SizeEnglish", "3.6 ohm 3.2mm x 2.5mm", Four(Orange, Blue, Gold), {"3,2 × 2,5 мм"}},
    {"SizeRussian", "220 Ом 3,2 × 2,5 мм", Four(Red, Red, Brown), {"3,2 × 2,5 мм"}},
    {"SizeOneUnit", "220 ohm 1.6 x 0.8 mm", Four(Red, Red, Brown), {"1,6 × 0,8 мм"}},
    // Temperature coefficients.
    {"Ppm", "10k 100ppm", Four(Brown, Black, Orange), {"100 ppm/K"}},
    {"PpmPerKelvin", "10k 50 ppm/K", Four(Brown, Black, Orange), {"50 ppm/K"}},
    {"Tc", "TC100 10k", Four(Brown, Black, Orange), {"100 ppm/K"}},
    // A distributor's description: the value anywhere.
    {"DescriptionTf",
     "RES TF 1/16W 470 OHM 5% 0402",
     Four(Yellow, Violet, Brown, Gold),
     {"RES", "TF", "1/16 Вт", "0402"}},
    {"DescriptionSmd",
     "RES 22K OHM 1/10W 5% 0402 SMD",
     Four(Red, Red, Orange, Gold),
     {"RES", "1/10 Вт", "0402", "SMD"}},
    {"DescriptionWatts",
     "RES TF 51K OHM 1% 0.0625W 0402",
     Four(Green, Brown, Orange, Brown),
     {"RES", "TF", "0,0625 Вт", "0402"}},
    {"DescriptionPoint",
     "RES 12.0K OHM 1/16W 1% 0402 SMD",
     Four(Brown, Red, Orange, Brown),
     {"RES", "1/16 Вт", "0402", "SMD"}},
    {"KindWords",
     "Thick Film Chip Resistor 4k7",
     Four(Yellow, Violet, Red),
     {"Thick Film", "Chip", "Resistor"}},
    {"KindRussian", "Резистор 4,7 кОм 5%", Four(Yellow, Violet, Red, Gold), {"Резистор"}},
    {"MetalFilm", "metal film 10k MF", Four(Brown, Black, Orange), {"metal film", "MF"}},
    {"ValueLast", "0805 1% 100ppm 4k7", Four(Yellow, Violet, Red, Brown), {"0805", "100 ppm/K"}},
    // Every separator.
    {"Tabs", "10k\t1%\t0805", Four(Brown, Black, Orange, Brown), {"0805"}},
    {"Semicolons", "10k; 1%; 0805", Four(Brown, Black, Orange, Brown), {"0805"}},
    {"Pipes", "10k | 1% | 0805", Four(Brown, Black, Orange, Brown), {"0805"}},
    {"Commas", "10k, 1%, 0805", Four(Brown, Black, Orange, Brown), {"0805"}},
    {"DecimalCommaStays", "4,7k, 0402", Four(Yellow, Violet, Red), {"0402"}},
    // A size code alone is a value, as ever.
    {"SizeCodeAlone", "1210", Five(Brown, Red, Brown, Brown), {}},
    {"SizeCodeWithUnit", "1210 Ом 0402", Five(Brown, Red, Brown, Brown), {"0402"}},
    // Whole rows of a BOM.
    {"RowSemicolons",
     "R14;4k7;Stackpole;RMCF0402FT4K70;RES 4.7K OHM 1/16W 1% 0402",
     Four(Yellow, Violet, Red, Brown),
     {"RES", "1/16 Вт", "0402"},
     {"R14"}},
    {"RowCsvQuoted",
     "\"R1,R2\",\"10k\",\"R_0603\",2",
     Four(Brown, Black, Orange),
     {},
     {"R1", "R2"}},
    {"RowQuantityFirst", "1;R14;0402;4k7", Four(Yellow, Violet, Red), {"0402"}, {"R14"}},
    {"RowTabs", "R3\t100R\t0805\tYageo", Four(Brown, Black, Brown), {"0805"}, {"R3"}},
    {"RowDesignatorIsTheValue", "R47;0402;Yageo", Four(Yellow, Violet, Silver), {"0402"}},
    {"RowKiCad",
     "\"R1\",\"10k\",\"Resistor_SMD:R_0603_1608Metric\",\"~\",\"1\"",
     Four(Brown, Black, Orange),
     {},
     {"R1"}},
    // A power in two ways, in brackets; metric size codes.
    {"PowerTwice",
     "Res Thick Film 0805 10K Ohm 1% 0.125W(1/8W) ±100ppm/C",
     Four(Brown, Black, Orange, Brown),
     {"Res", "Thick Film", "0805", "0,125 Вт", "100 ppm/K"}},
    {"Distributor",
     "10 kOhms ±1% 0.1W, 1/10W Chip Resistor 0603 (1608 Metric) Automotive AEC-Q200",
     Four(Brown, Black, Orange, Brown),
     {"0,1 Вт", "Chip", "Resistor", "0603", "1608", "Metric", "Automotive", "AEC-Q200"}},
};

// Carries only the parameter. The parametrised cases run under the suite name Lines/PartsListLine,
// apart from the plain tests further down that share the name PartsListLine, so a test filter has
// to cover both.
class PartsListLine : public testing::TestWithParam<LineCase> {};

TEST_P(PartsListLine, ReadsTheValueAndNamesWhatIsSetAside) {
    const LineCase &c = GetParam();
    // Four bands is just the count asked for; the reading may come back with five, as it does for
    // 49.9k.
    const auto read = ReadEntry(c.text, BandCount::Four, Marking::Value);
    // This has to be an ASSERT: std::get on the next line would throw if the line had been
    // refused. The refusal's reason is fetched only when the assertion fails, so the message
    // itself can't throw on a good reading.
    ASSERT_TRUE(std::holds_alternative<Entry>(read)) << std::get<Refusal>(read).reason;
    const Entry &entry = std::get<Entry>(read);
    EXPECT_EQ(Describe(entry.reading), Describe(c.bands));
    // Compared as whole lists, so a missing part, an extra one or a changed order fails.
    EXPECT_EQ(entry.setAside, c.setAside);
    EXPECT_EQ(entry.designators, c.designators);
}

// The case's name becomes the end of the test's name, so each must be unique within its table and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, PartsListLine, testing::ValuesIn(kLines),
                         [](const auto &info) { return std::string(info.param.name); });

// Covers the sentence built from the set-aside parts: the order it keeps, its absence when there
// is nothing to name, and how it is cut short.
TEST(PartsListLine, TheSetAsideLineNamesEachPartOnce) {
    const auto entry =
        std::get<Entry>(ReadEntry("0402 1k ±1% 75V 0.1W", BandCount::Four, Marking::Value));
    EXPECT_EQ(SetAsideLine(entry), "Не влияет на цвета: 0402, 75 В, 0,1 Вт.");
    // With nothing set aside there is no line at all, which differs from a line with an empty
    // list.
    const auto bare = std::get<Entry>(ReadEntry("1k", BandCount::Four, Marking::Value));
    EXPECT_EQ(SetAsideLine(bare), std::nullopt);
    // As much as one line holds; the rest counted.
    const auto many = std::get<Entry>(
        ReadEntry("RES TF 4k7 0.0625W 0402 thick film 100ppm 75V 3.2mm x 2.5mm MELF chip",
                  BandCount::Four, Marking::Value));
    // The value 4k7 is not among the ten. The size "3.2mm x 2.5mm" and the words "thick film"
    // count as one part each although they contain spaces.
    EXPECT_EQ(many.setAside.size(), 10u);
    // Five of the ten parts are named and the other five only counted, so the number at the end is
    // the list's size less the names shown.
    EXPECT_EQ(SetAsideLine(many),
              "Не влияет на цвета: RES, TF, 0,0625 Вт, 0402, thick film и ещё 5.");
    // A power rating is still told apart.
    EXPECT_TRUE(std::get<Entry>(ReadEntry("1k/0.1W", BandCount::Four, Marking::Value)).power);
}

// A line that must be refused. An empty field means the refusal points at no particular part, and
// it is checked like any other value.
struct CauseCase {
    const char *name;
    std::string_view text;
    Cause cause;
    std::string_view field;  // the part it concerns
    Marking marking = Marking::Value;
};
void PrintTo(const CauseCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

// Where two values clash, the later one is named: "10k 4k7" gives 4k7. Context decides how a field
// is taken: "1206" alone is a value with four significant digits and so too many, but beside "75V"
// it is a size code and the line has no value. R1 in the short line "R1\t10k" still counts as a
// value and clashes with 10k. "0,475" is 475 × 10⁻³, a power below silver's 10⁻², while "1000 ГОм"
// is 100 × 10¹⁰, above white's 10⁹.
const CauseCase kCauses[] = {
    {"Empty", "  ", Cause::Empty, ""},
    {"EmptyCode", "", Cause::EmptyCode, "", Marking::SmdCode},
    {"Unreadable", "4k7 0.25X", Cause::Unreadable, "0.25X"},
    {"UnreadableInAField", "10k/abc/0402", Cause::Unreadable, "abc"},
    {"UnreadableCode", "4k7", Cause::UnreadableCode, "4k7", Marking::SmdCode},
    {"TwoValues", "10k 4k7", Cause::TwoValues, "4k7"},
    {"TwoValuesInFields", "10k/4k7", Cause::TwoValues, "4k7"},
    {"TwoValuesShortLine", "R1\t10k", Cause::TwoValues, "10k"},
    {"TwoCandidatesInARow", "2;R1,R2;470;0402", Cause::TwoValues, "470"},
    {"TwoValuesInARow", "R1;10k;RES 4.7K", Cause::TwoValues, "4.7K"},
    {"TwoPowers", "4k7 0.25W (0.5W)", Cause::Unreadable, "0.5W"},
    {"LooksLikeEia96", "01C", Cause::LooksLikeEia96, "01C"},
    {"LooksLikeEia96Cyrillic", "01В", Cause::LooksLikeEia96, "01В"},
    {"Eia96Range", "97A", Cause::Eia96Range, "97A", Marking::SmdCode},
    {"Eia96Letter", "01Q", Cause::Eia96Letter, "Q", Marking::SmdCode},
    {"Negative", "-4k7", Cause::Negative, "4k7"},
    {"Zero", "0 Ом", Cause::Zero, ""},
    {"ZeroInARow", "R5;0R;0402", Cause::Zero, ""},
    {"TooManyDigits", "4,701 кОм", Cause::TooManyDigits, ""},
    {"TooSmall", "0,01", Cause::TooSmall, ""},
    {"ThreeDigitsBelowOne", "0,475", Cause::ThreeDigitsBelowOne, ""},
    {"TooLarge", "1000 ГОм", Cause::TooLarge, ""},
    {"Milli", "470 mΩ", Cause::Milli, ""},
    {"MicroMu", "47 µΩ", Cause::Micro, ""},
    {"MicroUBeforeOmega", "47 uΩ", Cause::Micro, ""},
    {"MicroUBeforeOhm", "47 u Ohm", Cause::Micro, ""},
    {"EnglishThousands", "1,000 Ohm", Cause::EnglishThousands, "1,000"},
    {"NotResistance", "100nF 0402", Cause::NotResistance, ""},
    {"NoToleranceBand", "10k/20%", Cause::NoToleranceBand, ""},
    {"NoSuchTolerance", "10k/3%/0402", Cause::NoSuchTolerance, ""},
    {"NoValue", "75V 0.1W", Cause::NoValue, ""},
    {"NoValueButASizeCode", "1206 75V", Cause::NoValue, ""},
    {"ASizeCodeAloneIsItsValue", "1206", Cause::TooManyDigits, ""},
    {"NoCode", "0,25 Вт", Cause::NoCode, "", Marking::SmdCode},
    {"NotFitted", "DNP", Cause::NotFitted, "DNP"},
    {"NotFittedInARow", "R7;10k;0402;DNP", Cause::NotFitted, "DNP"},
    {"NotFittedNc", "n.c.", Cause::NotFitted, "n.c."},
    {"NotFittedNa", "N/A", Cause::NotFitted, "N/A"},
    {"NotFittedDnf", "dnf", Cause::NotFitted, "dnf"},
    {"NotFittedDash", "—", Cause::NotFitted, "—"},
    {"Network", "RMAT4-10k", Cause::Network, "RMAT4-10k"},
    {"NetworkCount", "10k 4x0402", Cause::Network, "4x0402"},
    {"NetworkWord", "10k array", Cause::Network, "array"},
};

// As with the parts lists, the table runs as Causes/RefusalCause, and the plain test of the exact
// wording is a suite of its own.
class RefusalCause : public testing::TestWithParam<CauseCase> {};

TEST_P(RefusalCause, IsNamedWithTheFieldItConcerns) {
    const CauseCase &c = GetParam();
    const auto read = ReadEntry(c.text, BandCount::Four, c.marking);
    // Stops here if the line was accepted, since std::get<Refusal> below would throw; the message
    // then shows the bands it was wrongly read as.
    ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << Describe(std::get<Entry>(read).reading);
    const Refusal &refusal = std::get<Refusal>(read);
    // The cause and the field are the contract here; the reason is only printed to help with a
    // failure, so rewording a message doesn't break this table.
    EXPECT_EQ(refusal.cause, c.cause) << refusal.reason;
    EXPECT_EQ(refusal.field, c.field) << refusal.reason;
}

INSTANTIATE_TEST_SUITE_P(Causes, RefusalCause, testing::ValuesIn(kCauses),
                         [](const auto &info) { return std::string(info.param.name); });

// The new causes' texts, word for word, once.
TEST(RefusalCause, TheNewTextsWordForWord) {
    // The reason is an owning string because some expected texts are built at run time. A typed
    // mark is quoted back as it was, so "NC" stays NC, but a bare dash is reported as DNP. In the
    // row "2;R1,R2;470;0402" the text names both candidates, 2 and 470, where the refusal's field
    // holds just 470.
    const struct {
        std::string_view text;
        std::string reason;
    } cases[] = {
        {"DNP", "DNP — деталь не устанавливается."},
        {"NC", "NC — деталь не устанавливается."},
        {"—", "DNP — деталь не устанавливается."},
        {"4x0402", "Это сборка резисторов: у неё нет цветовой маркировки."},
        {"0", kZero},
        {"75V 0.1W", "Здесь нет номинала. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%."},
        {"2;R1,R2;470;0402", TwoValues("2", "470")},
    };
    // No check for a refusal is needed first: if a text were accepted, std::get would throw and
    // GoogleTest would report the test as failed.
    for (const auto &c : cases)
        EXPECT_EQ(std::get<Refusal>(ReadEntry(c.text, BandCount::Four, Marking::Value)).reason,
                  c.reason)
            << c.text;
    // Kept out of the loop because it needs the SMD marking; the same kind of line read as a value
    // gets the sentence about a missing value instead.
    EXPECT_EQ(std::get<Refusal>(ReadEntry("0,25 Вт", BandCount::Four, Marking::SmdCode)).reason,
              "Здесь нет SMD-кода. Пишите так: 472, 4702, 4R7, 01C.");
}

// Every power of ten a three-digit code writes, each with its superscript.
TEST(SmdCodeLine, EveryPowerOfTenHasItsSuperscript) {
    // Indexed by the power. The superscripts 1, 2 and 3 lie in a different Unicode block from the
    // others, so they can't be computed by adding the digit to one base character, and a slip
    // there would affect only some powers.
    const char *const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (int power = 0; power <= 9; ++power) {
        // The last digit of a three-digit code is the power of ten: 473 is 47 × 10³, and 470 is 47
        // × 10⁰, which is 47 ohms and not 470.
        const std::string code = "47" + std::to_string(power);
        const auto read = ReadEntry(code, BandCount::Four, Marking::SmdCode);
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << code;
        const std::string line = *std::get<Entry>(read).code;
        // Only the part before the equals sign is compared, with its trailing space; for 473 that
        // is "Код 473: 47 × 10³ ". The ohms after it are not checked here. If the sign were
        // missing, find would give npos, substr the whole line, and the comparison would fail.
        EXPECT_EQ(line.substr(0, line.find('=')),
                  "Код " + code + ": 47 × 10" + superscripts[power] + " ")
            << line;
    }
}

// The Cyrillic look-alikes typed on a Russian layout, each as its Latin twin.
TEST(SmdCodeLine, EveryCyrillicLookAlikeIsItsLatinLetter) {
    // The two digits 01 stand for 100 and the letter for the multiplier, so 01С is 100 × 100 =
    // 10,0 кОм. В and Н both multiply by ten. The line repeats the code as it was typed, so the
    // lower-case в stays lower case.
    const struct {
        std::string_view code, line;
    } cases[] = {
        {"01А", "Код EIA-96 01А: 100 × 1 = 100 Ом ±1%"},
        {"01В", "Код EIA-96 01В: 100 × 10 = 1,00 кОм ±1%"},
        {"01в", "Код EIA-96 01в: 100 × 10 = 1,00 кОм ±1%"},
        {"01С", "Код EIA-96 01С: 100 × 100 = 10,0 кОм ±1%"},
        {"01Е", "Код EIA-96 01Е: 100 × 10 000 = 1,00 МОм ±1%"},
        {"01Н", "Код EIA-96 01Н: 100 × 10 = 1,00 кОм ±1%"},
        {"01Х", "Код EIA-96 01Х: 100 × 0,1 = 10,0 Ом ±1%"},
    };
    for (const auto &c : cases) {
        const auto read = ReadEntry(c.code, BandCount::Four, Marking::SmdCode);
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << c.code;
        // The optional is compared without being dereferenced, so an entry with no code line is a
        // plain mismatch.
        EXPECT_EQ(std::get<Entry>(read).code, std::string(c.line));
    }
}

// Four-digit and EIA-96 codes mark ±1% parts: the nearest values come from
// E96; three digits and R from the tolerance's series, as a value typed.
TEST(SmdCodeLine, CodesOfThreeDigitsAreJudgedInE96) {
    // No line means the value stands in its series. 3150 is 315 × 10⁰ = 315 ohms, which E96 lacks:
    // 309 is 1.9% below it and 316 is 0.3% above. A tolerance typed after the code overrides the
    // code's own series, so "3150 5%" is judged in E24, between 300 and 330. 462 is 4.6 kOhm with
    // three digits, hence E24 as well.
    const struct {
        std::string_view code;
        std::optional<std::string> line;
    } cases[] = {
        {"3160", std::nullopt},
        {"1073", std::nullopt},
        {"3150", "В ряду E96 ближайшие: 309 Ом (−1,9%) и 316 Ом (+0,3%)"},
        {"47C", std::nullopt},
        {"462", "В ряду E24 ближайшие: 4,3 кОм (−6,5%) и 4,7 кОм (+2,2%)"},
        {"3150 5%", "В ряду E24 ближайшие: 300 Ом (−4,8%) и 330 Ом (+4,8%)"},
    };
    for (const auto &c : cases) {
        const auto read = ReadEntry(c.code, BandCount::Four, Marking::SmdCode);
        ASSERT_TRUE(std::holds_alternative<Entry>(read)) << c.code;
        const Entry &entry = std::get<Entry>(read);
        // The entry's series is passed along with its bands, so the judgement follows how the
        // value was marked as well as what it is.
        EXPECT_EQ(NearestLine(entry.reading, entry.series), c.line) << c.code;
    }
}

// One press of Up or Down on a line. No expected text means the step must be declined.
struct StepCase {
    const char *name;
    std::string_view text;
    Step step;
    std::optional<std::string> stepped;
    // Needed when stepping passes through a whole number: "10k 1%" has no separator to copy, so
    // the same text must become "10.2k 1%" or "10,2k 1%" depending on this. Zero means none is
    // given.
    char separator = 0;  // the one the stepping began with
};
void PrintTo(const StepCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

// Exactly as long as a text may be. The next value up from 7 needs another digit and a separator
// or letter place, so the result can't fit. It must be a named object defined before the table,
// because the table keeps only a view of it.
const std::string kPaddedToTheLimit = "7R" + std::string(kLongestValueText - 2, ' ');

// Without a tolerance the steps go through E24; 1% steps go through E96, so 10.5k goes down to
// 10.2k. A space is put in where the new value would swallow what follows: "9.2K5W" steps to 10K
// and 5W, and "10K5W" could be taken for 10K5. In "470 250mW" the space is no thousands separator,
// so only 470 moves.
const StepCase kSteps[] = {
    // The separator the user wrote, for the whole stepping.
    {"PointKept", "10.5k 1%", Step::Down, "10.2k 1%"},
    {"PointThroughAWholeNumber", "10k 1%", Step::Up, "10.2k 1%", '.'},
    {"CommaThroughAWholeNumber", "10k 1%", Step::Up, "10,2k 1%", ','},
    {"EnglishOhm", "3 kOhm", Step::Down, "2.7 kOhm"},
    {"EnglishOhmGlued", "5Ohm", Step::Up, "5.1Ohm"},
    {"EnglishPower", "1k 0.25W", Step::Up, "1.1k 0.25W"},
    {"RussianComma", "1 кОм", Step::Up, "1,1 кОм"},
    // The new value never runs into the rest.
    {"PowerAfterPrefix", "9.2K5W", Step::Up, "10K 5W"},
    {"ToleranceAfterPrefix", "9,1k5%", Step::Up, "10k 5%"},
    {"DecimalPowerAfterPrefix", "9,1K0,25W", Step::Up, "10K 0,25W"},
    {"GroupBeforePower", "1000 250mW", Step::Down, "910 250mW"},
    {"ValueThenMilliwatts", "470 250mW", Step::Up, "510 250mW"},
    // Within the length read, or nothing.
    {"AtTheLimit", kPaddedToTheLimit, Step::Up, std::nullopt},
    // The fields stay as they were.
    {"Row", "R14;4k7;0402", Step::Up, "R14;5k1;0402"},
    {"Slashes", "49.9k/1%/R0402", Step::Down, "48.7k/1%/R0402"},
};

class SteppedLine : public testing::TestWithParam<StepCase> {};

TEST_P(SteppedLine, KeepsHowItIsWrittenAndReadsBack) {
    const StepCase &c = GetParam();
    // The comparison is on the exact text, so spacing, letter case and the order of fields are all
    // held fixed along with the number.
    EXPECT_EQ(SteppedText(c.text, BandCount::Four, std::nullopt, c.step, c.separator), c.stepped);
}

INSTANTIATE_TEST_SUITE_P(Steps, SteppedLine, testing::ValuesIn(kSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// Invisible format characters are skipped in stepping as in reading.
TEST(SteppedLine, FormatCharactersAreSkipped) {
    // 4,6 is not in E24, so a step up lands on 4,7 and shows that the whole number was read in
    // spite of the mark.
    const std::string_view text = "4,6 кОм";
    // Runs up to and including the size, so that a mark after the last character is tried as well.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character; a mark put before one would split
        // a Cyrillic letter and make the text invalid. At the very end there is no byte to look
        // at, hence the bounds check first.
        if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        for (const std::string_view mark : {"\u200B", "\u00AD", "\u2060", "\uFEFF"}) {
            const std::string marked =
                std::string(text.substr(0, at)) + std::string(mark) + std::string(text.substr(at));
            // The expected text carries no mark: stepping drops it instead of putting it back
            // where it was.
            EXPECT_EQ(SteppedText(marked, BandCount::Four, std::nullopt, Step::Up), "4,7 кОм")
                << at;
        }
    }
    EXPECT_EQ(DecimalSeparator("4.6\u200Bk"), '.');
}

// What a parts list writes beside a value, and how the line names it.
struct Extra {
    // The text as typed, and the name expected for it in the set-aside list.
    const char *text, *named;
};
// The typed texts must stay distinct from one another and from any written value, because the big
// test below finds an extra's name by its text. A power rating's name must end in "Вт", which is
// how that test recognises one.
const Extra kExtras[] = {{"0402", "0402"},
                         {"R0603", "R0603"},
                         {"75V", "75 В"},
                         {"150 В", "150 В"},
                         {"0.1W", "0,1 Вт"},
                         {"1/4 W", "1/4 Вт"},
                         {"100ppm", "100 ppm/K"},
                         {"RES", "RES"},
                         {"thick film", "thick film"},
                         {"3,2 × 2,5 мм", "3,2 × 2,5 мм"},
                         {"SMD", "SMD"}};

// A reading's value and tolerance as the readout writes them ("4,7 кОм
// ±5%"), in the RKM form ("4k7 5%"), with a point and a prefix ("4.7k
// +/-5%") or in ohms the English way ("4700 Ohm ±5%").
std::string ValueWritten(const Reading &reading, std::size_t way) {
    if (way == 0) return *ReadingLine(reading);
    const Nominal value = *ValueOf(reading);
    // The tolerance's place depends on the number of bands, and it may be empty; the text then
    // ends with the value.
    const auto tolerance = reading.bands[ToleranceBand(reading.count)];
    const std::string percent =
        tolerance ? std::string(colorcode::Describe(*tolerance).toleranceText) : std::string();
    // digits × 10^exponent as whole and fraction, for a power of ten `power`.
    const auto split = [&](int power, std::string &whole, std::string &fraction) {
        // Moves the decimal point by working on the digits as text, so no rounding can creep in.
        // 47 with exponent 2, written in thousands, has a relative exponent of −1 and splits into
        // "4" and "7".
        std::string digits = std::to_string(value.significand);
        const int exponent = value.exponent - power;
        if (exponent >= 0) {
            whole = digits + std::string(static_cast<std::size_t>(exponent), '0');
            fraction.clear();
        } else {
            const auto places = static_cast<std::size_t>(-exponent);
            // Pads with zeros so that at least one digit is left for the whole part: 47 with
            // exponent −2 becomes "047", then "0" and "47". Without this the substr below would
            // get a wrapped-around length.
            if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
            whole = digits.substr(0, digits.size() - places);
            fraction = digits.substr(digits.size() - places);
        }
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    };
    // The prefix of the value's thousands: 4,7 кОм is 4.7 k.
    long double ohms = static_cast<long double>(value.significand);
    // At most one of these two loops runs, as the exponent has one sign. The result is used only
    // to choose the prefix, never printed.
    for (int p = value.exponent; p > 0; --p) ohms *= 10;
    for (int p = value.exponent; p < 0; ++p) ohms /= 10;
    const int power = ohms >= 1e9L ? 9 : ohms >= 1e6L ? 6 : ohms >= 1e3L ? 3 : 0;
    const char *letter = power == 9 ? "G" : power == 6 ? "M" : power == 3 ? "k" : "R";
    std::string whole, fraction;
    std::string text;
    if (way == 1) {
        split(power, whole, fraction);
        // In the RKM form the letter takes the point's place and a leading zero is dropped: 4.7 k
        // gives "4k7", 0.47 gives "R47" and 47 gives "47R".
        text = (whole == "0" ? std::string() : whole) + letter + fraction;
        // Cuts off the sign by its length in bytes, since ± takes more than one in UTF-8; cutting
        // a single character would leave half of it behind.
        if (!percent.empty()) text += " " + percent.substr(std::string_view("±").size());
    } else if (way == 2) {
        split(power, whole, fraction);
        // Below a thousand no letter is written, so 470 ohms is the bare number "470" and has to
        // be recognised as the value among its neighbours.
        text = whole + (fraction.empty() ? "" : "." + fraction) + (power ? letter : "");
        if (!percent.empty()) text += " +/-" + percent.substr(std::string_view("±").size());
    } else {
        split(0, whole, fraction);
        text = whole + (fraction.empty() ? "" : "." + fraction) + " Ohm";
        if (!percent.empty()) text += " " + percent;
    }
    // The tolerance's comma, as the English writer has it.
    if (way == 2 || way == 3) std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Every reading, written with the fields a parts list writes around it
// (packages, voltages, power, a description before and after, slashes,
// a row), comes back as exactly its bands with the set-aside line naming
// what was set aside; and the texts Up and Down make of it read back as
// exactly the next value with the rest as it was.
TEST(PartsListLine, EveryReadingWithFieldsAroundItComesBack) {
    // A fixed seed makes a failure repeatable on the same standard library. The distribution's
    // algorithm is not fixed by the standard, so another library may pick other texts from the
    // same seed.
    std::mt19937 random(38);
    // Gives 0 to n − 1; n must not be zero, or n − 1 wraps round.
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const char *const joins[] = {" ", "/", " / ", "; ", "\t", " | "};
    std::size_t texts = 0;
    for (const BandCount count : {BandCount::Four, BandCount::Five}) {
        const auto roles = BandRoles(count);
        // One index per band, counted up like an odometer so that each combination of colours
        // comes up once.
        std::vector<std::size_t> at(roles.size(), 0);
        for (;;) {
            Reading reading{count, {}};
            for (std::size_t band = 0; band < roles.size(); ++band)
                reading.bands[band] = Entries(roles[band])[at[band]];
            // About half the readings lose their tolerance, so lines without one are covered too.
            if (below(2)) reading.bands[roles.size() - 1] = none;
            // The value written one of four ways, among one to three extras.
            std::vector<std::string> fields{ValueWritten(reading, below(4))};
            std::vector<const Extra *> chosen;  // each kind once: one power
            // This is the number of draws, not of extras: repeats and a second power are skipped
            // below. The first draw can't be skipped, so there is at least one extra.
            const std::size_t extraCount = 1 + below(3);
            for (std::size_t i = 0; i < extraCount; ++i) {
                const Extra &extra = kExtras[below(std::size(kExtras))];
                const bool power = std::string_view(extra.named).ends_with("Вт");
                // Two different power ratings in a line are refused, as "4k7 0.25W (0.5W)" is in
                // the table of causes, so a second one must not get in here.
                if (std::any_of(chosen.begin(), chosen.end(), [&](const Extra *c) {
                        return c == &extra || (power && std::string_view(c->named).ends_with("Вт"));
                    }))
                    continue;
                chosen.push_back(&extra);
                // Each extra goes to the front or the back at random, so the value may stand
                // first, last or in the middle.
                fields.insert(below(2) ? fields.begin() : fields.end(), extra.text);
            }
            // Rebuilt by walking the fields in their final order, because extras put at the front
            // come out in a different order from the one they were chosen in.
            Texts named;
            for (const std::string &f : fields)
                for (const Extra *c : chosen)
                    if (f == c->text) named.push_back(c->named);
            const char *join = joins[below(std::size(joins))];
            std::string text;
            for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? join : "") + fields[i];
            ++texts;
            const auto back = ReadEntry(text, count, Marking::Value);
            ASSERT_TRUE(std::holds_alternative<Entry>(back))
                << '"' << text << "\": " << std::get<Refusal>(back).reason;
            const Entry &entry = std::get<Entry>(back);
            ASSERT_EQ(Describe(entry.reading), Describe(reading)) << '"' << text << '"';
            ASSERT_EQ(entry.setAside, named) << '"' << text << '"';
            // Up and Down: exactly the next value, the rest as it was (for
            // every fifth text: stepping reads each text three times over).
            const auto hundredths =
                reading.bands[roles.size() - 1]
                    ? std::optional(
                          colorcode::Describe(*reading.bands[roles.size() - 1]).toleranceHundredths)
                    : std::nullopt;
            for (const Step step : {Step::Up, Step::Down}) {
                // The counter has already gone up for this text, so the 5th, 10th and so on are
                // stepped.
                if (texts % 5) break;
                const auto stepped = SteppedText(text, count, std::nullopt, step);
                // The expected step is worked out from the bands and the tolerance alone, without
                // the text, so it checks the text's step by another route.
                const auto next =
                    NextInSeries(*ValueOf(reading), SeriesOfTolerance(hundredths), step);
                // Both must agree on whether there is a next value at all; where there is none, no
                // text may be offered.
                ASSERT_EQ(stepped.has_value(), next.has_value()) << '"' << text << '"';
                if (!stepped) continue;
                const auto again = ReadEntry(*stepped, count, Marking::Value);
                ASSERT_TRUE(std::holds_alternative<Entry>(again)) << '"' << *stepped << '"';
                const Entry &e = std::get<Entry>(again);
                const auto value = ValueOf(e.reading);
                ASSERT_TRUE(value);
                // Compares amounts in ohms, as one value can be held in two ways: 4700 is 47 × 10²
                // in four bands and 470 × 10¹ in five.
                const auto centi = [](Nominal n) {
                    long double v = static_cast<long double>(n.significand);
                    for (int p = n.exponent; p > 0; --p) v *= 10;
                    for (int p = n.exponent; p < 0; ++p) v /= 10;
                    return v;
                };
                ASSERT_EQ(centi(*value), centi(*next)) << '"' << *stepped << '"';
                // The place is taken from the count that came back, as a step can change it: 10k
                // 1% fits four bands, but the next value, 10.2k, needs five.
                ASSERT_EQ(e.reading.bands[ToleranceBand(e.reading.count)],
                          reading.bands[roles.size() - 1])
                    << '"' << *stepped << '"';
                ASSERT_EQ(e.setAside, named) << '"' << *stepped << '"';
            }
            // The first band runs fastest. A band that reaches the end of its list goes back to
            // zero and carries to the next; a carry past the last band means every combination has
            // been done.
            std::size_t band = 0;
            while (band < roles.size() && ++at[band] == Entries(roles[band]).size()) at[band++] = 0;
            if (band == roles.size()) break;
        }
    }
    // A floor of 9720 texts, so that a loop that ended early or a colour list that shrank can't
    // pass unnoticed.
    EXPECT_GT(texts, 9u * 10 * 12 * 9);
}

}  // namespace
}  // namespace colorcode
