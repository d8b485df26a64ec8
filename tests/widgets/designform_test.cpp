// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What a form gets from DesignForm alone: a new form, derived from it and
// nothing else, has the design-font swap, its frame, its first placement and
// the Esc rule of the program's forms.
#include <QFontDatabase>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "designform.h"

namespace {

class FourthForm : public DesignForm {
public:
    FourthForm(Frame frame, Esc esc, Place place = Place::DesktopCentre)
        : DesignForm(nullptr, frame, esc, place) {
        resize(200, 100);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(8);
        setFont(font);  // as a layout sets it
    }
    int firstShows = 0;

protected:
    void FirstShow() override { ++firstShows; }
};

TEST(DesignForm, SwapsAMissingDesignFontAsTheLayoutSetsIt) {
    const FourthForm form(DesignForm::Frame::Dialog, DesignForm::Esc::Cancels);
    const bool installed = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.font().family(),
              installed ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans"));
    EXPECT_EQ(form.font().pointSize(), 8);
}

TEST(DesignForm, Frames) {
    const FourthForm dialog(DesignForm::Frame::Dialog, DesignForm::Esc::Cancels);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const FourthForm window(DesignForm::Frame::Window, DesignForm::Esc::DoesNothing);
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Esc closes only a form with a cancel button.
TEST(DesignForm, TheEscRule) {
    for (const auto esc : {DesignForm::Esc::DoesNothing, DesignForm::Esc::Cancels}) {
        FourthForm form(DesignForm::Frame::Dialog, esc);
        QSignalSpy finished(&form, &QDialog::finished);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_Enter);  // a later key, as a barrier
        const bool cancels = esc == DesignForm::Esc::Cancels;
        EXPECT_EQ(form.isVisible(), !cancels);
        EXPECT_EQ(finished.size(), cancels ? 1 : 0);
    }
}

// Centred on the desktop the first time, and where it was left after that;
// what is read at the first showing is read once.
TEST(DesignForm, CentredOnTheDesktopOnceThenKeepsItsPlace) {
    FourthForm form(DesignForm::Frame::Dialog, DesignForm::Esc::Cancels);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint centre = form.screen()->availableGeometry().center();
    EXPECT_LE((form.geometry().center() - centre).manhattanLength(), 2);
    form.hide();
    form.move(form.pos() + QPoint(40, 30));
    const QPoint left = form.pos();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.pos(), left);
    EXPECT_EQ(form.firstShows, 1);
}

// A form that appears over its parent is left where QDialog puts it.
TEST(DesignForm, OverItsParent) {
    FourthForm parent(DesignForm::Frame::Window, DesignForm::Esc::DoesNothing);
    parent.move(10, 10);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    FourthForm child(DesignForm::Frame::Dialog, DesignForm::Esc::Cancels,
                     DesignForm::Place::OverParent);
    child.setParent(&parent, child.windowFlags());
    child.resize(100, 50);
    child.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&child));
    EXPECT_TRUE(parent.frameGeometry().contains(child.geometry().center()));
    EXPECT_EQ(child.firstShows, 1);
}

}  // namespace
