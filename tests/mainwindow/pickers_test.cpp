// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Picking colours through the real lists: the band painted, the value
// stored, the readout written.
#include "formfixture.h"
#include "shapewidget.h"

namespace {

using colorcode::TColor;

// One user action for a case. Lists are numbered as the bands are, so the test subtracts 1 to
// index its array of combo boxes; a 0 here would read before that array.
struct PickStep {
    int list;  // 1..5
    const char *entry;
};

// A sequence of picks and the state expected once the last one is done. Nothing is checked between
// picks, so a case tells only where its order ends up.
struct PickCase {
    const char *name;
    bool five;
    std::vector<PickStep> picks;
    std::array<TColor, 5> bands;  // fill of Shape2..Shape6 afterwards
    // A digit is stored at face value, a multiplier as its power of ten plus 3: silver 1, gold 2,
    // black 3, brown 4. With four bands the multiplier sits in band3 and band4 belongs to the
    // tolerance; with five, band3 is the third digit and band4 the multiplier. So 2, 7, 6 reads 27
    // × 10^3 = 27 кОм, and 1, 0, 5, 4 reads 105 × 10^1 = 1,05 кОм. 0 stands for no pick, but also
    // for a black digit.
    std::int32_t digit1, digit2, band3, band4;
    // Kept apart by band count: a four-band pick fills the first, a five-band pick the second, and
    // the other stays empty.
    const char *tolerance4, *tolerance5;
    // Without a multiplier the value is the bare unit "Ом", whatever the digits; with one, digits
    // not yet picked read as 0, hence "00 Ом" for a lone black multiplier.
    const char *value, *tolerance;  // Label12, Label13
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside PickCase;
// otherwise a failure would dump the struct's bytes.
void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }

// In the cases below W marks a band nobody picked; a band picked white is written 0xFFFFFF.
constexpr TColor W = colorcode::clWhite;
// Byte order is blue, green, red from the high end: 0x0080FF is red 255, green 128, blue 0.
constexpr TColor kGold = 0x00F0EA, kOrange = 0x0080FF;

const PickCase kCases[] = {
    {"RedVioletOrangeGold", false,
     {{1, "Красный"}, {2, "Фиолетовый"}, {3, "Оранжевый"}, {4, "Золотистый"}},
     {0x0000FF, 0x800080, kOrange, kGold, W}, 2, 7, 6, 2, "±5%", "", "27 кОм", "±5%"},
    {"YellowVioletRedSilver", false,
     {{1, "Желтый"}, {2, "Фиолетовый"}, {3, "Красный"}, {4, "Серебристый"}},
     {0x00FFFF, 0x800080, 0x0000FF, 0xC0C0C0, W}, 4, 7, 5, 1, "±10%", "", "4,7 кОм", "±10%"},
    {"GoldMultiplier", false, {{1, "Коричневый"}, {2, "Черный"}, {3, "Золотистый"}},
     {0x000080, 0x000000, kGold, W, W}, 1, 0, 2, 0, "", "", "1,0 Ом", ""},
    {"SilverMultiplier", false, {{1, "Оранжевый"}, {2, "Белый"}, {3, "Серебристый"}},
     {kOrange, 0xFFFFFF, 0xC0C0C0, W, W}, 3, 9, 1, 0, "", "", "0,39 Ом", ""},
    {"OnlyBlackMultiplier", false, {{3, "Черный"}}, {W, W, 0x000000, W, W}, 0, 0, 3, 0, "", "",
     "00 Ом", ""},
    {"DigitsBeforeAnyMultiplier", false, {{1, "Красный"}, {2, "Красный"}, {4, "Зеленый"}},
     {0x0000FF, 0x0000FF, W, 0x008000, W}, 2, 2, 0, 5, "±0,5%", "", "Ом", "±0,5%"},
    {"RepickChangesTheValue", false,
     {{1, "Красный"}, {2, "Черный"}, {3, "Коричневый"}, {1, "Белый"}},
     {0xFFFFFF, 0x000000, 0x000080, W, W}, 9, 0, 4, 0, "", "", "900 Ом", ""},
    {"SameEntryAgain", false, {{1, "Красный"}, {3, "Желтый"}, {3, "Желтый"}},
     {0x0000FF, W, 0x00FFFF, W, W}, 2, 0, 7, 0, "", "", "200 кОм", ""},
    {"FiveBrownBlackGreenBrown", true,
     {{1, "Коричневый"}, {2, "Черный"}, {3, "Зеленый"}, {4, "Коричневый"}},
     {0x000080, 0x000000, 0x008000, 0x000080, W}, 1, 0, 5, 4, "", "", "1,05 кОм", ""},
    {"FiveAllWhite", true,
     {{1, "Белый"}, {2, "Белый"}, {3, "Белый"}, {4, "Белый"}, {5, "Серый"}},
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x808080}, 9, 9, 9, 12, "", "±0,05%", "999 ГОм",
     "±0,05%"},
    {"FiveGoldMultiplier", true,
     {{1, "Желтый"}, {2, "Фиолетовый"}, {3, "Зеленый"}, {4, "Золотистый"}, {5, "Коричневый"}},
     {0x00FFFF, 0x800080, 0x008000, kGold, 0x000080}, 4, 7, 5, 2, "", "±1%", "47,5 Ом", "±1%"},
    // The third digit of a five-band resistor may be black.
    {"FiveBrownBlackBlackRedBrown", true,
     {{1, "Коричневый"}, {2, "Черный"}, {3, "Черный"}, {4, "Красный"}, {5, "Коричневый"}},
     {0x000080, 0x000000, 0x000000, 0x0000FF, 0x000080}, 1, 0, 0, 5, "", "±1%", "10,0 кОм",
     "±1%"},
    {"FiveYellowVioletBlackBrownBrown", true,
     {{1, "Желтый"}, {2, "Фиолетовый"}, {3, "Черный"}, {4, "Коричневый"}, {5, "Коричневый"}},
     {0x00FFFF, 0x800080, 0x000000, 0x000080, 0x000080}, 4, 7, 0, 4, "", "±1%", "4,70 кОм",
     "±1%"},
    {"FiveBrownBlackBlackBlackBrown", true,
     {{1, "Коричневый"}, {2, "Черный"}, {3, "Черный"}, {4, "Черный"}, {5, "Коричневый"}},
     {0x000080, 0x000000, 0x000000, 0x000000, 0x000080}, 1, 0, 0, 3, "", "±1%", "100 Ом",
     "±1%"},
    {"FiveThirdDigitBrown", true, {{3, "Коричневый"}},
     {W, W, 0x000080, W, W}, 0, 0, 1, 0, "", "", "Ом", ""},
    {"FiveToleranceLeavesBand4Alone", true, {{4, "Красный"}, {5, "Серый"}},
     {W, W, W, 0x0000FF, 0x808080}, 0, 0, 0, 5, "", "±0,05%", "00,0 кОм", "±0,05%"},
};

// FormTest already brings testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second copy of that base.
class PickTest : public FormTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, PaintsStoresAndShows) {
    const PickCase &c = GetParam();
    // Has to come before the picks: the band count decides whether the third list gives a digit or
    // a multiplier, and which list holds the tolerance.
    if (c.five) ClickRadio(1);
    const std::array<QComboBox *, 5> lists = {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3,
                                              ui().ComboBox4, ui().ComboBox5};
    // Order matters, as a later pick on the same list replaces the earlier one: red, black, brown,
    // then white in list 1 goes from 200 to 900 Ом.
    for (const PickStep &step : c.picks) Pick(lists[step.list - 1], step.entry);

    // Shape numbers run one ahead of the bands: Shape2 is band 1, Shape6 band 5.
    const std::array<ShapeWidget *, 5> bands = {ui().Shape2, ui().Shape3, ui().Shape4,
                                                ui().Shape5, ui().Shape6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bands[i]->fillColor(), c.bands[i]) << "band " << i + 1;
    EXPECT_EQ(Digit1, c.digit1);
    EXPECT_EQ(Digit2, c.digit2);
    EXPECT_EQ(Band3Code, c.band3);
    EXPECT_EQ(Band4Code, c.band4);
    EXPECT_EQ(Tolerance4Text, c.tolerance4);
    EXPECT_EQ(Tolerance5Text, c.tolerance5);
    EXPECT_EQ(ui().Label12->text(), QString::fromUtf8(c.value));
    EXPECT_EQ(ui().Label13->text(), QString::fromUtf8(c.tolerance));
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, PickTest, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The painted band is the colour on screen, not only a stored value.
TEST_F(FormTest, PickedBandIsPaintedOnScreen) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    // Renders the form with its children into an image. The points below are window coordinates
    // and match image pixels only at a device pixel ratio of 1.
    const QImage shot = form->grab().toImage();
    EXPECT_EQ(shot.pixelColor(94, 170), QColor(255, 0, 0));
    // The gold fill 0x00F0EA with its bytes turned round, since QColor takes red first.
    EXPECT_EQ(shot.pixelColor(132, 170), QColor(0xEA, 0xF0, 0x00));
    EXPECT_EQ(shot.pixelColor(88, 170), QColor(Qt::black)) << "outline stays";
}

// The readout grows to the right to fit a longer value.
TEST_F(FormTest, ReadoutLabelFitsItsText) {
    // 22 × 10^5 Ом, which gives a longer text than the bare unit.
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Красный");
    Pick(ui().ComboBox3, "Зеленый");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("2,2 МОм"));
    EXPECT_EQ(ui().Label12->pos(), QPoint(272, 168));
    // Nothing clipped, and it stays inside the window.
    const int advance = ui().Label12->fontMetrics().horizontalAdvance(ui().Label12->text());
    // Measured in the label's own font, so the check holds whichever font the platform supplies.
    EXPECT_GE(ui().Label12->width(), advance);
    EXPECT_LE(ui().Label12->geometry().right(), form->width());
}

// Keyboard choices on a closed list are picks too.
TEST_F(FormTest, KeyboardOnAClosedListPicks) {
    ui().ComboBox1->setFocus();
    QTest::keyClick(ui().ComboBox1, Qt::Key_Down);  // from blank to the first entry
    EXPECT_EQ(Digit1, 1);
    EXPECT_EQ(ui().Shape2->fillColor(), colorcode::clMaroon);
    // The last entry of the first list is white, and its first is brown: a leading digit runs from
    // 1 to 9.
    QTest::keyClick(ui().ComboBox1, Qt::Key_End);
    EXPECT_EQ(Digit1, 9);
    ui().ComboBox3->setFocus();
    // Each key press is a pick of its own, so two other multipliers are stored on the way to
    // black. The second digit was never picked and counts as 0: 90 × 1.
    QTest::keyClick(ui().ComboBox3, Qt::Key_Down);
    QTest::keyClick(ui().ComboBox3, Qt::Key_Down);
    QTest::keyClick(ui().ComboBox3, Qt::Key_Down);  // black
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("90 Ом"));
}

// Code that edits a list is no pick: no band, stored value or readout
// changes, though every edit moves the list's selection (a picker run by it
// would store and paint what the list then shows).
TEST_F(FormTest, EditingListsFromCodeRunsNoPicker) {
    // A known state to hold against: 20 × 10 = 200 Ом, with lists 2, 4 and 5 left blank.
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox3, "Коричневый");
    const QString value = ui().Label12->text();
    for (QComboBox *list : {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4,
                            ui().ComboBox5}) {
        // Qt emits currentIndexChanged when code moves the selection, but activated only for a
        // user's choice. Removing the current entry, first at 0 and then at 2, makes Qt select
        // another one by itself, which is the least visible way to set off a picker.
        list->insertItem(0, QStringLiteral("Черный"));
        list->setCurrentIndex(0);
        list->removeItem(0);
        list->setCurrentIndex(2);
        list->removeItem(list->currentIndex());
    }
    // Still the two picks from the start: red as digit 2, brown as multiplier code 4, and 0 for
    // the untouched bands.
    EXPECT_EQ(std::make_tuple(Digit1, Digit2, Band3Code, Band4Code), std::make_tuple(2, 0, 4, 0));
    EXPECT_EQ(Tolerance4Text, "");
    EXPECT_EQ(Tolerance5Text, "");
    const std::array<TColor, 5> fills = {ui().Shape2->fillColor(), ui().Shape3->fillColor(),
                                         ui().Shape4->fillColor(), ui().Shape5->fillColor(),
                                         ui().Shape6->fillColor()};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(fills, (std::array<TColor, 5>{colorcode::clRed, W, colorcode::clMaroon, W, W}));
    EXPECT_EQ(ui().Label12->text(), value);
    EXPECT_EQ(ui().Label13->text(), QString());
}

}  // namespace
