// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform2.h"

#include <QIcon>

#include "ohmtrail_config.h"
#include "readablecolours.h"
#include "ui_tform2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : DesignForm(parent, Frame::Dialog, Esc::DoesNothing), ui(std::make_unique<Ui::TForm2>()) {
    SetUp(*ui);
    ui->Label4->SetCaption(QLatin1String(ohmtrail::kTitle));
    ui->Label3->SetCaption(QLatin1String(ohmtrail::kContactEmail));
    addressColour_ = ui->Label3->palette().color(QPalette::WindowText);
    UseReadableColours();
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

TForm2::~TForm2() {
    if (Form2 == this) Form2 = nullptr;
}

void TForm2::Button1Click() { close(); }

void TForm2::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange) UseReadableColours();
    DesignForm::changeEvent(event);
}

// The address's blue, 4,5:1 against a dark window; as designed on a light one.
void TForm2::UseReadableColours() {
    SetTextColour(ui->Label3, ReadableOn(palette(), addressColour_, 4.5));
}

void TForm2::FirstShow() {
    // The picture, read when first seen rather than at start-up, through an
    // icon so that a HiDPI screen gets its twice-sized rendering
    // (about@2x.png) instead of a stretched one.
    ui->Image1->setPixmap(
        QIcon(QStringLiteral(":/about.png")).pixmap(ui->Image1->size(), devicePixelRatioF()));
}
