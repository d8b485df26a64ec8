// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandtables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace colorcode {
namespace {

// Checks the colour table and the four lists drawn from it in two independent ways: against values
// typed out by hand, and against lists derived from the table's own columns. Control goes from
// Describe, which gives a colour's row, to Entries, LookUp and IndexOf, which turn a table and a
// position into a colour and back. The last tests apply the output of ListEdits to a copy of one
// list and expect the other. The derived lists take their order from this array, so it must stay
// in table order, Silver first and White last.
constexpr Colour kAllColours[] = {Colour::Silver, Colour::Gold,   Colour::Black, Colour::Brown,
                                  Colour::Red,    Colour::Orange, Colour::Yellow, Colour::Green,
                                  Colour::Blue,   Colour::Violet, Colour::Grey,  Colour::White};

// Turns a list into the words it shows, so that a failed comparison prints readable text instead
// of enumerator numbers.
std::vector<std::string> EntryTexts(Table table) {
    std::vector<std::string> texts;
    for (const Colour c : Entries(table)) texts.emplace_back(Describe(c).entry);
    return texts;
}

// The colour table as a user reads it off a chart, typed once more here so a
// slip in either copy shows.
struct ColourCase {
    Colour colour;
    const char *entry;
    TColor drawing;
    std::uint8_t red, green, blue;
    // A digit of -1 marks a colour without a digit, since 0 is a real digit (black). A
    // toleranceCode of 0 marks a colour without a tolerance and goes with an empty toleranceText.
    int digit, multiplierCode, toleranceCode;
    const char *toleranceText;
};
// The rows give the drawing colour twice, as one number and as separate channels, so a slip in
// either fails. Gold's 61674 is 0x00F0EA: the low byte 0xEA is red, the next 0xF0 is green, and
// blue is 0. Orange's 33023 is 0x0080FF, so red is 0xFF and green 0x80.
constexpr ColourCase kChart[] = {
    {Colour::Silver, "Серебристый", 0xC0C0C0, 0xC0, 0xC0, 0xC0, -1, 1, 1, "±10%"},
    {Colour::Gold, "Золотистый", 61674, 0xEA, 0xF0, 0x00, -1, 2, 2, "±5%"},
    {Colour::Black, "Черный", 0x000000, 0x00, 0x00, 0x00, 0, 3, 0, ""},
    {Colour::Brown, "Коричневый", 0x000080, 0x80, 0x00, 0x00, 1, 4, 3, "±1%"},
    {Colour::Red, "Красный", 0x0000FF, 0xFF, 0x00, 0x00, 2, 5, 4, "±2%"},
    {Colour::Orange, "Оранжевый", 33023, 0xFF, 0x80, 0x00, 3, 6, 0, ""},
    {Colour::Yellow, "Желтый", 0x00FFFF, 0xFF, 0xFF, 0x00, 4, 7, 0, ""},
    {Colour::Green, "Зеленый", 0x008000, 0x00, 0x80, 0x00, 5, 8, 5, "±0,5%"},
    {Colour::Blue, "Голубой", 0xFF0000, 0x00, 0x00, 0xFF, 6, 9, 6, "±0,2%"},
    {Colour::Violet, "Фиолетовый", 0x800080, 0x80, 0x00, 0x80, 7, 10, 7, "±0,1%"},
    {Colour::Grey, "Серый", 0x808080, 0x80, 0x80, 0x80, 8, 11, 8, "±0,05%"},
    {Colour::White, "Белый", 0xFFFFFF, 0xFF, 0xFF, 0xFF, 9, 12, 0, ""},
};

// GoogleTest finds this overload by the argument's namespace and uses it to name the failing row;
// without it the struct would be printed as raw bytes.
void PrintTo(const ColourCase &c, std::ostream *os) { *os << c.entry; }

class ColourTableTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourTableTest, MatchesTheChart) {
    const ColourCase &expected = GetParam();
    const ColourInfo &info = Describe(expected.colour);
    EXPECT_EQ(info.entry, expected.entry);
    EXPECT_EQ(info.drawing, expected.drawing);
    // 0x00BBGGRR: red in the low byte, the high byte unused.
    EXPECT_EQ(info.drawing & 0xFF, expected.red);
    EXPECT_EQ((info.drawing >> 8) & 0xFF, expected.green);
    EXPECT_EQ((info.drawing >> 16) & 0xFF, expected.blue);
    // Together with the three channel checks this covers all four bytes, so a stray flag in the
    // high byte can't pass.
    EXPECT_EQ(info.drawing >> 24, 0u);
    EXPECT_EQ(info.digit, expected.digit);
    EXPECT_EQ(info.multiplierCode, expected.multiplierCode);
    EXPECT_EQ(info.toleranceCode, expected.toleranceCode);
    EXPECT_EQ(info.toleranceText, expected.toleranceText);
}

// Cases are named by index, 0 for silver to 11 for white, because GoogleTest allows only ASCII
// letters, digits and underscores in a name and the entries are Cyrillic.
INSTANTIATE_TEST_SUITE_P(AllColours, ColourTableTest, testing::ValuesIn(kChart),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(ColourTable, ToleranceTextsUsePlusMinusAndDecimalComma) {
    for (const Colour c : kAllColours) {
        const std::string_view text = Describe(c).toleranceText;
        // Black, orange, yellow and white have no tolerance. They must be skipped before back(),
        // which is undefined on an empty view.
        if (text.empty()) continue;
        EXPECT_EQ(text.substr(0, 2), "\xC2\xB1") << text;  // U+00B1 in UTF-8
        EXPECT_EQ(text.back(), '%') << text;
        EXPECT_EQ(text.find(' '), std::string_view::npos) << text;
        EXPECT_EQ(text.find('.'), std::string_view::npos) << text;
    }
}

// Each list is the colour table restricted to the colours that have a value
// in that list, in table order: derived here from the columns, not re-typed.
struct ListCase {
    const char *name;
    Table table;
    // Plain function pointers are enough here because the lambdas below capture nothing. One picks
    // the colours the list holds, the other the column its rows report.
    bool (*offers)(const ColourInfo &);
    int (*value)(const ColourInfo &);
    // Typed by hand, unlike the derived entries: if a colour lost its digit in the table, the
    // derived and the real list could shrink together and still match, but not this count.
    std::size_t size;
};
// The two digit lists differ only in the lower bound: >= 1 leaves out black's 0 and gives 9
// colours, >= 0 lets it in and gives 10. Both bounds drop silver and gold, whose digit is -1.
const ListCase kLists[] = {
    {"FirstDigit", Table::FirstDigit, [](const ColourInfo &i) { return i.digit >= 1; },
     [](const ColourInfo &i) { return i.digit; }, 9},
    {"SecondDigit", Table::SecondDigit, [](const ColourInfo &i) { return i.digit >= 0; },
     [](const ColourInfo &i) { return i.digit; }, 10},
    {"Multiplier", Table::Multiplier, [](const ColourInfo &) { return true; },
     [](const ColourInfo &i) { return i.multiplierCode; }, 12},
    {"Tolerance", Table::Tolerance, [](const ColourInfo &i) { return i.toleranceCode > 0; },
     [](const ColourInfo &i) { return i.toleranceCode; }, 8},
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class ListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListTest, IsTheColourTableRestrictedInOrder) {
    const ListCase &list = GetParam();
    std::vector<Colour> expected;
    for (const Colour c : kAllColours)
        if (list.offers(Describe(c))) expected.push_back(c);
    const auto entries = Entries(list.table);
    // Comparing whole vectors checks the order as well as the members.
    EXPECT_EQ(std::vector<Colour>(entries.begin(), entries.end()), expected);
    EXPECT_EQ(entries.size(), list.size);
}

TEST_P(ListTest, LooksUpEveryPositionAndNothingOutside) {
    const ListCase &list = GetParam();
    const auto entries = Entries(list.table);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto row = LookUp(list.table, static_cast<int>(i));
        // An assertion, not an expectation, because the checks below dereference the row.
        ASSERT_TRUE(row.has_value()) << i;
        const ColourInfo &info = Describe(entries[i]);
        EXPECT_EQ(row->colour, entries[i]);
        EXPECT_EQ(row->drawing, info.drawing);
        EXPECT_EQ(row->value, list.value(info));
        // Only the tolerance list hands out a tolerance text; the same colour looked up in another
        // list must come back with an empty one.
        EXPECT_EQ(row->toleranceText,
                  list.table == Table::Tolerance ? info.toleranceText : std::string_view{});
        // IndexOf must undo LookUp, so position to colour to position ends where it began. An
        // empty result fails here too, as it never equals a number.
        EXPECT_EQ(IndexOf(list.table, entries[i]), static_cast<int>(i));
    }
    const int size = static_cast<int>(entries.size());
    // The first position past the end is the size itself: with 9 first digits, 8 is the last good
    // one and 9 must give nothing. The extremes of the 32-bit range would expose a bounds check
    // that overflows.
    for (const int outside : {-1, -2, size, size + 1, 1000, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(LookUp(list.table, outside).has_value()) << outside;
}

TEST_P(ListTest, IndexOfIsNoneForColoursTheListLacks) {
    const ListCase &list = GetParam();
    for (const Colour c : kAllColours) {
        // The multiplier list offers all twelve colours, so for it this condition never holds and
        // no expectation runs.
        if (!list.offers(Describe(c))) {
            EXPECT_FALSE(IndexOf(list.table, c).has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLists, ListTest, testing::ValuesIn(kLists),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Lists, EntryTextsTopToBottom) {
    using V = std::vector<std::string>;
    // The extra parentheses around the braced list keep its commas from being taken as separators
    // of macro arguments.
    EXPECT_EQ(EntryTexts(Table::FirstDigit),
              (V{"Коричневый", "Красный", "Оранжевый", "Желтый", "Зеленый", "Голубой",
                 "Фиолетовый", "Серый", "Белый"}));
    EXPECT_EQ(EntryTexts(Table::Tolerance),
              (V{"Серебристый", "Золотистый", "Коричневый", "Красный", "Зеленый", "Голубой",
                 "Фиолетовый", "Серый"}));
}

TEST(Lists, ChartRows) {
    // Black is the multiplier ×1; brown the ±1% tolerance, painted maroon.
    const auto black = LookUp(Table::Multiplier, 2);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->colour, Colour::Black);
    EXPECT_EQ(black->drawing, 0x000000u);
    EXPECT_EQ(black->value, 3);
    // Position 2 is brown here but black in the multiplier list, because the tolerance list has no
    // black between gold and brown. The value 3 in both rows comes from different columns.
    const auto brown = LookUp(Table::Tolerance, 2);
    ASSERT_TRUE(brown);
    EXPECT_EQ(brown->drawing, 0x000080u);
    EXPECT_EQ(brown->value, 3);
    EXPECT_EQ(brown->toleranceText, "±1%");
    // Gold is painted 00F0EA in both lists that offer it, not a named yellow.
    for (const Table t : {Table::Multiplier, Table::Tolerance}) {
        const auto gold = LookUp(t, 1);
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->colour, Colour::Gold);
        EXPECT_EQ(gold->drawing, 0x00F0EAu);
        EXPECT_NE(gold->drawing, clYellow);
    }
    // Only the second digit offers black.
    EXPECT_FALSE(IndexOf(Table::FirstDigit, Colour::Black));
    // Position 0 is a found entry and must stay distinct from the empty result on the line above.
    EXPECT_EQ(IndexOf(Table::SecondDigit, Colour::Black), 0);
}

}  // namespace
}  // namespace colorcode

namespace colorcode {
namespace {

// The exact tolerance says what the text says: ±0,05% is 5 hundredths.
TEST(Colours, ToleranceInHundredthsMatchesItsText) {
    for (const Colour c : kAllColours) {
        const ColourInfo &info = Describe(c);
        if (info.toleranceCode == 0) {
            EXPECT_EQ(info.toleranceHundredths, 0);
            continue;
        }
        // Rebuilds the text from the number. 1000 splits into 10 and 0 and gives ±10%; 50 gives 0
        // and 50, so ±0,5% with no trailing zero; 5 gives 0 and 5, so a tenths digit 0 and then 5,
        // ±0,05%.
        const int whole = info.toleranceHundredths / 100, hundredths = info.toleranceHundredths % 100;
        std::string text = "±" + std::to_string(whole);
        if (hundredths != 0) {
            text += ',' + std::to_string(hundredths / 10);
            if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
        }
        EXPECT_EQ(info.toleranceText, text + "%") << info.entry;
    }
}

// The edits between two lists, applied as a list box applies them, give the
// other list exactly; every pair of tables, both ways.
TEST(ListEdits, TurnEveryListIntoEveryOther) {
    constexpr Table kTables[] = {Table::FirstDigit, Table::SecondDigit, Table::Multiplier,
                                 Table::Tolerance};
    for (const Table from : kTables) {
        for (const Table to : kTables) {
            // The two calls must give iterators into the same storage, or the pair would not form
            // a range.
            std::vector<Colour> list(Entries(from).begin(), Entries(from).end());
            // Each index counts in the list as the earlier edits have left it, so the edits must
            // be applied one at a time and in order.
            for (const ListEdit &edit : ListEdits(from, to)) {
                ASSERT_GE(edit.index, 0);
                if (edit.kind == ListEdit::Kind::Remove) {
                    ASSERT_LT(edit.index, static_cast<int>(list.size()));
                    EXPECT_EQ(list[edit.index], edit.colour);  // the entry it names
                    list.erase(list.begin() + edit.index);
                } else {
                    // An insertion may land one past the last entry, which appends; a removal may
                    // not, hence the strict bound above.
                    ASSERT_LE(edit.index, static_cast<int>(list.size()));
                    list.insert(list.begin() + edit.index, edit.colour);
                }
            }
            EXPECT_EQ(list, std::vector<Colour>(Entries(to).begin(), Entries(to).end()))
                << static_cast<int>(from) << " to " << static_cast<int>(to);
            // Matching the result is not enough here: removing an entry and putting it back would
            // also pass, yet no edit is wanted.
            if (from == to) {
                EXPECT_TRUE(ListEdits(from, to).empty());
            }
        }
    }
}

// The band-count switch's two edits, entry by entry: what the lists of the
// third and fourth band lose and gain, and nothing else.
TEST(ListEdits, TheSwitchsEdits) {
    using K = ListEdit::Kind;
    using enum Colour;
    // Insertions rise, so each index is already the entry's final position. The tolerance list has
    // 8 entries; after black, orange and yellow it has 11, and white at 11 is appended.
    const std::vector<ListEdit> toMultiplier = {
        {K::Insert, 2, Black}, {K::Insert, 5, Orange}, {K::Insert, 6, Yellow}, {K::Insert, 11, White}};
    EXPECT_EQ(ListEdits(Table::Tolerance, Table::Multiplier), toMultiplier);
    // Removals run from the bottom up, so the entries still to go keep the positions they had at
    // the start.
    const std::vector<ListEdit> toTolerance = {
        {K::Remove, 11, White}, {K::Remove, 6, Yellow}, {K::Remove, 5, Orange}, {K::Remove, 2, Black}};
    EXPECT_EQ(ListEdits(Table::Multiplier, Table::Tolerance), toTolerance);
    const std::vector<ListEdit> toThirdDigit = {{K::Remove, 1, Gold}, {K::Remove, 0, Silver}};
    EXPECT_EQ(ListEdits(Table::Multiplier, Table::SecondDigit), toThirdDigit);
    const std::vector<ListEdit> toMultiplierFromDigit = {{K::Insert, 0, Silver}, {K::Insert, 1, Gold}};
    EXPECT_EQ(ListEdits(Table::SecondDigit, Table::Multiplier), toMultiplierFromDigit);
}

}  // namespace
}  // namespace colorcode
