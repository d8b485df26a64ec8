// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform2.h"

#include <QIcon>
#include <QKeyEvent>

#include "autosizelabel.h"
#include "designfonts.h"
#include "desktopplacement.h"
#include "ohmtrail_config.h"
#include "ui_tform2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    AutoSizeLabel::FitAll(this);
    UseDialogFrame(this);
    ui->Label3->SetCaption(QLatin1String(ohmtrail::kContactEmail));
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

TForm2::~TForm2() = default;

void TForm2::Button1Click() { close(); }

void TForm2::showEvent(QShowEvent *event) {
    // Centred on the desktop the first time. Having been placed, the dialog
    // keeps its place from one showing to the next (QDialog re-centres on
    // its parent only a window that has never been moved).
    if (!placed_) {
        CentreOnDesktop(this);
        // The picture, read when first seen rather than at start-up, through
        // an icon so that a HiDPI screen gets its twice-sized rendering
        // (about@2x.png) instead of a stretched one.
        ui->Image1->setPixmap(QIcon(QStringLiteral(":/about.png"))
                                  .pixmap(ui->Image1->size(), devicePixelRatioF()));
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event) {
    // No cancel button: Esc must not close the dialog, as QDialog would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return;
    QDialog::keyPressEvent(event);
}

void TForm2::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) UseInstalledDesignFont(this);
    QDialog::changeEvent(event);
}
