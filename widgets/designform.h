// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What every form of the program has in common, so that a new form gets it
// by deriving from this class: the layout built and its captions fitted, the
// design fonts swapped for installed stand-ins as the layout sets them, the
// frame, where it first appears (centred on the desktop with its frame, or
// over its parent as a QDialog places it), and the Esc rule (a form without
// a cancel button ignores Esc, which a QDialog would take as "cancel"), and
// the keyboard handed back to the window it came from when it closes (and,
// while a modal form is up, the keys that reach the window it blocks).
#pragma once

#include <QDialog>
#include <QPointer>

#include "autosizelabel.h"

class DesignForm : public QDialog {
    Q_OBJECT

public:
    enum class Frame {
        Window,  // a fixed single frame: system menu and minimize, no maximize
        Dialog,  // a title and a close button only, and no title-bar icon
    };
    enum class Esc { DoesNothing, Cancels };
    enum class Place { DesktopCentre, OverParent };

protected:
    DesignForm(QWidget *parent, Frame frame, Esc esc, Place place = Place::DesktopCentre);

    // Builds the form from its layout (Ui::TFormN) and fits every caption
    // to the text the layout gave it; for the form's constructor.
    template <class Ui>
    void SetUp(Ui &ui) {
        ui.setupUi(this);
        AutoSizeLabel::FitAll(this);
    }

    // Runs once, at the first showing, once the form is placed and before it
    // maps: for what is read only when first seen.
    virtual void FirstShow() {}

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void HandOnKeysTypedAhead();
    // Makes the window handed back to Qt's active window where Qt has none
    // shown while the X focus is on it; for as long as that lasts.
    void HoldKeyboardForReturn();

    Esc esc_;
    Place place_;
    bool placed_ = false;
    // The window that was active when the form showed, and its focused
    // control: given the keyboard back when the form hides.
    QPointer<QWidget> returnTo_;
    QPointer<QWidget> returnFocus_;
};
