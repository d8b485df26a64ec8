// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window with a fresh band state, shown and active, and the
// user's ways of acting on it.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "tform1.h"
#include "utf8.h"
#include "ui_tform1.h"

// Readable failure messages.
inline void PrintTo(const QColor &color, std::ostream *os) { *os << color.name().toStdString(); }
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << list.join(QStringLiteral(", ")).toStdString();
}

// A colour's entry text, as the lists show it.
inline QString EntryText(colorcode::Colour colour) {
    return Utf8(colorcode::Describe(colour).entry);
}

// For a test that opens a modal dialog (whose exec() returns only once it
// closes): runs `whileOpen` while the dialog is up and active, and counts the
// showings, so that an opening that never happened fails the test instead of
// skipping its checks. A dialog still open after five seconds is closed and
// counted as stuck, so that a broken way out fails instead of hanging.
class ModalWatch {
public:
    explicit ModalWatch(QDialog *dialog) : dialog_(dialog) {}

    void WhileOpen(std::function<void()> whileOpen) {
        const int showing = ++armed_;
        QTimer::singleShot(0, dialog_, [this, whileOpen, showing] {
            if (showing != armed_ || !dialog_->isVisible()) return;
            if (!QTest::qWaitForWindowActive(dialog_)) {
                ADD_FAILURE() << "the dialog never became active";
                dialog_->done(0);
                return;
            }
            ++showings;
            whileOpen();
        });
        QTimer::singleShot(5000, dialog_, [this, showing] {
            if (showing == armed_ && dialog_->isVisible()) {
                stuck = true;
                dialog_->done(0);
            }
        });
    }

    int showings = 0;    // times the dialog was up when its callback ran
    bool stuck = false;  // a dialog had to be closed by the fail-safe

private:
    QDialog *dialog_;
    int armed_ = 0;
};

class FormTest : public testing::Test {
protected:
    FormTest() {
        Digit1 = Digit2 = Band3Code = Band4Code = 0;
        Tolerance4Text.clear();
        Tolerance5Text.clear();
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    const Ui::TForm1 &ui() const { return form->Controls(); }

    // Opens the list and clicks entry `index`, as a user does.
    static void Pick(QComboBox *list, int index) {
        ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
        list->showPopup();
        QAbstractItemView *view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        ASSERT_TRUE(item.isValid()) << index;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
        ASSERT_EQ(list->currentIndex(), index);
    }

    // Picks the entry with this text.
    static void Pick(QComboBox *list, const char *entry) {
        const int index = list->findText(QString::fromUtf8(entry));
        ASSERT_GE(index, 0) << entry;
        Pick(list, index);
    }

    void ClickRadio(int item) {
        QRadioButton *button = item == 0 ? ui().RadioGroup1Item0 : ui().RadioGroup1Item1;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static QStringList Entries(const QComboBox *list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        return entries;
    }

    std::unique_ptr<TForm1> form;
};
