// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Every reason the value dialog gives and its longest band lines are shown
// whole, inside the line and the line inside the dialog, measured in the
// font in use. CTest runs this at each scale the window supports
// (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2).
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "bandline.h"
#include "tform3.h"
#include "ui_tform3.h"
#include "valueentry.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;

struct Shown {
    const char *name;
    colorcode::Reading reading;
};

TEST(ValueDialogFit, EveryReasonAndTheLongestBandLinesAreShownWhole) {
    const char *const texts[] = {
        "", "abc", "1234", "0", "-1k", "0,01", "0,475", "1000 ГОм", "1m", "1nF", "10k 20%",
        "1k 3%", "7,77 Ом ±10%", "7,77 Ом", "1,11 Ом ±10%", "7,77 Ом 0,05%", "47 мкОм",
        "100,000 Ohm",
        // The shop forms, the parts not read, two values, the nearest values.
        "4,6 кОм 0.25W", "4,76 кОм ±0,05% 1/4 W", "4,7 кОм WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "999999999999999999999999999999 888888888888888888888888888888",
        "1 000 000 000 000 000 000 000 Ом 4 700 000 000 000 000 000 000 Ом", "01C", "950 ГОм",
        "0,8 Ом 1% 250 мВт",
        // Parts lists' lines: what is set aside, the refusals of their own.
        "R14;4k7;Stackpole;RMCF0402FT4K70;RES 4.7K OHM 1/16W 1% 0402",
        "RES TF 4,76K OHM 0.0625W 0402 thick film 100ppm 75V 3.2mm x 2.5mm MELF Resistor",
        "DNP", "4x0402", "0 Ом", "R0402",
        // With the box checked: codes and their refusals.
        "SMD:96F 0,25 Вт", "SMD:4761 0,25 Вт", "SMD:68X", "SMD:01Ж", "SMD:99A", "SMD:47000",
        "SMD:", "SMD:472 103", "SMD:02Z",
        // Colours written as words: the longest lines and each refusal.
        "Коричневый Черный Красный Золотистый", "Желтый Фиолетовый Красный",
        "Фиолетовый Фиолетовый Фиолетовый Фиолетовый Фиолетовый Фиолетовый",
        "Серый Серый Серый Серебристый Серый Серый",
        "Серебристый Серебристый Серебристый Серебристый", "Серый Серый Белый",
        "Серый Серый Серый Серый Оранжевый", "Серый Серый Серый Серый Серый Белый",
        "red WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW red", "red", "red red red red red red red",
        "Черный Красный Красный",
        "Фиолетовый Коричневый Фиолетовый Серебристый Серебристый Коричневый"};
    const std::string tooLong(colorcode::kLongestValueText + 1, '1');
    const Shown shown[] = {
        {"none", {BandCount::Four, {}}},
        {"grey", {BandCount::Four, {Colour::Red, Colour::Red, Colour::Red, Colour::Grey}}},
        {"silver five",
         {BandCount::Five, {Colour::Red, Colour::Red, Colour::Red, Colour::Red, Colour::Silver}}}};
    for (const Shown &s : shown) {
        TForm3 dialog;
        const Ui::TForm3 &ui = dialog.Controls();
        int checked = 0;
        QTimer::singleShot(0, &dialog, [&] {
            std::vector<QString> all;
            for (const char *text : texts) all.push_back(QString::fromUtf8(text));
            all.push_back(QString::fromStdString(tooLong));
            for (const QString &text : all) {
                const bool code = text.startsWith(QStringLiteral("SMD:"));
                ui.CheckBox1->setChecked(code);
                ui.Edit1->setText(code ? text.mid(4) : text);
                const QRect painted = ui.BandLine1->PaintedRect();
                EXPECT_TRUE(ui.BandLine1->rect().contains(painted))
                    << s.name << ": \"" << text.left(20).toStdString() << "\" → \""
                    << ui.BandLine1->Text().toStdString() << "\" needs " << painted.width() << "×"
                    << painted.height() << " in " << ui.BandLine1->width() << "×"
                    << ui.BandLine1->height();
                ++checked;
            }
            dialog.reject();
        });
        dialog.Ask(s.reading, QString());
        EXPECT_EQ(checked, static_cast<int>(std::size(texts)) + 1);
        EXPECT_TRUE(dialog.rect().contains(ui.BandLine1->geometry()));
        for (QWidget *w : dialog.findChildren<QWidget *>())
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // not resizable
    }
}

}  // namespace
