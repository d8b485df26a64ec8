// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// "Новый резистор" (Ctrl+N, Ctrl+Т): from any state every list blank, the
// drawing and the readout as a fresh window draws them, the band count kept;
// and after it, the parts no pick could show before (three bands, ±20%).
#include <QAction>
#include <QMenu>

#include "formfixture.h"
#include "shapewidget.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;

// What the user did before asking for a fresh start.
struct Before {
    const char *name;
    std::vector<colorcode::Reading> applied;  // handed in as the value dialog's Ok does
    std::vector<int> radio;                   // then band-count clicks: 0 four, 1 five
};

void PrintTo(const Before &before, std::ostream *os) {
    *os << before.name;
}

enum class Way { CtrlN, CtrlTe, Menu };

using colorcode::Reading;
constexpr auto Four = BandCount::Four;
constexpr auto Five = BandCount::Five;

const Before kBefore[] = {
    {"Fresh", {}, {}},
    {"FourWithTolerance",
     {Reading{Four, {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}}},
     {}},
    {"FourWithoutTolerance", {Reading{Four, {Colour::Brown, Colour::Black, Colour::Orange}}}, {}},
    {"FiveWithTolerance",
     {Reading{Five, {Colour::Red, Colour::Yellow, Colour::White, Colour::Black, Colour::Brown}}},
     {}},
    {"ToleranceOnly",
     {Reading{Four, {std::nullopt, std::nullopt, std::nullopt, Colour::Silver}}},
     {}},
    {"FiveThenFour",
     {Reading{Five, {Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Violet}}},
     {0}},
    {"FourThenFive",
     {Reading{Four, {Colour::Green, Colour::Blue, Colour::Gold, Colour::Silver}}},
     {1}},
    {"BothCountsEachATolerance",
     {Reading{Four, {Colour::Red, Colour::Red, Colour::Red, Colour::Gold}},
      Reading{Five, {Colour::Blue, Colour::Grey, Colour::White, Colour::Silver, Colour::Green}}},
     {}},
};

class NewResistorTest : public FormTest,
                        public testing::WithParamInterface<std::tuple<Before, Way>> {
protected:
    std::array<QComboBox *, 5> Lists() const {
        return {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4, ui().ComboBox5};
    }
    static std::array<ShapeWidget *, 5> Bands(const Ui::TForm1 &w) {
        return {w.Shape2, w.Shape3, w.Shape4, w.Shape5, w.Shape6};
    }
    QAction *NewAction() const {
        for (QAction *action : form->actions())
            if (action->text() == QStringLiteral("Новый резистор")) return action;
        return nullptr;
    }
    void AskForAFreshStart(Way way) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        switch (way) {
            case Way::CtrlN: QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier); break;
            case Way::CtrlTe:
                // (keyClick takes ASCII only: Т goes as its key and text.)
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(0x0422), QStringLiteral("т"),
                                    Qt::ControlModifier);
                break;
            case Way::Menu: {
                QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(60, 260));
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                QAction *entry = NewAction();
                ASSERT_TRUE(menu->actions().contains(entry));
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                break;
            }
        }
    }
};

TEST_P(NewResistorTest, EveryListBlankAndTheWindowAsAtStart) {
    const auto &[before, way] = GetParam();
    for (const Reading &reading : before.applied) form->ApplyBands(reading);
    for (const int item : before.radio) ClickRadio(item);
    const BandCount count = form->CurrentBandCount();
    ui().ComboBox2->setFocus();

    AskForAFreshStart(way);

    for (QComboBox *list : Lists())
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(form->CurrentBandCount(), count);
    EXPECT_EQ(Digit1, 0);
    EXPECT_EQ(Digit2, 0);
    EXPECT_EQ(Band3Code, 0);
    EXPECT_EQ(Band4Code, 0);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом"));
    EXPECT_EQ(ui().Label13->text(), QString());
    EXPECT_EQ(ui().Label12->toolTip(), QString());
    EXPECT_EQ(form->ReadingLine(), QString());

    // The drawing and the readout as a fresh window with the same band count
    // draws them.
    TForm1 fresh;
    fresh.show();
    if (count == Five) fresh.Controls().RadioGroup1Item1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    for (int band = 0; band < 5; ++band) {
        EXPECT_EQ(Bands(ui())[band]->fillColor(), Bands(fresh.Controls())[band]->fillColor());
        EXPECT_EQ(Bands(ui())[band]->accessibleName(),
                  Bands(fresh.Controls())[band]->accessibleName());
        EXPECT_EQ(Bands(ui())[band]->grab().toImage(),
                  Bands(fresh.Controls())[band]->grab().toImage())
            << "band " << band + 1;
    }
    const std::pair<QWidget *, QWidget *> readouts[] = {{ui().Label12, fresh.Controls().Label12},
                                                        {ui().Label13, fresh.Controls().Label13}};
    for (const auto &[shown, atStart] : readouts)
        EXPECT_EQ(shown->grab().toImage(), atStart->grab().toImage())
            << shown->objectName().toStdString();
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Before, Way>> &info) {
    constexpr const char *ways[] = {"CtrlN", "CtrlTe", "Menu"};
    return std::string(std::get<0>(info.param).name) + "_" +
           ways[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(FromAnyState, NewResistorTest,
                         testing::Combine(testing::ValuesIn(kBefore),
                                          testing::Values(Way::CtrlN, Way::CtrlTe, Way::Menu)),
                         CaseName);

// After a tolerance was picked, a three-band part (no tolerance band, ±20%)
// can be shown again: the fresh start, then the three value bands.
TEST_F(FormTest, AThreeBandPartAfterAnother) {
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    ASSERT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм ±5%"));
    QTest::keyClick(ui().ComboBox3, Qt::Key_N, Qt::ControlModifier);
    Pick(ui().ComboBox1, "Коричневый");
    Pick(ui().ComboBox2, "Черный");
    Pick(ui().ComboBox3, "Оранжевый");
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("10 кОм"));
    EXPECT_EQ(ui().Label13->text(), QString());
    EXPECT_TRUE(ui().Label12->toolTip().contains(QStringLiteral("±20%")))
        << ui().Label12->toolTip().toStdString();
}

// Bands applied without a tolerance (three colour words, a photo of such a
// part) after a tolerance was shown: the tolerance band is drawn blank as
// its list shows, not in the colour it had.
TEST_F(FormTest, BandsAppliedWithoutAToleranceDrawItBlank) {
    TForm1 fresh;
    for (const BandCount count : {Four, Five}) {
        SCOPED_TRACE(count == Four ? "four bands" : "five bands");
        if (count == Five) fresh.Controls().RadioGroup1Item1->click();
        const std::size_t tolerance = colorcode::ToleranceBand(count);
        Reading with{count, {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}};
        if (count == Five) with = {count, {Colour::Yellow, Colour::Violet, Colour::Black,
                                           Colour::Brown, Colour::Brown}};
        form->ApplyBands(with);
        Reading without = with;
        without.bands[tolerance].reset();
        form->ApplyBands(without);
        const auto drawn = [&](const Ui::TForm1 &w) {
            return std::array<ShapeWidget *, 5>{w.Shape2, w.Shape3, w.Shape4, w.Shape5,
                                                w.Shape6}[tolerance];
        };
        const std::array<QComboBox *, 5> lists{ui().ComboBox1, ui().ComboBox2, ui().ComboBox3,
                                               ui().ComboBox4, ui().ComboBox5};
        EXPECT_EQ(lists[tolerance]->currentIndex(), -1);
        EXPECT_EQ(drawn(ui())->fillColor(), drawn(fresh.Controls())->fillColor());
        EXPECT_EQ(drawn(ui())->accessibleName(), drawn(fresh.Controls())->accessibleName());
        EXPECT_EQ(ui().Label13->text(), QString());
    }
}

}  // namespace
