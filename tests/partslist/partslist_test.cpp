// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list without a window: designators taken off a line, the lines
// of one value counted together, the three orders, the cells' texts, and the
// table as tab-separated text and as CSV read back.
#include "partslist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designators.h"
#include "valueentry.h"

namespace partslist {
namespace {

using colorcode::BandCount;
using colorcode::Colour;

// The name becomes part of the test's own name below, so it must be unique and hold letters and
// digits only. An empty designators list beside a rest equal to the line means that nothing may be
// taken off.
struct PeelCase {
    const char *name;
    const char *line;
    std::vector<std::string> designators;
    const char *rest;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PeelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PeelCase &c, std::ostream *os) {
    *os << c.name;
}

// The cases pin what counts as a designator and when it comes off. "R8–R10 10k" gives R8, R9, R10
// and leaves "10k", while a range with two prefixes or running backward leaves the line whole. So
// does a line where no value would remain: "R47" stays a value, and "R1, R7" keeps its text with
// no designators reported.
const PeelCase kPeelCases[] = {
    {"LeadingWithSpaces", "R1, R2  10k", {"R1", "R2"}, "10k"},
    {"LeadingWithoutSpaces", "R1,R7\t10k", {"R1", "R7"}, "10k"},
    {"Trailing", "4,7 кОм ±5%  R3", {"R3"}, "4,7 кОм ±5%"},
    {"TrailingAfterAComma", "4,7 кОм, R3, R4", {"R3", "R4"}, "4,7 кОм"},
    {"BothEnds", "R1 10k 1% R2", {"R1", "R2"}, "10k 1%"},
    {"Semicolons", "R10;R11; 220R", {"R10", "R11"}, "220R"},
    {"Colon", "R5: 1M", {"R5"}, "1M"},
    {"LongerPrefixes", "RN12 VR3 100k", {"RN12", "VR3"}, "100k"},
    {"Range", "R1-R4 10k", {"R1", "R2", "R3", "R4"}, "10k"},
    {"BeforeColourWords", "R1 brown-black-red-gold", {"R1"}, "brown-black-red-gold"},
    {"RangeWithAnEnDash", "R8–R10 10k", {"R8", "R9", "R10"}, "10k"},
    {"RangeOfTwoPrefixesIsNone", "R1-C4 10k", {}, "R1-C4 10k"},
    {"BackwardRangeIsNone", "R4-R1 10k", {}, "R4-R1 10k"},
    {"ValueAlone", "10k", {}, "10k"},
    {"RkmValueAlone", "R47", {}, "R47"},
    {"OnlyDesignators", "R1, R7", {}, "R1, R7"},
    {"LowerCaseIsNoDesignator", "r1 10k", {}, "r1 10k"},
    {"FourLettersIsNone", "ABCD1 10k", {}, "ABCD1 10k"},
    {"FiveDigitsIsNone", "R12345 10k", {}, "R12345 10k"},
    {"DigitsFirstIsAValue", "4R7 R1", {"R1"}, "4R7"},
    {"SpacesAround", "  R1   10k  ", {"R1"}, "10k"},
    {"Blank", "   ", {}, ""},
};

class PeelTest : public testing::TestWithParam<PeelCase> {};

TEST_P(PeelTest, TakesOffTheDesignators) {
    const PeelCase &c = GetParam();
    const Peeled peeled = PeelDesignators(c.line);
    EXPECT_EQ(peeled.designators, c.designators);
    EXPECT_EQ(peeled.rest, c.rest);
}

// The generator replaces GoogleTest's default index suffix with the case's name, so a failure
// reads as Lines/PeelTest.TakesOffTheDesignators/Range.
INSTANTIATE_TEST_SUITE_P(Lines, PeelTest, testing::ValuesIn(kPeelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A BOM as pasted from a spreadsheet: values written several ways, some
// with designators, blank lines, a header and lines that are no values.
constexpr const char *kBom =
    "Designator\tValue\n"  // 0: not read
    "R1, R7  10k\n"        // 1: 10 кОм
    "4k7\n"                // 2: 4,7 кОм
    "\n"                   // 3: blank
    "R12 10 кОм\n"         // 4: 10 кОм again
    "R2 4,7k 5%\n"         // 5: 4,7 кОм ±5%, another part
    "R47 5%\n"             // 6: 0,47 Ом ±5%, not the designator R47
    "R3 12345\r\n"         // 7: not read
    "   \t\n"              // 8: blank
    "1M\n"                 // 9: 1 МОм
    "R9-R10 10000\n"       // 10: 10 кОм again
    "4700";                // 11: 4,7 кОм again, no line end

TEST(ReadListTest, OneRowAValueEachCountedWithItsDesignators) {
    const std::vector<ListRow> rows = ReadList(kBom, BandCount::Four);
    // The line counts from zero and blank lines count too, which is why the expected numbers jump
    // from 2 to 5.
    struct Expected {
        std::size_t line;
        const char *text;
        bool read;
        std::vector<std::string> designators;
        int parts;
    };
    const Expected expected[] = {
        {0, "Designator\tValue", false, {}, 1},
        {1, "R1, R7  10k", true, {"R1", "R7", "R12", "R9", "R10"}, 5},
        {2, "4k7", true, {}, 2},
        {5, "R2 4,7k 5%", true, {"R2"}, 1},
        {6, "R47 5%", true, {}, 1},
        {7, "R3 12345", false, {"R3"}, 1},
        {9, "1M", true, {}, 1},
    };
    // This has to stop the test on a mismatch: the loop runs to rows.size() and indexes expected
    // with the same i, so extra rows would read past the array.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(rows[i].firstLine, expected[i].line);
        EXPECT_EQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].bands.has_value(), expected[i].read);
        EXPECT_EQ(rows[i].designators, expected[i].designators);
        EXPECT_EQ(rows[i].parts, expected[i].parts);
        // A row has either bands or a cause, never both and never neither.
        EXPECT_EQ(rows[i].cause.empty(), expected[i].read);
    }
    // With designators the cell lists them before the count; without them, as in the next row, it
    // shows the count alone.
    EXPECT_EQ(CellText(rows[1], Column::Parts), "R1, R7, R12, R9, R10 — 5 шт.");
    EXPECT_EQ(CellText(rows[2], Column::Parts), "2 шт.");
}

// Each line read as the value dialog reads it: the same bands, or the same
// cause, for the band count the window shows.
TEST(ReadListTest, EachLineAsTheValueDialogReadsIt) {
    // No verdict is written down for these lines. Whatever ReadEntry answers is the expectation,
    // so a line may move from refused to accepted without an edit here, as long as both readers
    // move together.
    const char *const lines[] = {"4k7",   "4,7 кОм ±5%", "1R23", "100K 1% 0.25W", "2.2k", "12345",
                                 "0.25X", "4K7J",        "R47",  "1 мкОм",        "±20%"};
    for (const BandCount shown : {BandCount::Four, BandCount::Five})
        for (const char *line : lines) {
            SCOPED_TRACE(line);
            const auto dialog = colorcode::ReadEntry(line, shown, colorcode::Marking::Value);
            const std::vector<ListRow> rows = ReadList(line, shown);
            ASSERT_EQ(rows.size(), 1u);
            // ReadEntry returns a variant. get_if gives null when it holds a Refusal, which is
            // what makes the std::get in the other branch valid.
            if (const auto *entry = std::get_if<colorcode::Entry>(&dialog)) {
                ASSERT_TRUE(rows[0].bands.has_value());
                EXPECT_EQ(rows[0].bands->count, entry->reading.count);
                EXPECT_EQ(rows[0].bands->bands, entry->reading.bands);
            } else {
                EXPECT_FALSE(rows[0].bands.has_value());
                EXPECT_EQ(rows[0].cause, std::get<colorcode::Refusal>(dialog).reason);
                EXPECT_EQ(CellText(rows[0], Column::Cause), rows[0].cause);
            }
        }
}

// One line read alone, with the text expected in each column of its single row. The cells are
// matched by position, so adding or moving a column means editing each case.
struct CellCase {
    const char *name;
    const char *line;
    BandCount shown;
    std::vector<std::string> cells;  // in kColumns' order
};

void PrintTo(const CellCase &c, std::ostream *os) {
    *os << c.name;
}

// The band count shown decides how a two-digit value is written. 10k is 10 × 1000 in four bands,
// hence Черный then Оранжевый, but 100 × 100 in five, hence two Черный, then Красный, and the text
// "10,0 кОм". 4.75k needs three digits, so it takes five bands even where four are shown. With no
// tolerance read, its band is left out. The series is the smallest that fits: 10 gives E6, 12
// gives E12.
const CellCase kCellCases[] = {
    {"FourBandsWithTolerance",
     "R1 4k7 5%",
     BandCount::Four,
     {"R1 4k7 5%", "4,7 кОм", "±5%", "Желтый Фиолетовый Красный Золотистый", "E6", "R1 — 1 шт.",
      ""}},
    {"WithoutTolerance",
     "10k",
     BandCount::Four,
     {"10k", "10 кОм", "", "Коричневый Черный Оранжевый", "E6", "1 шт.", ""}},
    {"FiveBandsWhereShown",
     "10k",
     BandCount::Five,
     {"10k", "10,0 кОм", "", "Коричневый Черный Черный Красный", "E6", "1 шт.", ""}},
    {"ThreeDigits",
     "4.75k 1%",
     BandCount::Four,
     {"4.75k 1%", "4,75 кОм", "±1%", "Желтый Фиолетовый Зеленый Коричневый Коричневый", "E96",
      "1 шт.", ""}},
    {"ColourWords",
     "R1 brown-black-red-gold",
     BandCount::Four,
     {"R1 brown-black-red-gold", "1,0 кОм", "±5%", "Коричневый Черный Красный Золотистый", "E6",
      "R1 — 1 шт.", ""}},
    {"Twelve",
     "12R",
     BandCount::Four,
     {"12R", "12 Ом", "", "Коричневый Красный Черный", "E12", "1 шт.", ""}},
    {"NotStandard",
     "1,03 кОм 1%",
     BandCount::Four,
     {"1,03 кОм 1%", "1,03 кОм", "±1%", "Коричневый Черный Оранжевый Коричневый Коричневый",
      "нестандартный", "1 шт.", ""}},
};

class CellTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellTest, EveryColumnOfARow) {
    const CellCase &c = GetParam();
    const std::vector<ListRow> rows = ReadList(c.line, c.shown);
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> cells;
    for (const Column column : kColumns) cells.push_back(CellText(rows[0], column));
    EXPECT_EQ(cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(Rows, CellTest, testing::ValuesIn(kCellCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The parameterised tests register under Rows/CellTest, so this plain suite of the same name does
// not clash with them.
TEST(CellTest, ALineNotReadHasItsCauseAlone) {
    const std::vector<ListRow> rows = ReadList("R3 12345", BandCount::Four);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CellText(rows[0], Column::Line), "R3 12345");
    // The row does carry the designator R3, as the list test above shows, yet its Parts cell must
    // stay empty because no value was read.
    for (const Column column :
         {Column::Value, Column::Tolerance, Column::Bands, Column::Series, Column::Parts})
        EXPECT_EQ(CellText(rows[0], column), "") << static_cast<int>(column);
    EXPECT_NE(CellText(rows[0], Column::Cause), "");
}

// The three orders, by the rows' lines. The oracle: the values in ohms and
// the bands as the test writes them.
TEST(OrderTest, AsWrittenByValueByFirstBand) {
    constexpr const char *kList =
        "47k\n"      // yellow violet orange
        "junk\n"     // not read
        "1M\n"       // brown black green
        "220R 1%\n"  // red red brown brown
        "220R 5%\n"  // red red brown gold
        "8k2\n"      // grey red red
        "???\n"      // not read
        "1k\n";      // brown black red
    const std::vector<ListRow> rows = ReadList(kList, BandCount::Four);
    // Ordered returns indices into rows and leaves rows itself as it was, so the texts are looked
    // up through those indices.
    const auto lines = [&](Order order) {
        std::vector<std::string> texts;
        for (const std::size_t i : Ordered(rows, order)) texts.push_back(rows[i].text);
        return texts;
    };
    EXPECT_EQ(lines(Order::AsWritten), (std::vector<std::string>{"47k", "junk", "1M", "220R 1%",
                                                                 "220R 5%", "8k2", "???", "1k"}));
    EXPECT_EQ(lines(Order::ByValue), (std::vector<std::string>{"220R 1%", "220R 5%", "1k", "8k2",
                                                               "47k", "1M", "junk", "???"}));
    // Brown before red before yellow before grey, then band by band in the
    // lists' order: the multiplier red (1k) before green (1M), the
    // tolerance gold before brown.
    EXPECT_EQ(lines(Order::ByFirstBand), (std::vector<std::string>{"1k", "1M", "220R 5%", "220R 1%",
                                                                   "47k", "8k2", "junk", "???"}));
}

// A small CSV reader, the test's own: RFC 4180 cells back from the text.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    // Starts with one open line, so the first cell has somewhere to go. A cell is pushed when a
    // comma or CRLF outside quotes ends it.
    std::vector<std::vector<std::string>> lines(1);
    std::string cell;
    bool quoted = false, cellDone = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the single one, or the first of the pair
            // would close the cell. For "say ""what""" the pairs each give one quote and only the
            // last mark closes.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            lines.back().push_back(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.back().push_back(cell);
            cell.clear();
            lines.emplace_back();
            ++i;
            cellDone = true;
        } else {
            cell += c;
        }
        cellDone = cellDone && c == '\n';
    }
    // Text ending in CRLF leaves an empty line open, which the next statement drops; text without
    // a final CRLF still has its last cell to push.
    if (!cell.empty() || !lines.back().empty()) lines.back().push_back(cell);
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// Chosen to need quoting: a decimal comma in the first line, quotes and a tab in the second, and a
// plain value in the third.
constexpr const char *kQuotedList =
    "R1, R2 4,7 кОм ±5%\n"
    "say \"what\"\t10k\n"
    "10k\n";

TEST(TableTextTest, CsvReadsBackCellForCell) {
    const std::vector<ListRow> rows = ReadList(kQuotedList, BandCount::Four);
    const std::vector<std::size_t> order = Ordered(rows, Order::ByValue);
    const std::string csv = CommaSeparated(rows, order);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The three bytes of the BOM are skipped, or they would become part of the first heading and
    // the comparison would fail.
    const auto lines = ReadCsv(std::string_view(csv).substr(3));
    ASSERT_EQ(lines.size(), order.size() + 1);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        ASSERT_EQ(lines[0].size(), kColumns.size());
        EXPECT_EQ(lines[0][column], Heading(kColumns[column]));
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(lines[i + 1].size(), kColumns.size()) << i;
            EXPECT_EQ(lines[i + 1][column], CellText(rows[order[i]], kColumns[column]));
        }
    }
    // The decimal comma and the quotes made it through quoting.
    EXPECT_NE(csv.find("\"4,7 кОм\""), std::string::npos) << csv;
    // Unlike the tab-separated text, CSV keeps the tab inside the cell.
    EXPECT_NE(csv.find("\"say \"\"what\"\"\t10k\""), std::string::npos) << csv;
}

TEST(TableTextTest, TabSeparatedOneLineARowOneTabACell) {
    const std::vector<ListRow> rows = ReadList(kQuotedList, BandCount::Four);
    const std::vector<std::size_t> order = Ordered(rows, Order::AsWritten);
    const std::string tsv = TabSeparated(rows, order);
    std::vector<std::string> lines;
    // Each pass takes one line up to its line feed and moves past it. A last line without one
    // stops the test here.
    for (std::size_t at = 0; at < tsv.size();) {
        const std::size_t end = tsv.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "every line ends";
        lines.push_back(tsv.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], "Строка\tНоминал\tДопуск\tПолосы\tРяд\tКоличество\tПричина");
    // The closing tab is the empty Cause cell: a row that was read still has all its cells.
    EXPECT_EQ(lines[1],
              "R1, R2 4,7 кОм ±5%\t4,7 кОм\t±5%\tЖелтый Фиолетовый Красный Золотистый"
              "\tE6\tR1, R2 — 2 шт.\t");
    // The line's own tab became a space: the row keeps its seven cells.
    EXPECT_EQ(lines[2].substr(0, lines[2].find('\t')), "say \"what\" 10k");
    // Six tabs separate seven cells, so a tab left inside a cell or a dropped empty cell would
    // change the count.
    for (const std::string &line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
}

}  // namespace
}  // namespace partslist
