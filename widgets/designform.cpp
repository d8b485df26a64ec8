// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designform.h"

#include <QIcon>
#include <QKeyEvent>

#include "designfonts.h"
#include "desktopplacement.h"

DesignForm::DesignForm(QWidget *parent, Frame frame, Esc esc, Place place)
    : QDialog(parent), esc_(esc), place_(place) {
    if (frame == Frame::Dialog) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        // An empty icon of its own, or the title bar would show the main
        // window's.
        setWindowIcon(QIcon());
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    }
}

void DesignForm::keyPressEvent(QKeyEvent *event) {
    if (esc_ == Esc::DoesNothing && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(event);
}

void DesignForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) UseInstalledDesignFont(this);
    QDialog::changeEvent(event);
}

void DesignForm::showEvent(QShowEvent *event) {
    // Centred the first time. Having been placed, the form keeps its place
    // from one showing to the next (QDialog re-centres on its parent only a
    // window that has never been moved).
    if (!placed_) {
        if (place_ == Place::DesktopCentre) CentreOnDesktop(this);
        placed_ = true;
        FirstShow();
    }
    QDialog::showEvent(event);
}
