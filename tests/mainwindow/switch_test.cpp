// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The band-count switch: the presentation it moves between, the in-place
// edits of the third and fourth lists, and the colours it keeps.
#include <QButtonGroup>
#include <QSignalSpy>

#include "formfixture.h"
#include "shapewidget.h"
#include "swatch.h"

namespace {

using colorcode::Table;

// Builds the expected texts in table order through the same EntryText that names single colours,
// so comparing the result with a list's entries checks wording, count and order at once.
QStringList TableEntries(Table table) {
    QStringList entries;
    for (const colorcode::Colour c : colorcode::Entries(table)) entries << EntryText(c);
    return entries;
}

// Adds one shared check to the form fixture. The tests drive the real radio buttons and lists,
// then read the widgets and the stored codes back.
class SwitchTest : public FormTest {
protected:
    // Checks everything the band count decides, and what it must leave alone. The checks are
    // non-fatal, so one call reports each mismatch of a half-finished switch instead of stopping
    // at the first.
    void ExpectPresentation(bool five) {
        const QString multiplier = QStringLiteral("Множитель");
        const QString thirdDigit = QStringLiteral("Третья цифра");
        EXPECT_EQ(form->CurrentBandCount(),
                  five ? colorcode::BandCount::Five : colorcode::BandCount::Four);
        // The third band has two captions, Label5 at the drawing and Label8 beside the list. Both
        // must change together, while Label3 takes over the fourth band's new meaning.
        EXPECT_EQ(ui().Label5->text(), five ? thirdDigit : multiplier);
        EXPECT_EQ(ui().Label3->text(), five ? multiplier : QStringLiteral("Допускаемое отклонение"));
        EXPECT_EQ(ui().Label8->text(), five ? thirdDigit : multiplier);
        // From here the fifth band's own widgets are checked: caption, band, leader line, list and
        // list caption. They appear and vanish as a set, and Label11 does the opposite.
        EXPECT_EQ(ui().Label4->isVisible(), five);
        EXPECT_EQ(ui().Shape6->isVisible(), five);
        EXPECT_EQ(ui().Shape11->isVisible(), five);
        EXPECT_EQ(ui().ComboBox5->isVisible(), five);
        EXPECT_EQ(ui().Label10->isVisible(), five);
        EXPECT_EQ(ui().Label11->isVisible(), !five);
        // Label4 and Label9 hold the same text in both presentations; for Label4 only the
        // visibility changes.
        EXPECT_EQ(ui().Label4->text(), QStringLiteral("Допускаемое отклонение"));
        EXPECT_EQ(ui().Label9->text(), multiplier);
        // isVisible() ignores covering by siblings, so this holds with four bands too, where
        // Label11 lies on top of Label9.
        EXPECT_TRUE(ui().Label9->isVisible());
        // Unchanged either way.
        EXPECT_EQ(ui().Label1->text(), QStringLiteral("Первая цифра"));
        EXPECT_EQ(ui().Label2->text(), QStringLiteral("Вторая цифра"));
        EXPECT_EQ(ui().Label6->text(), QStringLiteral("Первая цифра"));
        EXPECT_EQ(ui().Label7->text(), QStringLiteral("Вторая цифра"));
        for (QWidget *w : {static_cast<QWidget *>(ui().Shape2), static_cast<QWidget *>(ui().Shape5),
                           static_cast<QWidget *>(ui().Shape12), static_cast<QWidget *>(ui().ComboBox4)}) {
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_EQ(Entries(ui().ComboBox1), TableEntries(Table::FirstDigit));
        EXPECT_EQ(Entries(ui().ComboBox2), TableEntries(Table::SecondDigit));
        // No separate table exists for the third digit here: it takes the second digit's entries,
        // which start with black for 0.
        EXPECT_EQ(Entries(ui().ComboBox3),
                  TableEntries(five ? Table::SecondDigit : Table::Multiplier));
        EXPECT_EQ(Entries(ui().ComboBox4),
                  TableEntries(five ? Table::Multiplier : Table::Tolerance));
        // The fifth list is compared even while it is hidden, so its entries must be in place
        // before the switch shows it.
        EXPECT_EQ(Entries(ui().ComboBox5), TableEntries(Table::Tolerance));
    }
};

// The second change to five matters: the lists are edited in place, so an entry lost or left over
// on the way back would only spoil the next round.
TEST_F(SwitchTest, FiveAndBackPresentations) {
    ExpectPresentation(false);
    ClickRadio(1);
    ExpectPresentation(true);
    ClickRadio(0);
    ExpectPresentation(false);
    ClickRadio(1);
    ExpectPresentation(true);
}

TEST_F(SwitchTest, FiveBandFourthListIsTheFourBandThirdList) {
    // The entries are copied before the click, because the switch rewrites ComboBox3 itself.
    const QStringList fourBandThird = Entries(ui().ComboBox3);
    ClickRadio(1);
    EXPECT_EQ(Entries(ui().ComboBox4), fourBandThird);
}

TEST_F(SwitchTest, BesideTheListsInFiveBands) {
    ClickRadio(1);
    // Label9's "Множитель" shows beside ComboBox4, the two-line tolerance
    // caption beside ComboBox5.
    const QImage shot = form->grab().toImage();
    // One caption is hidden at a time and Label10 is shown again in between, so the second
    // difference from the shot can come only from Label9.
    ui().Label10->hide();
    EXPECT_NE(form->grab().toImage(), shot);
    ui().Label10->show();
    ui().Label9->hide();
    EXPECT_NE(form->grab().toImage(), shot) << "Label9 must be seen";
}

TEST_F(SwitchTest, ArrowKeysSwitch) {
    ui().RadioGroup1Item0->setFocus();
    QTest::keyClick(ui().RadioGroup1Item0, Qt::Key_Down);
    ExpectPresentation(true);
    // The key goes to whichever widget has focus, since Down has moved both focus and selection to
    // the other radio button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ExpectPresentation(false);
}

// With five bands Tab reaches the fifth list, and the choice it enters the
// group by is "Пять", the selected one.
TEST_F(SwitchTest, TabOrderInFiveBands) {
    ClickRadio(1);
    ui().RadioGroup1Item1->setFocus();
    const QList<QWidget *> order = {ui().RadioGroup1Item1, ui().ComboBox1, ui().ComboBox2,
                                    ui().ComboBox3,        ui().ComboBox4, ui().ComboBox5,
                                    ui().Button2,          ui().Button1,   ui().RadioGroup1Item1};
    // Entry 0 is where focus already stands, so the loop starts at 1. Nine entries take eight
    // Tabs, and the last one wraps from Button1 to the group.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after Tab " << i;
    }
    // Going backwards from the first list must also land on the checked button, not on the first
    // button of the group.
    ui().ComboBox1->setFocus();
    QTest::keyClick(ui().ComboBox1, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ui().RadioGroup1Item1);
}

TEST_F(SwitchTest, ReclickingTheSelectedChoiceRunsNothing) {
    // Silver sits at index 0 of the multiplier list and is no digit. Had the click on the checked
    // button run the edits to five bands, this pick would be gone.
    Pick(ui().ComboBox3, "Серебристый");
    ClickRadio(0);
    ExpectPresentation(false);
    EXPECT_EQ(ui().ComboBox3->currentIndex(), 0);
    // The second click finds "Пять" already checked. Inserting or removing entries twice would
    // show up in the list comparison that follows.
    ClickRadio(1);
    ClickRadio(1);
    ExpectPresentation(true);
    QTest::keyClick(ui().RadioGroup1Item1, Qt::Key_Down);  // no wrap past the last choice
    ExpectPresentation(true);
}

// The switch's edits move the lists' selections many times over; a picker
// run by any of them would repaint a band or store a value on the way. Each
// selection change is watched after the window's own handlers have seen it.
TEST_F(SwitchTest, NoPickerRunsDuringTheSwitch) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Зеленый");
    Pick(ui().ComboBox3, "Желтый");
    Pick(ui().ComboBox4, "Коричневый");
    // The tuple leaves out Band3Code, Band4Code and Tolerance4Text, which the switch may change by
    // design: a red third band goes from code 5 to 2. make_tuple copies the values, so an earlier
    // result stays a snapshot.
    const auto state = [&] {
        return std::make_tuple(ui().Shape2->fillColor(), ui().Shape3->fillColor(),
                               ui().Shape4->fillColor(), ui().Shape5->fillColor(),
                               ui().Shape6->fillColor(), Digit1, Digit2, Tolerance5Text);
    };
    const auto before = state();
    int changes = 0;
    // The lambda takes list by value because the loop variable ends with each pass, long before
    // the signal fires. The counter and the snapshot outlive both clicks and are taken by
    // reference.
    for (QComboBox *list : {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4,
                            ui().ComboBox5})
        QObject::connect(list, &QComboBox::currentIndexChanged, form.get(), [&, list] {
            ++changes;
            EXPECT_EQ(state(), before) << "after " << list->objectName().toStdString()
                                       << " moved to " << list->currentIndex();
        });
    ClickRadio(1);
    ClickRadio(0);
    // Without this count the test would pass with no signal sent, since the comparison inside the
    // handler would never run.
    EXPECT_GT(changes, 0) << "the switch moved no selection: nothing was watched";
    EXPECT_EQ(state(), before);
}

// The lists show the colours the bands are painted in, where they offer them.
TEST_F(SwitchTest, KeepsColoursTheNewListsOffer) {
    // Yellow and violet give 47, and red multiplies by 100: 4700 ohms, shown as 4,7 кОм.
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Красный");     // multiplier ×100
    Pick(ui().ComboBox4, "Золотистый");  // ±5%
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
    ClickRadio(1);
    // Red is a third digit now, gold a multiplier ×0.1.
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Красный"));
    EXPECT_EQ(ui().ComboBox4->currentText(), QStringLiteral("Золотистый"));
    // A digit's code is the digit itself, so red is 2. A multiplier's code is its list index plus
    // one, so gold, at index 1, is also 2.
    EXPECT_EQ(Band3Code, 2);
    EXPECT_EQ(Band4Code, 2);
    // The digits are now 4, 7 and 2, and gold multiplies by 0.1: 472 × 0.1 = 47,2 Ом.
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("47,2 Ом"));
    // With five bands the tolerance is read from the fifth list. Gold in the fourth no longer
    // counts as ±5%, so the readout stays empty until ComboBox5 has a pick.
    EXPECT_EQ(ui().Label13->text(), QString()) << "no five-band tolerance yet";
    EXPECT_EQ(ui().ComboBox5->currentIndex(), -1);
    ClickRadio(0);
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Красный"));
    EXPECT_EQ(ui().ComboBox4->currentText(), QStringLiteral("Золотистый"));
    // Red is back at index 4 of the multiplier list, hence code 5. Keeping the digit code 2 would
    // turn the multiplier into gold's.
    EXPECT_EQ(Band3Code, 5);
    EXPECT_EQ(Band4Code, 2);
    EXPECT_EQ(Tolerance4Text, "±5%");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));
}

// Black is a multiplier ×1 and a third digit 0: it stays picked both ways.
TEST_F(SwitchTest, BlackStaysPickedAsMultiplierAndThirdDigit) {
    Pick(ui().ComboBox1, "Коричневый");
    Pick(ui().ComboBox2, "Черный");
    Pick(ui().ComboBox3, "Черный");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("10 Ом"));
    ClickRadio(1);
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Черный"));
    // In five bands code 0 means black as well as nothing picked, so the code alone proves little.
    // The text and the band's colour around it tell the two apart.
    EXPECT_EQ(Band3Code, 0);
    EXPECT_EQ(ui().Shape4->fillColor(), colorcode::clBlack);
    Pick(ui().ComboBox4, "Красный");
    // Digits 1, 0, 0 times 100 make 10000 ohms. Three digits are kept, hence 10,0 кОм and not the
    // two-digit form 10 кОм.
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("10,0 кОм"));
    ClickRadio(0);
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Черный"));
    // Black is at index 2 of the multiplier list, so its code becomes 3. A leftover 0 would mean
    // no multiplier and reduce the readout to the bare unit.
    EXPECT_EQ(Band3Code, 3);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("10 Ом"));
}

TEST_F(SwitchTest, BlanksAColourTheNewListLacks) {
    // Two reds give 22, and silver multiplies by 0.01: 0,22 Ом.
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Красный");
    Pick(ui().ComboBox3, "Серебристый");  // no digit
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("0,22 Ом"));
    ClickRadio(1);
    // The selection must be cleared outright. An index left at 0 would point at black in the digit
    // list and show a colour nobody picked.
    EXPECT_EQ(ui().ComboBox3->currentIndex(), -1);
    EXPECT_EQ(Band3Code, 0);
    // The paint is what survives here. The list is blank and its code 0, yet the way back must
    // find silver again.
    EXPECT_EQ(ui().Shape4->fillColor(), colorcode::clSilver) << "the drawing keeps its colour";
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом")) << "no multiplier in five bands";
    ClickRadio(0);
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Серебристый"));
    EXPECT_EQ(Band3Code, 1);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("0,22 Ом"));
}

TEST_F(SwitchTest, AMultiplierThatIsNoToleranceBlanksTheToleranceOnTheWayBack) {
    ClickRadio(1);
    Pick(ui().ComboBox1, "Коричневый");
    // Brown gives 1 and the two unpicked digits count as 0, so the value is 100 × 10000 = 1000000
    // ohms, shown with three digits as 1,00 МОм.
    Pick(ui().ComboBox4, "Желтый");  // ×10^4
    Pick(ui().ComboBox5, "Красный");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("1,00 МОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±2%"));
    ClickRadio(0);
    // The tolerance list has no yellow, so the fourth band loses its selection, its code and its
    // tolerance text together.
    EXPECT_EQ(ui().ComboBox4->currentIndex(), -1);
    EXPECT_EQ(Band4Code, 0);
    EXPECT_EQ(Tolerance4Text, "");
    EXPECT_EQ(ui().Label13->text(), QString());
    // The third list was never picked, so there is no multiplier with four bands. The unit stands
    // alone although the first digit is set.
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом"));
    // The fifth band's text is kept while its list is hidden, and Label13 must not show it: with
    // four bands it reads the fourth band.
    EXPECT_EQ(Tolerance5Text, "±2%") << "the fifth band is untouched";
    ClickRadio(1);
    EXPECT_EQ(ui().ComboBox4->currentText(), QStringLiteral("Желтый"));
    // Yellow is at index 6 of the multiplier list, so its code is 7 again.
    EXPECT_EQ(Band4Code, 7);
    EXPECT_EQ(ui().ComboBox5->currentText(), QStringLiteral("Красный"));
    EXPECT_EQ(ui().Shape6->fillColor(), colorcode::clRed) << "band 5 comes back as it was";
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("1,00 МОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±2%"));
}

// A band never picked is white only as a drawing; no list shows "Белый" for it.
TEST_F(SwitchTest, UnpickedBandsStayBlank) {
    // The digit and multiplier lists both offer white. A switch that matched paint alone would
    // select it in the third list for a band nobody touched.
    ClickRadio(1);
    ClickRadio(0);
    for (QComboBox *list : {ui().ComboBox3, ui().ComboBox4}) EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(Band3Code, 0);
    EXPECT_EQ(Band4Code, 0);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом"));
}

TEST_F(SwitchTest, ThereAndBackRestoresEverything) {
    // These four colours exist in both versions of their lists, so nothing is blanked on the way
    // and the round trip can be compared whole.
    Pick(ui().ComboBox1, "Голубой");
    Pick(ui().ComboBox2, "Серый");
    Pick(ui().ComboBox3, "Черный");  // a third digit 0 on the way
    Pick(ui().ComboBox4, "Фиолетовый");
    // Unlike the snapshot watched during the switch, this one includes the codes, entries and
    // readouts, because it is compared only after the return to four bands.
    const auto state = [&] {
        return std::make_tuple(Digit1, Digit2, Band3Code, Band4Code, Tolerance4Text,
                               Tolerance5Text, Entries(ui().ComboBox3), Entries(ui().ComboBox4),
                               ui().ComboBox3->currentIndex(), ui().ComboBox4->currentIndex(),
                               ui().Label12->text(), ui().Label13->text());
    };
    const auto before = state();
    ClickRadio(1);
    ClickRadio(0);
    EXPECT_EQ(state(), before);
}

TEST_F(SwitchTest, AValueStaysTheBareUnitUntilAMultiplierIsPicked) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox3, "Красный");
    // The unpicked second digit counts as 0: 20 × 100 = 2000 ohms. A missing digit does not blank
    // the value, only a missing multiplier does.
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("2,0 кОм"));
    ClickRadio(1);  // the fourth list has no pick yet: no multiplier
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом"));
    Pick(ui().ComboBox4, "Черный");
    // Red has become the third digit, so the digits are 2, 0, 2, and black multiplies by 1.
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("202 Ом"));
}

// Every entry, also those the switch inserts, carries a swatch of its own
// drawing colour, outlined in black, sharp at two device pixels per pixel.
TEST_F(SwitchTest, EveryEntryShowsASwatchOfItsColour) {
    // A failed ASSERT inside the lambda leaves only the lambda, so the later presentations are
    // still examined. The text in when tells which of the three runs failed.
    auto expectSwatches = [&](const char *when) {
        for (const QComboBox *list : {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3,
                                      ui().ComboBox4, ui().ComboBox5}) {
            for (int i = 0; i < list->count(); ++i) {
                const std::string where = std::string(when) + " " +
                                          list->objectName().toStdString() + " " +
                                          list->itemText(i).toStdString();
                // Stays empty if the entry's text matches none of the twelve colours, and the
                // ASSERT below then stops before the value is used.
                std::optional<colorcode::TColor> drawing;
                bool metal = false;
                for (int c = 0; c < 12; ++c) {
                    const auto colour = static_cast<colorcode::Colour>(c);
                    if (list->itemText(i) == EntryText(colour)) {
                        drawing = colorcode::Describe(colour).drawing;
                        metal = colour == colorcode::Colour::Gold ||
                                colour == colorcode::Colour::Silver;
                    }
                }
                ASSERT_TRUE(drawing) << where;
                // The same icon is asked for at both pixel ratios. At 2 the pixmap must really be
                // 32 by 32 pixels, not a 16-pixel one to be stretched.
                for (const int scale : {1, 2}) {
                    const QImage swatch = list->itemIcon(i)
                                              .pixmap(QSize(16, 16), qreal(scale))
                                              .toImage();
                    ASSERT_EQ(swatch.size(), QSize(16, 16) * scale) << where;
                    // Column 2 of the 16-pixel grid is the left outline; at scale 2 that is pixel
                    // 4, in row 16.
                    EXPECT_EQ(swatch.pixelColor(2 * scale, 8 * scale), QColor(Qt::black)) << where;
                    // Gold and silver have passed the size and outline checks by now. Only the
                    // flat fill below does not apply to them.
                    if (metal) continue;  // a gradient: swatch_test.cpp
                    EXPECT_EQ(swatch.pixelColor(8 * scale, 8 * scale),
                              DrawingColour(*drawing))
                        << where;
                    // One column inside the outline the fill must already be pure. A blurred edge
                    // would leave a mixed colour here while the centre still matched.
                    EXPECT_EQ(swatch.pixelColor(3 * scale, 8 * scale),
                              DrawingColour(*drawing))
                        << where;
                }
            }
        }
    };
    expectSwatches("four bands");
    ClickRadio(1);
    expectSwatches("five bands");
    ClickRadio(0);
    expectSwatches("back to four");
}

// What a screen reader is given: each band named by its caption and colour,
// each list by the one caption seen beside it.
TEST_F(SwitchTest, BandNamesAndListCaptionsFollowTheSwitch) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox3, "Серебристый");  // a multiplier, and no third digit
    EXPECT_EQ(ui().Shape2->accessibleName(), QStringLiteral("Первая цифра: Красный"));
    // Nothing is picked for the second band, so its name is the caption alone, without a colon or
    // a colour.
    EXPECT_EQ(ui().Shape3->accessibleName(), QStringLiteral("Вторая цифра"));
    EXPECT_EQ(ui().Shape4->accessibleName(), QStringLiteral("Множитель: Серебристый"));
    // Label11 covers Label9 with four bands, so only Label11 may be the list's buddy. Two buddies
    // would give the list a caption that is not seen.
    EXPECT_EQ(ui().Label11->buddy(), ui().ComboBox4);
    EXPECT_EQ(ui().Label9->buddy(), nullptr);

    ClickRadio(1);
    // The band keeps its silver paint though the list now has no silver.
    EXPECT_EQ(ui().Shape4->accessibleName(), QStringLiteral("Третья цифра: Серебристый"));
    // The fourth band has no pick, but its caption must still change from tolerance to multiplier.
    EXPECT_EQ(ui().Shape5->accessibleName(), QStringLiteral("Множитель"));
    EXPECT_EQ(ui().Shape6->accessibleName(), QStringLiteral("Допускаемое отклонение"));
    EXPECT_EQ(ui().Label9->buddy(), ui().ComboBox4);
    EXPECT_EQ(ui().Label11->buddy(), nullptr);
    EXPECT_EQ(ui().Label10->buddy(), ui().ComboBox5);
    for (const auto &[label, list] : {std::pair{ui().Label6, ui().ComboBox1},
                                      {ui().Label7, ui().ComboBox2},
                                      {ui().Label8, ui().ComboBox3}})
        EXPECT_EQ(label->buddy(), list) << label->objectName().toStdString();
}

}  // namespace
