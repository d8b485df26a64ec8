// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a bag of resistors: a band's list opened by a click on the band,
// the bands read from the other end, the check at hand from the menu and by
// Ctrl+Shift+C, and the tooltip clear of the tolerance readout.
#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

#include "formfixture.h"
#include "shapewidget.h"
#include "windowmodel.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;

class BagTest : public FormTest {
protected:
    QAction *Action(const char *text) const {
        for (QAction *action : form->actions())
            if (action->text() == QString::fromUtf8(text)) return action;
        ADD_FAILURE() << "no action " << text;
        return nullptr;
    }
    std::array<ShapeWidget *, 5> Bands() const {
        return {ui().Shape2, ui().Shape3, ui().Shape4, ui().Shape5, ui().Shape6};
    }
    std::array<QComboBox *, 5> Lists() const {
        return {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4, ui().ComboBox5};
    }
    // What the lists show, as a reading.
    colorcode::Reading Shown() const {
        model::Window roles;
        roles.five = form->CurrentBandCount() == BandCount::Five;
        colorcode::Reading reading{form->CurrentBandCount(), {}};
        for (int band = 0; band < (roles.five ? 5 : 4); ++band) {
            const int index = Lists()[band]->currentIndex();
            if (index >= 0) reading.bands[band] = roles.Entries(band)[index];
        }
        return reading;
    }
    // The note shown in the check's place, if one shows.
    static const QLabel *ShownNote() {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowType() == Qt::ToolTip)
                return qobject_cast<const QLabel *>(top);
        return nullptr;
    }
    static void Chord(QWidget *widget, Qt::Key key, const QString &text,
                      Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
    }
};

// A click on each band shown opens that band's list and no other; a click
// on the body beside the bands opens none; the pointer over a band is a hand.
TEST_F(BagTest, AClickOnABandOpensItsList) {
    for (const int count : {4, 5}) {
        if (count == 5) ClickRadio(1);
        for (int band = 0; band < count; ++band) {
            ShapeWidget *shape = Bands()[band];
            EXPECT_EQ(shape->cursor().shape(), Qt::PointingHandCursor);
            // On the window where the band is drawn, as the mouse clicks.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              shape->mapTo(form.get(), shape->rect().center()));
            QComboBox *list = Lists()[band];
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }))
                << "band " << band + 1 << " of " << count;
            EXPECT_TRUE(list->hasFocus() || list->view()->hasFocus());
            for (QComboBox *other : Lists())
                EXPECT_TRUE(other == list || !other->view()->isVisible());
            list->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }));
        }
    }
    // The body right of the bands, and a lead.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      ui().Shape1->mapTo(form.get(), QPoint(90, 26)));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      ui().Shape7->mapTo(form.get(), QPoint(30, 2)));
    QTest::qWait(50);
    for (QComboBox *list : Lists()) EXPECT_FALSE(list->view()->isVisible());
    EXPECT_NE(ui().Shape1->cursor().shape(), Qt::PointingHandCursor);
}

// "Прочесть с другого конца": greyed until every band is picked; then the
// bands read from the other end, as picks (the readout, the drawing and the
// check follow); twice, the first reading again. Where a colour is not
// offered in its new place, why not, in the check's place until the next key.
TEST_F(BagTest, TheOtherEndByTheMenuAndItsChords) {
    QAction *reverse = Action("Прочесть с другого конца");
    ASSERT_NE(reverse, nullptr);
    EXPECT_FALSE(reverse->isEnabled()) << "no bands yet";
    ClickRadio(1);
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Желтый");
    Pick(ui().ComboBox3, "Белый");
    Pick(ui().ComboBox4, "Черный");
    EXPECT_FALSE(reverse->isEnabled()) << "no tolerance band yet";
    Pick(ui().ComboBox5, "Коричневый");  // 249 Ом ±1%
    ASSERT_TRUE(reverse->isEnabled());
    const QString first = form->ReadingLine();
    EXPECT_EQ(first, QStringLiteral("249 Ом ±1%"));
    // By Ctrl+R on a Latin layout, by Ctrl+К on a Cyrillic one.
    ui().ComboBox2->setFocus();
    Chord(ui().ComboBox2, Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("1,09 МОм ±2%"));
    EXPECT_EQ(ui().Shape2->fillColor(), colorcode::Describe(Colour::Brown).drawing);
    EXPECT_EQ(ui().Shape6->fillColor(), colorcode::Describe(Colour::Red).drawing);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("1,09 МОм"));
    EXPECT_TRUE(ui().Label12->toolTip().contains(QStringLiteral("С другого конца: 249 Ом ±1% (ряд E48)")))
        << ui().Label12->toolTip().toStdString();
    EXPECT_EQ(Digit1, 1);
    Chord(ui().ComboBox2, static_cast<Qt::Key>(QChar(u'К').unicode()), QStringLiteral("к"));
    EXPECT_EQ(form->ReadingLine(), first);
    // A gold tolerance can't be a first digit: the chord says so and
    // changes nothing.
    Pick(ui().ComboBox5, "Золотистый");
    EXPECT_TRUE(reverse->isEnabled());
    EXPECT_EQ(ShownNote(), nullptr);
    Chord(ui().ComboBox2, Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("249 Ом ±5%")) << "the bands changed";
    const QLabel *note = ShownNote();
    ASSERT_NE(note, nullptr) << "nothing said why not";
    EXPECT_EQ(note->text(), QStringLiteral("С другого конца не прочесть: первая полоса была бы "
                                           "«Золотистый», а у этого цвета нет цифры."));
    const QRect readout(ui().Label13->mapToGlobal(QPoint(0, 0)), ui().Label13->size());
    EXPECT_GE(note->geometry().top(), readout.bottom()) << "not in the check's place";
    EXPECT_LE(note->geometry().top(), readout.bottom() + 8);
    QTest::keyClick(ui().ComboBox2, Qt::Key_Escape);
    EXPECT_FALSE(note->isVisible()) << "the next key left it up";
    // By the menu's entry, and gone at a click.
    reverse->trigger();
    ASSERT_NE(ShownNote(), nullptr);
    QTest::mouseClick(ui().Shape1, Qt::LeftButton);
    EXPECT_EQ(ShownNote(), nullptr) << "a click left it up";
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("249 Ом ±5%"));
}

// Over a sample of every reading: the reversal is made exactly where the
// test's model of the lists offers every colour in its new place, and twice
// gives the reading back; elsewhere it says why not and changes nothing.
TEST_F(BagTest, TheOtherEndOverManyReadings) {
    int offered = 0, refused = 0;
    QAction *reverse = Action("Прочесть с другого конца");
    ASSERT_NE(reverse, nullptr);
    for (const bool five : {false, true}) {
        model::Window roles;
        roles.five = five;
        const int count = five ? 5 : 4;
        std::vector<std::size_t> at(count, 0);
        for (long step = 0;; ++step) {
            colorcode::Reading reading{five ? BandCount::Five : BandCount::Four, {}};
            for (int band = 0; band < count; ++band) reading.bands[band] = roles.Entries(band)[at[band]];
            if (step % 97 == 0) {
                form->ApplyBands(reading);
                ASSERT_EQ(Shown().bands, reading.bands);
                bool canReverse = true;
                for (int band = 0; band < count; ++band)
                    canReverse = canReverse &&
                                 model::Offers(roles.KindOf(band), *reading.bands[count - 1 - band]);
                ASSERT_TRUE(reverse->isEnabled()) << step;
                if (canReverse) {
                    ++offered;
                    reverse->trigger();
                    for (int band = 0; band < count; ++band)
                        ASSERT_EQ(Shown().bands[band], reading.bands[count - 1 - band]) << step;
                    reverse->trigger();
                    ASSERT_EQ(Shown().bands, reading.bands) << step;
                } else {
                    ++refused;
                    reverse->trigger();
                    ASSERT_EQ(Shown().bands, reading.bands) << step;
                    const QLabel *note = ShownNote();
                    ASSERT_NE(note, nullptr) << step;
                    EXPECT_TRUE(note->text().startsWith(
                        QStringLiteral("С другого конца не прочесть: ")))
                        << note->text().toStdString();
                }
            }
            int band = 0;
            while (band < count && ++at[band] == roles.Entries(band).size()) at[band++] = 0;
            if (band == count) break;
        }
    }
    EXPECT_GT(offered, 100);
    EXPECT_GT(refused, 100);
}

// "Проверка номинала" shows the check under the readout, clear of the
// tolerance, until the next key; greyed while there is nothing to check.
// Ctrl+Shift+C (Ctrl+Shift+С) copies every line of it; Ctrl+C the reading.
TEST_F(BagTest, TheCheckAtHand) {
    QAction *check = Action("Проверка номинала");
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isEnabled());
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    EXPECT_FALSE(check->isEnabled()) << "no multiplier yet";
    Pick(ui().ComboBox3, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    ASSERT_TRUE(check->isEnabled());
    const QString whole = ui().Label12->toolTip();
    ASSERT_TRUE(whole.contains(QLatin1Char('\n')));
    check->trigger();
    QWidget *note = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowType() == Qt::ToolTip) note = top;
    ASSERT_NE(note, nullptr) << "the check did not show";
    const auto *label = qobject_cast<QLabel *>(note);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), whole);
    const QRect readout(ui().Label13->mapToGlobal(QPoint(0, 0)), ui().Label13->size());
    EXPECT_GE(note->geometry().top(), readout.bottom()) << "over the tolerance readout";
    EXPECT_LE(note->geometry().top(), readout.bottom() + 8);
    EXPECT_NEAR(note->geometry().left(), ui().Label12->mapToGlobal(QPoint(0, 0)).x(), 4);
    QTest::keyClick(ui().ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(note->isVisible()) << "Esc left it up";
    check->trigger();
    EXPECT_TRUE(note->isVisible());
    QTest::mouseClick(ui().Shape1, Qt::LeftButton);
    EXPECT_FALSE(note->isVisible()) << "a click left it up";

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Chord(ui().ComboBox1, Qt::Key_C, QStringLiteral("C"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Chord(ui().ComboBox1, static_cast<Qt::Key>(QChar(u'С').unicode()), QStringLiteral("С"),
          Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
    Chord(ui().ComboBox1, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4,7 кОм ±5%"));
}

// The tooltip of the readout shows below it, not over the tolerance.
TEST_F(BagTest, TheTooltipShowsBelowTheReadout) {
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    for (QWidget *readout : {static_cast<QWidget *>(ui().Label12),
                             static_cast<QWidget *>(ui().Label13)}) {
        const QPoint at = readout->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, readout->mapToGlobal(at));
        QApplication::sendEvent(readout, &hover);
        // (Qt deletes a tooltip's window some time after it hides.)
        QPointer<QWidget> tip;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("QTipLabel")) tip = top;
            return !tip.isNull();
        }));
        EXPECT_EQ(QToolTip::text(), ui().Label12->toolTip());
        const int bottom = ui().Label13->mapToGlobal(QPoint(0, ui().Label13->height())).y();
        EXPECT_GE(tip->geometry().top(), bottom - 1) << "over the tolerance readout";
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip.isNull() || !tip->isVisible(); }));
    }
}

}  // namespace
