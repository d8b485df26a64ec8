// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the desktops people run: a dark palette, a Cyrillic-only
// keyboard layout, and a list hidden while it has the focus.
#include <QAbstractItemView>
#include <QClipboard>

#include "darkpalette.h"
#include "formfixture.h"
#include "readablecolours.h"

namespace {

// What the window shows, read off its pixels: the leader line of band 1, the
// outline of band 1 (on the body), the body's inside, band 1's fill.
struct Drawn {
    QColor leader, bandOutline, body, window, readout;
};
Drawn Read(TForm1 &form) {
    const QImage image = form.grab().toImage();
    const Ui::TForm1 &ui = form.Controls();
    return {image.pixelColor(93, 226),  image.pixelColor(88, 180), image.pixelColor(170, 180),
            image.pixelColor(5, 5), ui.Label12->palette().color(QPalette::WindowText)};
}

TEST(Desktops, ADarkPaletteKeepsTheReadoutAndTheLinesReadable) {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkDesktopPalette());
    {
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const Drawn dark = Read(form);
        EXPECT_GE(ContrastRatio(dark.readout, dark.window), 4.5);
        EXPECT_GT(dark.readout.blue(), dark.readout.red());  // still blue
        EXPECT_GE(ContrastRatio(dark.leader, dark.window), 3.0);
        EXPECT_EQ(dark.bandOutline, QColor(Qt::black)) << "the band's edge on the white body";
        EXPECT_EQ(dark.body, QColor(Qt::white));
        // Back to a light palette: everything as designed.
        QApplication::setPalette(light);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Read(form).readout == QColor(0, 0, 255); }));
        const Drawn back = Read(form);
        EXPECT_EQ(back.readout, QColor(0, 0, 255));
        EXPECT_EQ(back.leader, QColor(Qt::black));
    }
    TForm1 designed;  // and a window that never saw the dark palette
    designed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designed));
    EXPECT_EQ(Read(designed).readout, QColor(0, 0, 255));
    EXPECT_EQ(Read(designed).leader, QColor(Qt::black));
}

// Ctrl and the key where C, L and V are on a Latin layout, as a Cyrillic-only
// layout gives them (С, Д, М); and no Ctrl chord picks a list's entry.
class CyrillicTest : public FormTest {
protected:
    static void Chord(QWidget *widget, char16_t letter) {
        const QChar c(letter);
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c.toLower()), Qt::ControlModifier);
    }
};

TEST_F(CyrillicTest, TheShortcutsByKeyPlace) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Красный");
    Pick(ui().ComboBox3, "Коричневый");
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ui().ComboBox3->setFocus();
    Chord(ui().ComboBox3, u'С');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("220 Ом"));
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("220 Ом"));

    std::vector<QString> asked;
    form->SetValueDialog([&](const colorcode::Reading &, const QString &text,
                             std::optional<colorcode::Marking>) {
        asked.push_back(text);
        return std::optional<colorcode::Reading>();
    });
    Chord(ui().ComboBox3, u'Д');
    QGuiApplication::clipboard()->setText(QStringLiteral("4k7"));
    Chord(ui().ComboBox3, u'М');
    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("220 Ом"), QStringLiteral("4k7")}));
}

TEST_F(CyrillicTest, NoCtrlChordPicksAnEntry) {
    Pick(ui().ComboBox3, "Коричневый");
    for (const char16_t letter : {u'Ж', u'Г', u'Ч', u'S', u'G'}) {
        Chord(ui().ComboBox3, letter);
        EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Коричневый"));
    }
    EXPECT_EQ(Band3Code, 4);
    // Without Ctrl, a letter still picks as it always did.
    QTest::sendKeyEvent(QTest::Click, ui().ComboBox3, Qt::Key_unknown, QStringLiteral("ж"),
                        Qt::NoModifier);
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Желтый"));
}

// Back to four bands while the fifth list has the focus, its drop-down open
// (as a screen reader's user can) or closed: the list closes, gives the focus
// to the choice and takes no keys.
TEST_F(FormTest, AHiddenListKeepsNoFocusAndTakesNoKeys) {
    for (const bool dropDownOpen : {true, false}) {
        SCOPED_TRACE(dropDownOpen ? "drop-down open" : "drop-down closed");
        ClickRadio(1);
        Pick(ui().ComboBox5, "Красный");
        ui().ComboBox5->setFocus();
        if (dropDownOpen) {
            ui().ComboBox5->showPopup();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(ui().ComboBox5->view()->window()));
        }
        ui().RadioGroup1Item0->click();  // not the user's mouse: the popup stays otherwise
        EXPECT_FALSE(ui().ComboBox5->isVisible());
        EXPECT_FALSE(ui().ComboBox5->view()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), ui().RadioGroup1Item0);
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home})
            QTest::keyClick(ui().ComboBox5, key);
        EXPECT_EQ(ui().ComboBox5->currentText(), QStringLiteral("Красный"));
        EXPECT_EQ(Tolerance5Text, "±2%");
    }
}

}  // namespace
