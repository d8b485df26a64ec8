// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Bands written as colour words: every colour in both languages and as
// abbreviated, every separator, three to six bands, and each refusal.
#include "colourwords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "valueentry.h"

namespace colorcode {
namespace {

using enum Colour;

// Checks how colour words become bands, from the single word up to the value reader. ColourOfWord
// maps one word to a colour or to nothing. ReadColourWords splits a text into such words and has
// three outcomes: nothing when the text is no colour sequence, the bands with their ready-made
// line, or a refusal that WordRefusalText puts into a sentence. ReadEntry tries the words first
// and passes on either their result or their refusal. Most tests walk through tables of typed
// cases, and the later tables reuse the shared one-kilohm reading.
struct WordCase {
    const char *name;
    const char *word;
    Colour colour;
};
void PrintTo(const WordCase &c, std::ostream *os) { *os << c.name; }

// The words vary case, ё against е, a final dot and the Russian endings for gender and number,
// none of which may change the colour. Two words can share a colour: голубой and синий are both
// Blue, purple is Violet. The names must be unique ASCII, so variants that differ only in case,
// such as BlackBK and Blackbk, keep that difference in the name.
const WordCase kWordCases[] = {
    {"Black", "black", Black},        {"BlackBK", "BK", Black},       {"Blackbk", "bk", Black},
    {"BlackBlk", "Blk", Black},       {"BlackRu", "черный", Black},   {"BlackYo", "Чёрный", Black},
    {"BlackCut", "черн.", Black},     {"BlackCutYo", "чёрн", Black},  {"BlackFem", "черная", Black},
    {"Brown", "Brown", Brown},        {"BrownBn", "Bn", Brown},       {"Brownbr", "br", Brown},
    {"BrownBRN", "BRN", Brown},       {"BrownRu", "Коричневый", Brown},
    {"BrownCut", "коричн.", Brown},   {"BrownKor", "Кор.", Brown},    {"BrownPlural", "коричневые", Brown},
    {"Red", "RED", Red},              {"RedRd", "Rd", Red},           {"Redrd", "rd", Red},
    {"RedRu", "красный", Red},        {"RedCut", "красн.", Red},      {"RedKr", "кр", Red},
    {"RedNeuter", "КРАСНОЕ", Red},
    {"Orange", "orange", Orange},     {"OrangeOG", "OG", Orange},     {"OrangeOrg", "org", Orange},
    {"OrangeRu", "оранжевый", Orange}, {"OrangeCut", "оранж.", Orange},
    {"Yellow", "Yellow", Yellow},     {"YellowYE", "YE", Yellow},     {"YellowYel", "yel", Yellow},
    {"YellowRu", "Желтый", Yellow},   {"YellowYo", "жёлтый", Yellow}, {"YellowCut", "желт.", Yellow},
    {"Green", "green", Green},        {"GreenGN", "GN", Green},       {"GreenGrn", "grn", Green},
    {"GreenRu", "Зеленый", Green},    {"GreenYo", "зелёный", Green},  {"GreenCut", "зел.", Green},
    {"Blue", "blue", Blue},           {"BlueBU", "BU", Blue},         {"BlueBlu", "blu", Blue},
    {"BlueRu", "голубой", Blue},      {"BlueSiniy", "синий", Blue},   {"BlueSinyaya", "Синяя", Blue},
    {"BlueCut", "гол.", Blue},
    {"Violet", "violet", Violet},     {"Purple", "purple", Violet},   {"VioletVT", "VT", Violet},
    {"VioletRu", "фиолетовый", Violet}, {"VioletCut", "фиол.", Violet}, {"VioletVi", "Vi", Violet},
    {"Grey", "grey", Grey},           {"Gray", "Gray", Grey},         {"GreyGY", "GY", Grey},
    {"GreyRu", "серый", Grey},        {"GreyCut", "сер.", Grey},      {"GreyFem", "серая", Grey},
    {"White", "white", White},        {"WhiteWH", "WH", White},       {"WhiteWht", "wht", White},
    {"WhiteRu", "белый", White},      {"WhiteCut", "бел.", White},
    {"Gold", "gold", Gold},           {"GoldAu", "Au", Gold},         {"Goldgd", "gd", Gold},
    {"GoldRu", "Золотистый", Gold},   {"GoldZolotoy", "золотой", Gold}, {"GoldZolotaya", "Золотая", Gold},
    {"GoldNoun", "золото", Gold},     {"GoldCut", "зол.", Gold},
    {"Silver", "silver", Silver},     {"SilverAg", "Ag", Silver},     {"SilverSR", "SR", Silver},
    {"SilverRu", "серебристый", Silver}, {"SilverSerebryany", "серебряный", Silver},
    {"SilverNoun", "серебро", Silver}, {"SilverCut", "серебр.", Silver},
};

class ColourWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(ColourWordTest, NamesItsColour) {
    // The result is an optional; compared with a plain colour, an empty one counts as unequal, so
    // an unknown word fails without a separate check.
    EXPECT_EQ(ColourOfWord(GetParam().word), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Words, ColourWordTest, testing::ValuesIn(kWordCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The lists' own names, as the lists and the window's line write them, each
// its own colour.
TEST(ColourWord, TheListsOwnNames) {
    // Walks the enumerators by number, which relies on their having no gaps and on White being the
    // highest. A colour added after White would not be visited.
    for (int c = 0; c <= static_cast<int>(White); ++c) {
        const auto colour = static_cast<Colour>(c);
        EXPECT_EQ(ColourOfWord(Describe(colour).entry), colour) << Describe(colour).entry;
    }
}

TEST(ColourWord, NotColours) {
    // A bare beginning is not enough where it is ambiguous: "bl" starts both black and blue, "gr"
    // both green and grey. Extra characters after a full name, as in "blackish" or "красныйй",
    // also spoil the match, and so does a digit after a shortened one.
    for (const char *word : {"", "b", "bl", "gr", "blackish", "красныйй", "коричн7", "Ом",
                             "ohm", "or", "серебристо", "k", "R", "оранжевыйы"})
        EXPECT_EQ(ColourOfWord(word), std::nullopt) << word;
}

struct SequenceCase {
    const char *name;
    const char *text;
    // A sixth band has no place in the reading, which holds at most five; it is expected in
    // temperatureBand instead.
    Reading reading;
    std::string line;
    // The defaults stand for a text without a sixth band, so only the six-band cases spell out the
    // last two fields.
    std::optional<Colour> temperatureBand = std::nullopt;
    std::optional<std::string> temperatureLine = std::nullopt;
};
void PrintTo(const SequenceCase &c, std::ostream *os) { *os << c.name; }

constexpr auto none = std::nullopt;
// Brown and black give 10, red multiplies by 100, so 1000 ohms, and gold is ±5%. This string and
// the reading below must stay above kSequences, which copies them: objects in one source file are
// initialised from top to bottom.
const std::string kOneK = "Полосы: Коричневый Черный Красный Золотистый — 1,0 кОм ±5%";
const Reading kOneKBands{BandCount::Four, {Brown, Black, Red, Gold, none}};

// Most rows write the same resistor, so only the separators and spellings differ. A zero-width
// space is no separator: it vanishes inside "brown". Three words give a four-band reading with an
// empty tolerance, shown as ±20%: yellow, violet, red is 47 × 100, or 4,7 кОм. Six words give a
// five-band reading: orange, white, black is 390, times 1000 for orange, and the last red goes to
// the temperature coefficient. Five bands show a third digit, so 1,00 кОм and not 1,0.
const SequenceCase kSequences[] = {
    // The issue's texts, and every separator.
    {"Dashes", "brown-black-red-gold", kOneKBands, kOneK},
    {"Russian", "Коричневый Черный Красный Золотистый", kOneKBands, kOneK},
    {"IecAbbreviations", "Bn Bk Rd Au", kOneKBands, kOneK},
    {"LowerAbbreviations", "br bk rd gd", kOneKBands, kOneK},
    {"RussianCutWithDashes", "коричн.-черн.-красн.-зол.", kOneKBands, kOneK},
    {"RussianCutDotsOnly", "коричн.черн.красн.зол.", kOneKBands, kOneK},
    {"Commas", "brown,black,red,gold", kOneKBands, kOneK},
    {"CommasAndSpaces", "brown, black, red, gold", kOneKBands, kOneK},
    {"Slashes", "brown/black/red/gold", kOneKBands, kOneK},
    {"SlashesSpaced", "brown / black / red / gold", kOneKBands, kOneK},
    {"EnDashes", "brown – black – red – gold", kOneKBands, kOneK},
    {"EmDashes", "brown—black—red—gold", kOneKBands, kOneK},
    {"Tabs", "brown\tblack\tred\tgold", kOneKBands, kOneK},
    {"NoBreakSpaces", "brown\u00A0black\u00A0red\u00A0gold", kOneKBands, kOneK},
    {"NarrowNoBreakSpaces", "brown\u202Fblack\u2007red\u202Fgold", kOneKBands, kOneK},
    {"Hyphens", "brown\u2010black\u2011red\u2012gold", kOneKBands, kOneK},
    {"Minuses", "brown\u2212black\u2212red\u2212gold", kOneKBands, kOneK},
    {"LineBreaks", "brown\r\nblack\nred\ngold\n", kOneKBands, kOneK},
    {"RussianCommas", "Коричневый, Черный, Красный, Золотистый", kOneKBands, kOneK},
    {"SpacesAround", "  brown black red gold  ", kOneKBands, kOneK},
    {"MixedLanguagesAndCase", "BROWN черный Rd золотой", kOneKBands, kOneK},
    {"ZeroWidthSpaceInAWord", "bro\u200Bwn black red gold", kOneKBands, kOneK},
    // Every space and format character the value reader knows, as it reads them.
    {"EmAndIdeographicSpaces", "brown\u2003black\u3000red\u2009gold", kOneKBands, kOneK},
    {"DirectionIsolatesAround", "\u2066brown black red gold\u2069", kOneKBands, kOneK},
    // Three bands: no tolerance band.
    {"Three", "yellow violet red", {BandCount::Four, {Yellow, Violet, Red, none, none}},
     "Полосы: Желтый Фиолетовый Красный — 4,7 кОм ±20% (полосы допуска нет)"},
    {"ThreeGoldMultiplier", "red red gold", {BandCount::Four, {Red, Red, Gold, none, none}},
     "Полосы: Красный Красный Золотистый — 2,2 Ом ±20% (полосы допуска нет)"},
    // Five bands, and six with the temperature coefficient.
    {"Five", "brown black black brown brown",
     {BandCount::Five, {Brown, Black, Black, Brown, Brown}},
     "Полосы: Коричневый Черный Черный Коричневый Коричневый — 1,00 кОм ±1%"},
    {"FiveRussian", "Желтый-Фиолетовый-Черный-Красный-Коричневый",
     {BandCount::Five, {Yellow, Violet, Black, Red, Brown}},
     "Полосы: Желтый Фиолетовый Черный Красный Коричневый — 47,0 кОм ±1%"},
    {"Six", "orange white black orange brown red",
     {BandCount::Five, {Orange, White, Black, Orange, Brown}},
     "Полосы: Оранжевый Белый Черный Оранжевый Коричневый Красный — 390 кОм ±1%", Red,
     "Шестая полоса «Красный» — ТКС 50 ppm/K."},
    {"SixBrown", "Bn Bk Bk Bn Bn Bn", {BandCount::Five, {Brown, Black, Black, Brown, Brown}},
     "Полосы: Коричневый Черный Черный Коричневый Коричневый Коричневый — 1,00 кОм ±1%", Brown,
     "Шестая полоса «Коричневый» — ТКС 100 ppm/K."},
};

class ColourSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(ColourSequenceTest, Bands) {
    const SequenceCase &c = GetParam();
    const auto read = ReadColourWords(c.text);
    // An empty result means the text was not taken for colour words at all, which is different
    // from a refusal, so the two are told apart before the variant is opened.
    ASSERT_TRUE(read);
    const auto *words = std::get_if<ColourWords>(&*read);
    // The message is evaluated only when the assertion fails. At that point the variant holds the
    // refusal, so its sentence shows why a good text was turned down.
    ASSERT_NE(words, nullptr) << WordRefusalText(std::get<WordRefusal>(*read));
    EXPECT_EQ(words->reading.count, c.reading.count);
    EXPECT_EQ(words->reading.bands, c.reading.bands);
    EXPECT_EQ(words->line, c.line);
    EXPECT_EQ(words->temperatureBand, c.temperatureBand);
    // For three, four and five words this checks that no temperature line appears, not just that
    // the six-word ones are right.
    EXPECT_EQ(words->temperatureLine, c.temperatureLine);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ColourSequenceTest, testing::ValuesIn(kSequences),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusalCase {
    const char *name;
    const char *text;
    WordFault cause;
    // The offending word as the user typed it, not the colour's own name: "Ag" stays "Ag". It is
    // empty when the fault lies in the number of words.
    std::string word;
    // Counted from 0, so 3 is the fourth band. For a wrong number of words it is 0 and points at
    // no band.
    std::size_t band;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

// The rows also fix which fault wins. An unknown word comes before the count, so "red blah" is
// NotAColour and not TooFew, and among several unknown words the leftmost is named. What a
// position means depends on how many words there are: gold may stand third of four, as the
// multiplier, but third of five it would have to be a digit. Black in front is LeadingZero rather
// than NotADigit because it does have a digit, 0.
const RefusalCase kRefusals[] = {
    {"NotAColour", "brown Foo red gold", WordFault::NotAColour, "Foo", 1},
    {"NotAColourRussian", "коричневый черный розовый", WordFault::NotAColour, "розовый", 2},
    {"TheLeftmostUnknown", "pink red puce red", WordFault::NotAColour, "pink", 0},
    {"UnknownBeforeTooFew", "red blah", WordFault::NotAColour, "blah", 1},
    {"OneColour", "red", WordFault::TooFew, "", 0},
    {"TwoColours", "коричневый-черный", WordFault::TooFew, "", 0},
    {"SevenColours", "red red red red red red red", WordFault::TooMany, "", 0},
    {"GoldFirst", "gold red black brown", WordFault::NotADigit, "gold", 0},
    {"SilverSecond", "red Ag black brown", WordFault::NotADigit, "Ag", 1},
    {"GoldThirdOfFive", "red red золотой black brown", WordFault::NotADigit, "золотой", 2},
    {"BlackFirst", "черный красный красный", WordFault::LeadingZero, "черный", 0},
    {"OrangeTolerance", "brown black red orange", WordFault::NotATolerance, "orange", 3},
    {"WhiteToleranceOfFive", "brown black black red white", WordFault::NotATolerance, "white", 4},
    {"GoldTemperature", "brown black black red brown gold", WordFault::NotATemperature, "gold", 5},
};

class ColourRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ColourRefusalTest, Cause) {
    const RefusalCase &c = GetParam();
    const auto read = ReadColourWords(c.text);
    ASSERT_TRUE(read);
    const auto *refusal = std::get_if<WordRefusal>(&*read);
    // Stops the case when the text was accepted, since the lines below would otherwise dereference
    // a null pointer.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->cause, c.cause);
    EXPECT_EQ(refusal->word, c.word);
    EXPECT_EQ(refusal->band, c.band);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ColourRefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

// Each cause's sentence, word for word, once.
TEST(ColourWordsText, EachRefusalWordForWord) {
    // The refusals are built by hand, so the wording is checked apart from the reading of any
    // text. Their band numbers 0, 2, 3, 4 and 5 bring out the ordinals for the first, third,
    // fourth, fifth and sixth band.
    const std::pair<WordRefusal, std::string> texts[] = {
        {{WordFault::NotAColour, "Foo", 1}, "«Foo» — не цвет полосы."},
        {{WordFault::TooFew, "", 0}, "Цветов названо меньше трёх: полос бывает от трёх до шести."},
        {{WordFault::TooMany, "", 0}, "Цветов названо больше шести: полос бывает от трёх до шести."},
        {{WordFault::NotADigit, "gold", 0},
         "«gold» не может быть первой полосой: у этого цвета нет цифры."},
        {{WordFault::NotADigit, "серебро", 2},
         "«серебро» не может быть третьей полосой: у этого цвета нет цифры."},
        {{WordFault::LeadingZero, "Bk", 0},
         "«Bk» не может быть первой полосой: номинал не начинается с нуля."},
        {{WordFault::NotATolerance, "orange", 3},
         "«orange» не может быть четвёртой полосой: допуска такого цвета нет."},
        {{WordFault::NotATolerance, "белый", 4},
         "«белый» не может быть пятой полосой: допуска такого цвета нет."},
        {{WordFault::NotATemperature, "gold", 5},
         "«gold» не может быть шестой полосой: ТКС такого цвета нет."},
    };
    for (const auto &[refusal, text] : texts) EXPECT_EQ(WordRefusalText(refusal), text);
}

// A page-long word is quoted cut.
TEST(ColourWordsText, ALongWordCut) {
    // Parentheses are needed: with braces this would be a string of two characters, the one with
    // code 40 and an x. The word stands between two real colours, so the text still counts as a
    // sequence and is refused rather than passed over.
    const std::string word(40, 'x');
    const auto read = ReadColourWords("red " + word + " red");
    ASSERT_TRUE(read);
    EXPECT_EQ(WordRefusalText(std::get<WordRefusal>(*read)),
              "«" + std::string(24, 'x') + "…» — не цвет полосы.");
}

// No colour-word sequence: left to the value reader.
TEST(ColourWords, NotASequence) {
    // What separates these from a refusal is visible in pairs: "Foo bar baz" names no colour and
    // is left alone, while "brown Foo red gold" is refused for Foo. Colours mixed with a number or
    // a percentage are left alone as well, and so are a stray byte that is not UTF-8 and a text of
    // separators only.
    for (const char *text : {"", "   ", "4,7 кОм", "4k7", "brown black red 5%", "abc", "Foo bar baz",
                             "R47", "1 red red", "red red red ±5%", "\xFF red red red",
                             "кОм кОм кОм", "- / ,"})
        EXPECT_EQ(ReadColourWords(text), std::nullopt) << text;
}

// The temperature coefficients, from IEC 60062's table.
TEST(ColourWords, TemperatureCoefficients) {
    // Lists all twelve colours, so those without a coefficient are checked to give nothing rather
    // than 0. The figures do not follow the order of the digits: orange is 15 but yellow 25.
    const std::pair<Colour, std::optional<std::int32_t>> table[] = {
        {Black, 250}, {Brown, 100}, {Red, 50},    {Orange, 15}, {Yellow, 25},  {Green, 20},
        {Blue, 10},   {Violet, 5},  {Grey, 1},    {White, none}, {Gold, none}, {Silver, none}};
    for (const auto &[colour, ppm] : table)
        EXPECT_EQ(TemperatureCoefficient(colour), ppm) << Describe(colour).entry;
}

// The value reader reads colour words before a value, whatever the marking,
// and gives the words' line; a refusal is the words' own.
TEST(ColourWords, ThroughTheValueReader) {
    for (const Marking marking : {Marking::Value, Marking::SmdCode}) {
        // Five bands are asked for, yet four words must give a four-band reading: the number of
        // words overrides the caller's count.
        const auto read = ReadEntry("brown-black-red-gold", BandCount::Five, marking);
        const auto *entry = std::get_if<Entry>(&read);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->reading.count, BandCount::Four);
        EXPECT_EQ(entry->reading.bands, kOneKBands.bands);
        // The words' part is itself optional, so its presence is asserted before the three lines
        // that reach into it.
        ASSERT_TRUE(entry->words);
        EXPECT_EQ(entry->words->line, kOneK);
        // The tail is the end of the full line, from the dash on, without the colour names.
        EXPECT_EQ(entry->words->tail, "— 1,0 кОм ±5%");
        EXPECT_EQ(entry->words->temperatureLine, none);
        // Holds for the SMD marking too: a text read as colour words yields no code, even when a
        // code was asked for.
        EXPECT_EQ(entry->code, none);
    }
    const auto six = ReadEntry("Bn Bk Bk Bn Bn Bn", BandCount::Four, Marking::Value);
    // Asserted first because std::get throws when the variant holds the other alternative.
    ASSERT_TRUE(std::holds_alternative<Entry>(six));
    ASSERT_TRUE(std::get<Entry>(six).words);
    EXPECT_EQ(std::get<Entry>(six).words->temperatureLine,
              "Шестая полоса «Коричневый» — ТКС 100 ppm/K.");
    // Once the words are refused, the text is not tried again as a value; the sentence about gold
    // is what the caller gets.
    const auto refused = ReadEntry("gold red black brown", BandCount::Four, Marking::Value);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(std::get<Refusal>(refused).reason,
              "«gold» не может быть первой полосой: у этого цвета нет цифры.");
    // A value is read as before, with no words' line.
    const auto value = ReadEntry("4,7 кОм", BandCount::Four, Marking::Value);
    ASSERT_TRUE(std::holds_alternative<Entry>(value));
    EXPECT_FALSE(std::get<Entry>(value).words);
}

}  // namespace
}  // namespace colorcode
