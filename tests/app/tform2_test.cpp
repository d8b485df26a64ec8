// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: its content, and how it is opened and closed from the
// main window.
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "darkpalette.h"
#include "formfixture.h"
#include "ohmtrail_config.h"
#include "readablecolours.h"
#include "autosizelabel.h"
#include "tform2.h"
#include "ui_tform2.h"

namespace {

struct AboutControl {
    const char *name;
    QRect geometry;
    const char *text;  // nullptr: set by the build, or a picture
    bool designWidth;  // the width was measured for this very caption
};

void PrintTo(const AboutControl &c, std::ostream *os) { *os << c.name; }

const AboutControl kAboutControls[] = {
    // The author's name and the title are ours, shorter than the design's.
    {"Image1", {16, 16, 87, 111}, nullptr, true},
    {"Label1", {120, 28, 87, 13}, "Velmorin", false},
    {"Label2", {120, 52, 78, 26}, "Last update: \n        15.05.2001", true},
    {"Label3", {120, 84, 81, 13}, nullptr, false},
    {"Label4", {116, 8, 94, 13}, ohmtrail::kTitle, false},
    {"Button1", {140, 112, 53, 25}, "Ok", true},
};

class AboutControlTest : public testing::TestWithParam<AboutControl> {};

TEST_P(AboutControlTest, PlaceAndText) {
    const AboutControl &c = GetParam();
    TForm2 about;
    auto *widget = about.findChild<QWidget *>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    const QRect g = widget->geometry();
    EXPECT_EQ(g.topLeft(), c.geometry.topLeft());
    EXPECT_EQ(g.height(), c.geometry.height());
    if (auto *label = qobject_cast<AutoSizeLabel *>(widget)) {
        if (c.text) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        }
        // Nothing clipped: every line fits in the label.
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            EXPECT_GE(g.width(), label->fontMetrics().horizontalAdvance(line)) << line.toStdString();
        // A design caption takes the design width, give or take the stand-in
        // font's three pixels.
        if (c.designWidth) {
            EXPECT_NEAR(g.width(), c.geometry.width(), 3);
        }
        EXPECT_TRUE(label->autoFillBackground());
    } else {
        EXPECT_EQ(g.width(), c.geometry.width());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(button->isDefault());
    }
}

INSTANTIATE_TEST_SUITE_P(Form2, AboutControlTest, testing::ValuesIn(kAboutControls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(About, Window) {
    TForm2 about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(235, 147));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.font().family(), QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                         ? QStringLiteral("MS Sans Serif")
                                         : QStringLiteral("Liberation Sans"));
}

TEST(About, PictureIsOurs87By111) {
    TForm2 about;
    about.show();  // the picture is read when the dialog is first shown
    const QPixmap picture = about.Controls().Image1->pixmap();
    EXPECT_EQ(picture.size(), QSize(87, 111));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_GT(picture.toImage().depth(), 16);
}

TEST(About, ContactAddressLooksLikeALinkAndIsNone) {
    TForm2 about;
    QLabel *address = about.Controls().Label3;
    EXPECT_EQ(address->text(), QLatin1String(ohmtrail::kContactEmail));
    EXPECT_TRUE(address->font().underline());
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(address->textFormat(), Qt::PlainText);
    EXPECT_EQ(address->textInteractionFlags() & Qt::LinksAccessibleByMouse, 0);
    EXPECT_FALSE(about.Controls().Label1->font().underline());
}

// The address's blue is readable on a dark desktop, whether the dialog is
// made on it (as at start-up under a dark theme) or the desktop turns dark
// while it is open; on a light one it is the design's blue again.
TEST(About, TheAddressIsReadableOnADarkPalette) {
    const QPalette light = QApplication::palette();
    const auto address = [](const TForm2 &about) {
        return about.Controls().Label3->palette().color(QPalette::WindowText);
    };
    const auto window = [](const TForm2 &about) {
        return about.palette().color(QPalette::Window);
    };
    QApplication::setPalette(DarkDesktopPalette());
    {
        TForm2 madeDark;
        madeDark.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&madeDark));
        EXPECT_GE(ContrastRatio(address(madeDark), window(madeDark)), 4.5);
        EXPECT_GT(address(madeDark).blue(), address(madeDark).red()) << "still blue";
        // On the screen, too: the address's pixels include that colour.
        const QImage image = madeDark.Controls().Label3->grab().toImage();
        bool seen = false;
        for (int y = 0; y < image.height() && !seen; ++y)
            for (int x = 0; x < image.width() && !seen; ++x)
                seen = image.pixelColor(x, y) == address(madeDark);
        EXPECT_TRUE(seen);
    }
    QApplication::setPalette(light);
    TForm2 turnedDark;
    turnedDark.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&turnedDark));
    EXPECT_EQ(address(turnedDark), QColor(Qt::blue));
    QApplication::setPalette(DarkDesktopPalette());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ContrastRatio(address(turnedDark), window(turnedDark)) >= 4.5; }));
    QApplication::setPalette(light);
    EXPECT_TRUE(QTest::qWaitFor([&] { return address(turnedDark) == QColor(Qt::blue); }));
}

// The About dialog opened from the main window, with a watch on its showings.
class AboutFromMainWindow : public FormTest {
protected:
    AboutFromMainWindow() { form->SetAboutDialog(&about); }

    void WhileOpen(std::function<void()> whileOpen) { watch.WhileOpen(std::move(whileOpen)); }

    // Every opening asked for happened, and each was closed by the test.
    void ExpectShownAndClosed(int showings) {
        EXPECT_EQ(watch.showings, showings) << "About did not open";
        EXPECT_FALSE(watch.stuck) << "About did not close";
        EXPECT_FALSE(about.isVisible());
    }

    TForm2 about{nullptr};
    ModalWatch watch{&about};
};

TEST_F(AboutFromMainWindow, AboutOpensItModallyWithTheFocusOnOk) {
    QSignalSpy exit(ui().Button1, &QPushButton::clicked);
    bool wasModal = false, focusOnOk = false;
    WhileOpen([&] {
        wasModal = QApplication::activeModalWidget() == &about && about.isModal();
        focusOnOk = QApplication::focusWidget() == about.Controls().Button1;
        // The main window takes no input meanwhile: a real click on "Exit",
        // through the window system, is blocked.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          ui().Button1->geometry().center());
        QTest::mouseClick(about.Controls().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(ui().Button2, Qt::LeftButton);
    ExpectShownAndClosed(1);
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(focusOnOk);
    EXPECT_EQ(exit.count(), 0);
}

struct CloseKey {
    const char *name;
    Qt::Key key;
};
void PrintTo(const CloseKey &k, std::ostream *os) { *os << k.name; }

class CloseKeyTest : public AboutFromMainWindow, public testing::WithParamInterface<CloseKey> {};

TEST_P(CloseKeyTest, ClosesIt) {
    WhileOpen([&] { QTest::keyClick(QApplication::focusWidget(), GetParam().key); });
    ui().ComboBox2->setFocus();
    QTest::keyClick(ui().ComboBox2, Qt::Key_Return);  // Enter on a closed list opens it
    ExpectShownAndClosed(1);
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest,
                         testing::Values(CloseKey{"Enter", Qt::Key_Return},
                                         CloseKey{"KeypadEnter", Qt::Key_Enter},
                                         CloseKey{"Space", Qt::Key_Space}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutFromMainWindow, EscDoesNotCloseIt) {
    bool openAfterEsc = false;
    WhileOpen([&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(50);
        openAfterEsc = about.isVisible();
        QTest::mouseClick(about.Controls().Button1, Qt::LeftButton);
    });
    QTest::keyClick(ui().RadioGroup1Item0, Qt::Key_Return);
    ExpectShownAndClosed(1);
    EXPECT_TRUE(openAfterEsc);
}

TEST_F(AboutFromMainWindow, CloseEventClosesIt) {
    WhileOpen([&] { about.close(); });
    QTest::mouseClick(ui().Button2, Qt::LeftButton);
    ExpectShownAndClosed(1);
}

TEST_F(AboutFromMainWindow, LeavesTheBandStateAndReadoutAsTheyWere) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Красный");
    Pick(ui().ComboBox3, "Красный");
    Pick(ui().ComboBox4, "Золотистый");
    const auto state = [&] {
        return std::make_tuple(Digit1, Digit2, Band3Code, Band4Code, Tolerance4Text,
                               Tolerance5Text, ui().Label12->text(), ui().Label13->text(),
                               ui().ComboBox4->currentIndex(), form->CurrentBandCount());
    };
    const auto before = state();
    for (int showing = 0; showing < 2; ++showing) {
        WhileOpen([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QTest::mouseClick(ui().Button2, Qt::LeftButton);
    }
    ExpectShownAndClosed(2);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("2,2 кОм"));
}

TEST_F(AboutFromMainWindow, ReopensWhereItWasLeft) {
    const QPoint first = about.pos();
    WhileOpen([&] {
        about.move(first + QPoint(37, 21));
        about.close();
    });
    QTest::mouseClick(ui().Button2, Qt::LeftButton);
    QPoint second;
    WhileOpen([&] {
        second = about.pos();
        about.close();
    });
    QTest::mouseClick(ui().Button2, Qt::LeftButton);
    ExpectShownAndClosed(2);
    EXPECT_EQ(second, first + QPoint(37, 21));
}

}  // namespace
