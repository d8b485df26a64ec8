// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value dialog: its window and live line, and the bands it sets in the
// main window, opened by Ctrl+L, the context menu and Ctrl+V.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "bandline.h"
#include "formfixture.h"
#include "shapewidget.h"
#include "tform3.h"
#include "ui_tform3.h"
#include "windowmodel.h"

namespace {

using colorcode::Colour;

// Types the text key by key (QTest::keyClicks takes ASCII only).
void Type(QWidget *widget, const QString &text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(ValueDialog, Window) {
    TForm3 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Цвета по номиналу"));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.isModal());
    const Ui::TForm3 &ui = dialog.Controls();
    EXPECT_TRUE(ui.Button1->isDefault());
    EXPECT_EQ(ui.Button1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(ui.Button2->text(), QStringLiteral("Отмена"));
    EXPECT_FALSE(ui.Edit1->placeholderText().isEmpty());
    EXPECT_EQ(ui.CheckBox1->text(), QStringLiteral("&SMD-код"));
    EXPECT_FALSE(ui.CheckBox1->isChecked());
    // The About dialog's font.
    EXPECT_EQ(dialog.font().family(), QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                          ? QStringLiteral("MS Sans Serif")
                                          : QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog.font().pointSize(), 8);
    // Every control inside the window, and nothing clipped in the caption.
    for (QWidget *w : dialog.findChildren<QWidget *>())
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GE(ui.Label1->width(), ui.Label1->fontMetrics().horizontalAdvance(ui.Label1->text()));
}

// The main window with the value dialog behind its menu and keys.
class ValueDialogTest : public FormTest {
protected:
    ValueDialogTest() {
        form->SetValueDialog([this](const colorcode::Reading &shown, const QString &text,
                                    std::optional<colorcode::Marking> marking) {
            return dialog.Ask(shown, text, marking);
        });
    }

    const Ui::TForm3 &dui() const { return dialog.Controls(); }

    // Opens the dialog with Ctrl+L, types `text` and presses `key` on it.
    void TypeAndPress(const QString &text, Qt::Key key = Qt::Key_Return) {
        watch.WhileOpen([this, text, key] {
            Type(dui().Edit1, text);
            line = dui().BandLine1->Text();
            okEnabled = dui().Button1->isEnabled();
            QTest::keyClick(QApplication::focusWidget(), key);
            if (dialog.isVisible()) dialog.reject();  // a key that did not close it
        });
        QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(watch.showings, ++showings) << "the dialog did not open";
        EXPECT_FALSE(watch.stuck);
        Reactivate();
    }

    // A window manager hands the activation back to the main window; the
    // offscreen platform has none.
    void Reactivate() {
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // What the window shows and holds, for comparing before and after.
    auto State() const {
        std::vector<QString> lists;
        for (QComboBox *list : {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4,
                                ui().ComboBox5})
            lists.push_back(list->currentText() + QLatin1Char('/') + QString::number(list->count()));
        return std::make_tuple(
            form->CurrentBandCount(), lists,
            std::vector<colorcode::TColor>{ui().Shape2->fillColor(), ui().Shape3->fillColor(),
                                           ui().Shape4->fillColor(), ui().Shape5->fillColor(),
                                           ui().Shape6->fillColor()},
            Digit1, Digit2, Band3Code, Band4Code, Tolerance4Text, Tolerance5Text,
            ui().Label12->text(), ui().Label13->text(), ui().Label12->toolTip(),
            ui().Label8->text(), ui().ComboBox5->isVisible());
    }

    TForm3 dialog{nullptr};
    ModalWatch watch{&dialog};
    int showings = 0;
    QString line;
    bool okEnabled = false;
};

TEST_F(ValueDialogTest, TheLiveLineShowsTheBandsOrWhyNot) {
    TypeAndPress(QStringLiteral("4k7"), Qt::Key_Escape);
    EXPECT_EQ(line, QStringLiteral("4 полосы: Желтый Фиолетовый Красный — без допуска"));
    EXPECT_TRUE(okEnabled);
    TypeAndPress(QStringLiteral("4,75 кОм ±1%"), Qt::Key_Escape);
    EXPECT_EQ(line, QStringLiteral("5 полос: Желтый Фиолетовый Зеленый Коричневый Коричневый"));
    TypeAndPress(QStringLiteral("4,7 мОм"), Qt::Key_Escape);
    EXPECT_TRUE(line.startsWith(QStringLiteral("«m» и «м» — это милли"))) << line.toStdString();
    EXPECT_FALSE(okEnabled);
    TypeAndPress(QString(), Qt::Key_Escape);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Введите номинал"))) << line.toStdString();
    EXPECT_FALSE(okEnabled);
}

TEST_F(ValueDialogTest, EnterOnAnInvalidTextDoesNothing) {
    const auto before = State();
    bool stillOpen = false;
    watch.WhileOpen([&] {
        Type(dui().Edit1, QStringLiteral("12345"));
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(watch.showings, 1);
    EXPECT_TRUE(stillOpen) << "Ok is greyed out: Enter must not take the text";
    EXPECT_EQ(State(), before);
}

// Applying a value runs the switch and the pickers as the user's choices do:
// the window ends as the model of a user who made those choices says.
TEST_F(ValueDialogTest, SetsTheBandsAsTheUserWould) {
    model::Window m;
    auto expect = [&](const char *what) {
        const std::array<ShapeWidget *, 5> shapes = {ui().Shape2, ui().Shape3, ui().Shape4,
                                                     ui().Shape5, ui().Shape6};
        const std::array<QComboBox *, 5> lists = {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3,
                                                  ui().ComboBox4, ui().ComboBox5};
        EXPECT_EQ(form->CurrentBandCount() == colorcode::BandCount::Five, m.five) << what;
        for (int band = 0; band < 5; ++band) {
            const auto painted = m.painted[band];
            EXPECT_EQ(shapes[band]->fillColor(),
                      painted ? colorcode::Describe(*painted).drawing : colorcode::clWhite)
                << what << " band " << band + 1;
            EXPECT_EQ(lists[band]->currentIndex(), m.ShownIndex(band)) << what << " list " << band + 1;
        }
        EXPECT_EQ(std::make_tuple(Digit1, Digit2, Band3Code, Band4Code),
                  std::make_tuple(m.digit1, m.digit2, m.band3Code, m.band4Code))
            << what;
        EXPECT_EQ(Tolerance4Text, m.tolerance4) << what;
        EXPECT_EQ(Tolerance5Text, m.tolerance5) << what;
        EXPECT_EQ(ui().Label12->text(), m.value) << what;
        EXPECT_EQ(ui().Label13->text(), m.tolerance) << what;
        EXPECT_EQ(ui().Label12->toolTip(), m.CheckText()) << what;
    };
    // The model's user: the radio choice where the count differs, then
    // each given band's entry.
    auto user = [&](bool five, std::vector<std::pair<int, Colour>> picks) {
        m.Switch(five);
        for (const auto &[band, colour] : picks) {
            const auto entries = m.Entries(band);
            m.Pick(band, static_cast<int>(std::find(entries.begin(), entries.end(), colour) -
                                          entries.begin()));
        }
    };

    TypeAndPress(QStringLiteral("4,7 кОм ±5%"));
    user(false, {{0, Colour::Yellow}, {1, Colour::Violet}, {2, Colour::Red}, {3, Colour::Gold}});
    expect("4,7 кОм ±5%");

    // Three digits: five bands; without a tolerance typed, the one shown
    // (±5%, gold) stays, now in the fifth band.
    TypeAndPress(QStringLiteral("4,75 кОм"));
    EXPECT_EQ(line, QStringLiteral("5 полос: Желтый Фиолетовый Зеленый Коричневый Золотистый — "
                                   "допуск как был: ±5%\n"
                                   "В ряду E24 ближайшие: 4,7 кОм (−1,1%) и 5,1 кОм (+7,4%)"));
    user(true, {{0, Colour::Yellow},
                {1, Colour::Violet},
                {2, Colour::Green},
                {3, Colour::Brown},
                {4, Colour::Gold}});
    expect("4,75 кОм");
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));

    TypeAndPress(QStringLiteral("10k 1%"));  // two digits: the five bands shown
    user(true, {{0, Colour::Brown},
                {1, Colour::Black},
                {2, Colour::Black},
                {3, Colour::Red},
                {4, Colour::Brown}});
    expect("10k 1%");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("10,0 кОм"));

    TypeAndPress(QStringLiteral("R10 10%"));  // 0,1 Ом fits only four bands
    user(false, {{0, Colour::Brown}, {1, Colour::Black}, {2, Colour::Silver}, {3, Colour::Silver}});
    expect("R10 10%");
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("0,10 Ом"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±10%"));
}

struct WayOut {
    const char *name;
    std::function<void(TForm3 &)> close;
};
void PrintTo(const WayOut &w, std::ostream *os) { *os << w.name; }

class CancelTest : public ValueDialogTest, public testing::WithParamInterface<WayOut> {};

TEST_P(CancelTest, ChangesNothing) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox3, "Красный");
    const auto before = State();
    bool wasValid = false;
    watch.WhileOpen([&] {
        Type(dui().Edit1, QStringLiteral("4,75 кОм ±1%"));
        wasValid = dui().Button1->isEnabled();
        GetParam().close(dialog);
    });
    QTest::keyClick(ui().Button2, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(watch.showings, 1);
    EXPECT_FALSE(watch.stuck);
    EXPECT_TRUE(wasValid);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(State(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    testing::Values(
        WayOut{"Cancel",
               [](TForm3 &d) { QTest::mouseClick(d.Controls().Button2, Qt::LeftButton); }},
        WayOut{"Esc", [](TForm3 &d) { QTest::keyClick(d.Controls().Edit1, Qt::Key_Escape); }},
        WayOut{"CloseBox", [](TForm3 &d) { d.close(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ValueDialogTest, TabOrderAndDefaultButton) {
    std::vector<QWidget *> order;
    watch.WhileOpen([&] {
        Type(dui().Edit1, QStringLiteral("4k7"));  // so that Ok is not greyed out
        order.push_back(QApplication::focusWidget());
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget());
        }
        dialog.reject();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 1);
    EXPECT_EQ(order, (std::vector<QWidget *>{dui().Edit1, dui().CheckBox1, dui().Button1,
                                             dui().Button2, dui().Edit1}));
}

TEST_F(ValueDialogTest, CtrlVStartsFromTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("  2k2 ±2%\n"));
    QString shown;
    watch.WhileOpen([&] {
        shown = dui().Edit1->text();
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
    });
    QTest::keyClick(ui().RadioGroup1Item0, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 1);
    EXPECT_EQ(shown, QStringLiteral("2k2 ±2%"));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("2,2 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±2%"));
    Reactivate();

    // An invalid text waits in the field with its reason; Ok is greyed out.
    QGuiApplication::clipboard()->setText(QStringLiteral("абракадабра"));
    const auto before = State();
    watch.WhileOpen([&] {
        shown = dui().Edit1->text();
        line = dui().BandLine1->Text();
        okEnabled = dui().Button1->isEnabled();
        dialog.reject();
    });
    QTest::keyClick(ui().ComboBox2, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 2);
    EXPECT_EQ(shown, QStringLiteral("абракадабра"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("Не удаётся прочесть"))) << line.toStdString();
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(State(), before);
}

// The same text pasted again after the window's tolerance changed: the
// dialog reads it anew against what the window shows now, so a text without
// a tolerance keeps the new one.
TEST_F(ValueDialogTest, TheSameTextAgainKeepsTheToleranceShownNow) {
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    QGuiApplication::clipboard()->setText(QStringLiteral("4k7"));
    watch.WhileOpen([&] {
        line = dui().BandLine1->Text();
        QTest::keyClick(dui().Edit1, Qt::Key_Escape);
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 1);
    EXPECT_TRUE(line.contains(QStringLiteral("Золотистый"))) << line.toStdString();
    Reactivate();

    Pick(ui().ComboBox4, "Коричневый");  // ±1%
    ASSERT_EQ(ui().Label13->text(), QStringLiteral("±1%"));
    watch.WhileOpen([&] {
        line = dui().BandLine1->Text();
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 2);
    EXPECT_TRUE(line.contains(QStringLiteral("Коричневый"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("Золотистый"))) << line.toStdString();
    EXPECT_EQ(ui().ComboBox4->currentText(), QStringLiteral("Коричневый"));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±1%"));
}

TEST_F(ValueDialogTest, TheContextMenuOpensIt) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(60, 260));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *value = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Цвета по номиналу…")) value = action;
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(value->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_TRUE(value->isShortcutVisibleInContextMenu());
    watch.WhileOpen([&] {
        Type(dui().Edit1, QStringLiteral("47R"));
        QTest::mouseClick(dui().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(value).center());
    EXPECT_EQ(watch.showings, 1);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("47 Ом"));
}

// "Цвета по SMD-коду…" from the menu, Ctrl+D and Ctrl+В opens the dialog
// with the box checked and the field empty; the code's line, then its bands.
TEST_F(ValueDialogTest, TheSmdCodeEntryOpensItWithTheBoxChecked) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(60, 260));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QAction *code = nullptr;
    for (QAction *action : menu->actions()) {
        texts.append(action->text());
        if (action->text() == QStringLiteral("Цвета по SMD-коду…")) code = action;
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Копировать номинал"),
                                  QStringLiteral("Цвета по номиналу…"),
                                  QStringLiteral("Цвета по SMD-коду…"),
                                  QStringLiteral("Прочесть с другого конца"),
                                  QStringLiteral("Проверка номинала"),
                                  QStringLiteral("Прочесть по фото…"),
                                  QStringLiteral("Список номиналов…"),
                                  QStringLiteral("Новый резистор")}));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->isEnabled());
    EXPECT_EQ(code->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_D),
                                                       QKeySequence(Qt::CTRL | Qt::Key(0x0412))}));
    // No chord of the window's twice: Ctrl+M would be Ctrl+V's twin.
    QList<QKeySequence> all;
    for (QAction *action : form->actions()) all += action->shortcuts();
    for (const QKeySequence &keys : all) EXPECT_EQ(all.count(keys), 1) << keys.toString().toStdString();

    QString field, shownLine;
    bool checked = false;
    watch.WhileOpen([&] {
        field = dui().Edit1->text();
        checked = dui().CheckBox1->isChecked();
        Type(dui().Edit1, QStringLiteral("01C"));
        shownLine = dui().BandLine1->Text();
        QTest::mouseClick(dui().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(code).center());
    EXPECT_EQ(watch.showings, 1);
    EXPECT_TRUE(checked);
    EXPECT_EQ(field, QString());
    EXPECT_EQ(shownLine, QStringLiteral("Код EIA-96 01C: 100 × 100 = 10,0 кОм ±1%\n"
                                        "4 полосы: Коричневый Черный Оранжевый Коричневый"));
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("10 кОм ±1%"));

    // By both chords; the box unchecked by the user stays unchecked for the
    // value entries, and is checked again by the code's.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key(0x0412)}) {
        Reactivate();
        checked = false;
        watch.WhileOpen([&] {
            checked = dui().CheckBox1->isChecked();
            dialog.reject();
        });
        // (keyClick takes ASCII only: В goes as its key and text.)
        QTest::sendKeyEvent(QTest::Click, ui().ComboBox1, key,
                            key == Qt::Key_D ? QStringLiteral("d") : QStringLiteral("в"),
                            Qt::ControlModifier);
        EXPECT_TRUE(checked) << key;
    }
    EXPECT_EQ(watch.showings, 3);
}

TEST_F(ValueDialogTest, TheBoxIsKeptBetweenOpenings) {
    const auto open = [&](Qt::Key key, std::function<void()> inside) {
        watch.WhileOpen([&, inside] {
            inside();
            dialog.reject();
        });
        QTest::keyClick(ui().ComboBox1, key, Qt::ControlModifier);
        Reactivate();
    };
    bool checked = true;
    QStringList captions;  // the field's caption and example, for a value and a code
    open(Qt::Key_L, [&] {
        checked = dui().CheckBox1->isChecked();
        captions << dui().Label1->text() << dui().Edit1->placeholderText();
    });
    EXPECT_FALSE(checked) << "unchecked at first";
    open(Qt::Key_D, [&] { captions << dui().Label1->text() << dui().Edit1->placeholderText(); });
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Номинал и, если нужно, допуск:"),
                                     QStringLiteral("например 4,7 кОм, 4k7 или 470 Ом ±5%"),
                                     QStringLiteral("SMD-код и, если нужно, допуск:"),
                                     QStringLiteral("например 472, 4702, 4R7 или 01C")}));
    open(Qt::Key_L, [&] {
        checked = dui().CheckBox1->isChecked();
        // Its mnemonic unchecks it (Alt+S).
        QTest::keyClick(dui().Edit1, Qt::Key_S, Qt::AltModifier);
    });
    EXPECT_TRUE(checked) << "Ctrl+L keeps the box as the code's entry left it";
    QTRY_VERIFY(!dui().CheckBox1->isChecked());
    open(Qt::Key_L, [&] { checked = dui().CheckBox1->isChecked(); });
    EXPECT_FALSE(checked);
    EXPECT_EQ(watch.showings, 4);
}

// Up and Down step the field's value through its tolerance's series (the
// window's, where none is typed); at the ends and with the box checked
// they do nothing; Enter on the box is Ok.
TEST_F(ValueDialogTest, UpAndDownStepThroughTheSeries) {
    std::vector<QString> seen;
    QString lineAfter;
    watch.WhileOpen([&] {
        Type(dui().Edit1, QStringLiteral("4,6 кОм"));
        seen.push_back(dui().BandLine1->Text());
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(dui().Edit1, key);
            seen.push_back(dui().Edit1->text());
        }
        lineAfter = dui().BandLine1->Text();
        dui().Edit1->setText(QStringLiteral("910 ГОм ±5%"));
        QTest::keyClick(dui().Edit1, Qt::Key_Up);
        seen.push_back(dui().Edit1->text());
        dui().Edit1->setText(QStringLiteral("472"));
        dui().CheckBox1->setChecked(true);
        QTest::keyClick(dui().Edit1, Qt::Key_Up);
        QTest::keyClick(dui().Edit1, Qt::Key_Down);
        seen.push_back(dui().Edit1->text());
        dui().CheckBox1->setChecked(false);
        dui().Edit1->setText(QStringLiteral("4,6 кОм"));
        QTest::keyClick(dui().Edit1, Qt::Key_Up);
        dui().CheckBox1->setFocus();
        QTest::keyClick(dui().CheckBox1, Qt::Key_Return);
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(watch.showings, 1);
    EXPECT_EQ(seen, (std::vector<QString>{
                        QStringLiteral("4 полосы: Желтый Голубой Красный — без допуска\n"
                                       "В ряду E24 ближайшие: 4,3 кОм (−6,5%) и 4,7 кОм (+2,2%)"),
                        QStringLiteral("4,7 кОм"), QStringLiteral("5,1 кОм"), QStringLiteral("4,7 кОм"),
                        QStringLiteral("4,3 кОм"), QStringLiteral("3,9 кОм"),
                        QStringLiteral("910 ГОм ±5%"), QStringLiteral("472")}));
    EXPECT_EQ(lineAfter, QStringLiteral("4 полосы: Оранжевый Белый Красный — без допуска"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм")) << "Enter on the box is Ok";

    // The window's tolerance, ±1%, steps through E96.
    Reactivate();
    watch.WhileOpen([&] {
        dui().Edit1->setText(QStringLiteral("4,6 кОм"));
        QTest::keyClick(dui().Edit1, Qt::Key_Up);
        seen.push_back(dui().Edit1->text());
        dialog.reject();
    });
    form->ApplyBands({colorcode::BandCount::Four,
                      {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Brown, std::nullopt}});
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(seen.back(), QStringLiteral("4,64 кОм"));
}

// From the menu and Ctrl+L the field starts with the reading shown, all of
// it selected: typing replaces it, Enter keeps it.
TEST_F(ValueDialogTest, OpensWithTheReadingShownSelected) {
    QString shown, selected;
    const auto look = [&] {
        shown = dui().Edit1->text();
        selected = dui().Edit1->selectedText();
    };
    watch.WhileOpen([&] {
        look();
        dialog.reject();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 1);
    showings = watch.showings;
    EXPECT_EQ(shown, QString());  // nothing to read yet
    Reactivate();

    TypeAndPress(QStringLiteral("4,7 кОм ±5%"));
    watch.WhileOpen([&] {
        look();
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
    });
    QTest::keyClick(ui().ComboBox2, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 3);
    showings = watch.showings;
    EXPECT_EQ(shown, QStringLiteral("4,7 кОм ±5%"));
    EXPECT_EQ(selected, shown);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));
    Reactivate();
    TypeAndPress(QStringLiteral("1k"));  // typing replaces the selection
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("1,0 кОм"));
}

// Ok sets what the line shows, and nothing else: a text without a tolerance
// keeps the tolerance the window showed (in whichever band count results),
// or none where it showed none, however the band count changes.
TEST_F(ValueDialogTest, WithoutAToleranceTheOneShownStays) {
    TypeAndPress(QStringLiteral("1R23"));  // five bands, none shown: none
    EXPECT_EQ(line, QStringLiteral("5 полос: Коричневый Красный Оранжевый Серебристый — без допуска\n"
                                   "В ряду E24 ближайшие: 1,2 Ом (−2,4%) и 1,3 Ом (+5,7%)"));
    EXPECT_EQ(form->CurrentBandCount(), colorcode::BandCount::Five);
    EXPECT_EQ(ui().Label13->text(), QString());
    TypeAndPress(QStringLiteral("R47"));  // back to four: the silver multiplier is no tolerance
    EXPECT_EQ(line, QStringLiteral("4 полосы: Желтый Фиолетовый Серебристый — без допуска"));
    EXPECT_EQ(form->CurrentBandCount(), colorcode::BandCount::Four);
    EXPECT_EQ(ui().ComboBox4->currentIndex(), -1);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("0,47 Ом"));
    EXPECT_EQ(ui().Label13->text(), QString());
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("0,47 Ом"));

    TypeAndPress(QStringLiteral("4,7 кОм ±5%"));
    TypeAndPress(QStringLiteral("12,3 Ом"));  // five bands, ±5% kept
    EXPECT_EQ(line, QStringLiteral("5 полос: Коричневый Красный Оранжевый Золотистый Золотистый — "
                                   "допуск как был: ±5%\n"
                                   "В ряду E24 ближайшие: 12 Ом (−2,4%) и 13 Ом (+5,7%)"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));
    TypeAndPress(QStringLiteral("47R 0,05%"));
    TypeAndPress(QStringLiteral("4k7"));  // ±0,05% kept: the last shown, not an older one
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,70 кОм ±0,05%"));
}

// Colours written as words: the line says what they read, with each
// colour's swatch; every band is set as written, so three words leave the
// window with four bands and no tolerance, whatever it showed; six name the
// temperature coefficient; a word that is no colour, or a colour out of its
// place, is refused and Ok is greyed.
TEST_F(ValueDialogTest, ColoursWrittenAsWords) {
    TypeAndPress(QStringLiteral("4,75 кОм ±5%"));  // five bands, gold
    TypeAndPress(QStringLiteral("коричн.-черн.-красн.-зол."), Qt::Key_Escape);
    EXPECT_EQ(line, QStringLiteral("Полосы: Коричневый Черный Красный Золотистый — 1,0 кОм ±5%"));
    EXPECT_TRUE(okEnabled);
    TypeAndPress(QStringLiteral("Yellow Violet Red"));
    EXPECT_EQ(line, QStringLiteral("Полосы: Желтый Фиолетовый Красный — 4,7 кОм ±20% (полосы "
                                   "допуска нет)"));
    EXPECT_EQ(form->CurrentBandCount(), colorcode::BandCount::Four);
    EXPECT_EQ(ui().ComboBox4->currentIndex(), -1) << "the ±5% shown is not kept";
    EXPECT_EQ(ui().Label13->text(), QString());
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм"));
    TypeAndPress(QStringLiteral("orange white black orange brown red"));
    EXPECT_EQ(line, QStringLiteral("Полосы: Оранжевый Белый Черный Оранжевый Коричневый Красный — "
                                   "390 кОм ±1%\nШестая полоса «Красный» — ТКС 50 ppm/K."));
    EXPECT_EQ(form->CurrentBandCount(), colorcode::BandCount::Five);
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("390 кОм ±1%"));
    EXPECT_EQ(ui().Shape6->fillColor(), colorcode::Describe(Colour::Brown).drawing);
    const auto before = State();
    TypeAndPress(QStringLiteral("gold red black brown"));
    EXPECT_EQ(line, QStringLiteral("«gold» не может быть первой полосой: у этого цвета нет цифры."));
    EXPECT_FALSE(okEnabled);
    TypeAndPress(QStringLiteral("brown Foo red gold"));
    EXPECT_EQ(line, QStringLiteral("«Foo» — не цвет полосы."));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(State(), before);
}

// A clipboard longer than the field takes is refused as such, not read cut
// off; a line break pasted into the field is white space.
TEST_F(ValueDialogTest, LongAndMultiLinePastes) {
    const auto before = State();
    QGuiApplication::clipboard()->setText(QString(100'000, QLatin1Char('0')) +
                                          QStringLiteral("47"));
    watch.WhileOpen([&] {
        line = dui().BandLine1->Text();
        okEnabled = dui().Button1->isEnabled();
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 1);
    EXPECT_EQ(line, QStringLiteral("Слишком длинный текст для номинала."));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(State(), before);
    Reactivate();

    // Characters of two UTF-16 units each (emoji): 304 characters are too
    // long, whatever the field counts in.
    QString emoji = QStringLiteral("4k7 ");
    for (int i = 0; i < 300; ++i) emoji += QString::fromUcs4(U"\U0001F600");
    QGuiApplication::clipboard()->setText(emoji);
    watch.WhileOpen([&] {
        line = dui().BandLine1->Text();
        okEnabled = dui().Button1->isEnabled();
        dialog.reject();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 2);
    EXPECT_EQ(line, QStringLiteral("Слишком длинный текст для номинала."));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(State(), before);
    Reactivate();

    QGuiApplication::clipboard()->setText(QStringLiteral("4k7\r\n"));
    watch.WhileOpen([&] {
        dui().Edit1->clear();
        QTest::keyClick(dui().Edit1, Qt::Key_V, Qt::ControlModifier);  // paste in the field
        line = dui().BandLine1->Text();
        okEnabled = dui().Button1->isEnabled();
        QTest::keyClick(dui().Edit1, Qt::Key_Return);
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(watch.showings, 3);
    EXPECT_EQ(line, QStringLiteral("4 полосы: Желтый Фиолетовый Красный — без допуска"));
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
}

// A screen reader names the field by its caption.
TEST(ValueDialog, TheFieldIsNamedByItsCaption) {
    TForm3 dialog;
    EXPECT_EQ(dialog.Controls().Label1->buddy(), dialog.Controls().Edit1);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(dialog.Controls().Edit1);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Номинал и, если нужно, допуск:"));
}

}  // namespace

namespace {

// Made on first use as a child of the main window, once, and gone with it:
// Form3 never outlives the window that owns the dialog.
TEST(ValueDialogLifetime, AChildOfTheMainWindowClearedWithIt) {
    ASSERT_EQ(Form3, nullptr);
    auto form = std::make_unique<TForm1>();
    TForm3 &made = Form3For(form.get());
    EXPECT_EQ(Form3, &made);
    EXPECT_EQ(made.parent(), form.get());
    EXPECT_FALSE(made.isVisible());
    EXPECT_EQ(&Form3For(form.get()), &made);  // made once
    QPointer<TForm3> watch(&made);
    form.reset();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(Form3, nullptr);
}

}  // namespace
