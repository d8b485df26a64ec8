// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designform.h"

#include <QApplication>
#include <QHideEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QWindow>

#include <memory>
#include <vector>

#include "designfonts.h"
#include "desktopplacement.h"
#include "x11keyboard.h"

namespace {

using Keys = std::vector<std::unique_ptr<QEvent>>;

// While it lives, the key events bound for the window `from` are kept in
// `keys` instead, in their order.
class KeysKept : public QObject {
public:
    KeysKept(const QWidget *from, Keys &keys) : from_(from), keys_(keys) {
        qApp->installEventFilter(this);
    }
    ~KeysKept() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != from_) return false;
        // (Taken as a key, not as the window's shortcut.)
        if (type == QEvent::ShortcutOverride)
            event->accept();
        else
            keys_.emplace_back(event->clone());
        return true;
    }

private:
    const QWidget *from_;
    Keys &keys_;
};

}  // namespace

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
    QWidget *active = QApplication::activeWindow();
    returnTo_ = active != this ? active : nullptr;
    returnFocus_ = returnTo_ ? returnTo_->focusWidget() : nullptr;
    // Keys typed before the window manager gives a modal form the focus
    // belong to it: those Qt holds already, read in one go with the key
    // that opened the form (the window it blocks would drop them), and
    // those still to come. (Qt holds such keys on X11.)
    if (isModal() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (returnTo_) HandOnKeysTypedAhead();
        HandBlockedKeysToModal();
    }
    // Placed the first time. Having been placed, the form keeps its place
    // from one showing to the next (QDialog re-centres on its parent only a
    // window that has never been moved).
    const bool first = !placed_;
    placed_ = true;
    if (first && place_ == Place::DesktopCentre) CentreOnDesktop(this);
    // Over its parent, QDialog places it here, on the work area.
    QDialog::showEvent(event);
    if (first) FirstShow();
}

// The keys Qt holds for the window the form came from are taken from it
// before the form blocks it, and given to the form's focused control once
// the form runs (not here: Enter would end it before it has begun), ahead
// of any key that follows them.
void DesignForm::HandOnKeysTypedAhead() {
    auto keys = std::make_shared<Keys>();
    {
        const KeysKept kept(returnTo_, *keys);
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
    if (keys->empty()) return;
    // Once the form runs, or before the next key if that comes first.
    const auto handOn = [form = QPointer<DesignForm>(this), keys] {
        for (const auto &key : *keys)
            if (form)
                QCoreApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form.data(),
                                            key.get());
        keys->clear();
    };
    QMetaObject::invokeMethod(this, handOn, Qt::QueuedConnection);
    BeforeNextKey(handOn);
}

// Closing, the form gives the keyboard back to the window it came from and
// to the control that had the focus there. Qt hands the activation back only
// while the closing form is its active window; a click on the blocked window
// while the form was open (the window manager may give that window the
// input focus, which Qt then does not take for it) leaves Qt with no active
// window at all, and the window's shortcuts dead until the next click.
// Where that window already holds the X focus, asking for it changes
// nothing on the server and no FocusIn comes to tell Qt: Qt is told here,
// and again should an activation of the closed form, late in Qt's queue,
// take it back, until a shown window is active.
void DesignForm::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    if (!returnTo_ || !returnTo_->isVisible() || event->spontaneous()) return;
    returnTo_->activateWindow();
    HoldKeyboardForReturn();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &DesignForm::HoldKeyboardForReturn,
            Qt::UniqueConnection);
    if (returnFocus_ && returnFocus_->isVisible()) returnFocus_->setFocus();
}

void DesignForm::HoldKeyboardForReturn() {
    const QWidget *active = QApplication::activeWindow();
    if (isVisible() || !returnTo_ || !returnTo_->isVisible() || (active && active->isVisible())) {
        disconnect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                   &DesignForm::HoldKeyboardForReturn);
        return;
    }
    if (HoldsX11InputFocus(returnTo_)) QApplication::setActiveWindow(returnTo_);
}
