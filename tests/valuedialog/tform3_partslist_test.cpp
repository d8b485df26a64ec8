// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value dialog with a parts list's lines: the line under the bands that
// names what was set aside, a code's nearest values, and Up and Down that
// keep how the line is written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "bandline.h"
#include "tform3.h"
#include "ui_tform3.h"

namespace {

using colorcode::BandCount;

// Runs `inside` while the dialog is open (for a window that shows no
// bands), then closes it.
void WhileOpen(TForm3 &dialog, const std::function<void(const Ui::TForm3 &)> &inside) {
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        inside(dialog.Controls());
        ran = true;
        dialog.reject();
    });
    dialog.Ask({BandCount::Four, {}}, QString(), colorcode::Marking::Value);
    EXPECT_TRUE(ran);
}

TEST(ValueDialogPartsList, TheLineUnderTheBandsNamesWhatIsSetAside) {
    const struct {
        const char *text;
        const char *line;
    } cases[] = {
        {"1k ±1% 75V 0.1W",
         "4 полосы: Коричневый Черный Красный Коричневый\n"
         "Не влияет на цвета: 75 В, 0,1 Вт."},
        {"4k7 0.25W",
         "4 полосы: Желтый Фиолетовый Красный — без допуска\n"
         "Не влияет на цвета: 0,25 Вт."},
        {"R14;4k7;Stackpole;RMCF0402FT4K70;RES 4.7K OHM 1/16W 1% 0402",
         "4 полосы: Желтый Фиолетовый Красный Коричневый\n"
         "Не влияет на цвета: RES, 1/16 Вт, 0402."},
        {"4k7", "4 полосы: Желтый Фиолетовый Красный — без допуска"},
        {"DNP", "DNP — деталь не устанавливается."},
    };
    TForm3 dialog;
    WhileOpen(dialog, [&](const Ui::TForm3 &ui) {
        for (const auto &c : cases) {
            ui.Edit1->setText(QString::fromUtf8(c.text));
            EXPECT_EQ(ui.BandLine1->Text().toStdString(), c.line) << c.text;
        }
    });
}

// With the box checked, a four-digit or EIA-96 code's nearest values come
// from E96, whatever tolerance the window shows.
TEST(ValueDialogPartsList, AFourDigitCodeIsJudgedInE96) {
    TForm3 dialog;
    QString inE96, notInE96;
    QTimer::singleShot(0, &dialog, [&] {
        const Ui::TForm3 &ui = dialog.Controls();
        ui.Edit1->setText(QStringLiteral("3160"));
        inE96 = ui.BandLine1->Text();
        ui.Edit1->setText(QStringLiteral("3150"));
        notInE96 = ui.BandLine1->Text();
        dialog.reject();
    });
    dialog.Ask({BandCount::Four,
                {colorcode::Colour::Red, colorcode::Colour::Red, colorcode::Colour::Red,
                 colorcode::Colour::Gold}},
               QString(), colorcode::Marking::SmdCode);
    EXPECT_EQ(inE96.toStdString(),
              "Код 3160: 316 × 10⁰ = 316 Ом\n"
              "5 полос: Оранжевый Коричневый Голубой Черный Золотистый — допуск как был: ±5%");
    EXPECT_TRUE(
        notInE96.endsWith(QStringLiteral("В ряду E96 ближайшие: 309 Ом (−1,9%) и 316 Ом (+0,3%)")))
        << notInE96.toStdString();
}

// Up and Down keep the separator the user wrote through the whole
// stepping, and step a text with invisible format characters in it.
TEST(ValueDialogPartsList, UpAndDownKeepHowTheLineIsWritten) {
    const struct {
        const char *text;
        std::vector<Qt::Key> keys;
        std::vector<const char *> seen;
    } cases[] = {
        {"10.5k 1%", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {"10.2k 1%", "10k 1%", "10.2k 1%"}},
        {"10,5k 1%", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {"10,2k 1%", "10k 1%", "10,2k 1%"}},
        {"3.09 kOhm", {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}, {"3.3 kOhm", "3 kOhm", "2.7 kOhm"}},
        {"4,6\u200B кОм", {Qt::Key_Up}, {"4,7 кОм"}},
        {"49.9k/1%/R0402", {Qt::Key_Up}, {"51.1k/1%/R0402"}},
    };
    TForm3 dialog;
    WhileOpen(dialog, [&](const Ui::TForm3 &ui) {
        for (const auto &c : cases) {
            ui.Edit1->setText(QString::fromUtf8(c.text));
            std::vector<std::string> seen;
            for (const Qt::Key key : c.keys) {
                QTest::keyClick(ui.Edit1, key);
                seen.push_back(ui.Edit1->text().toStdString());
            }
            EXPECT_EQ(seen, std::vector<std::string>(c.seen.begin(), c.seen.end())) << c.text;
        }
    });
}

}  // namespace
