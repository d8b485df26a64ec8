// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as created: every control's place, caption and visibility
// in the four-band presentation, the stacking, the frame, the keyboard.
#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

#include "formfixture.h"
#include "ohmtrail_config.h"
#include "shapewidget.h"

namespace {

// One row of the expected layout. Geometry is in the form's coordinates, and the name is the
// object name the widget is looked up by.
struct ControlCase {
    const char *name;
    QRect geometry;    // labels: the width is that of the design caption
    const char *text;  // caption, or nullptr where the control has none
    bool visible;      // after creation
};

// GoogleTest finds this overload by argument type and prints the control's name for a failed case
// instead of the bytes of the struct.
void PrintTo(const ControlCase &c, std::ostream *os) { *os << c.name; }

// The line break is part of the text. It makes the label two lines of 13 pixels high, 26 in all,
// with word wrap off.
const char *const kTolerance2 = "Допускаемое\nотклонение";

// Rows share edges on purpose of the drawing: Shape7 spans x 16 to 80 and Shape8 starts at 188,
// which are the outline columns of Shape1 (80 + 109 - 1 = 188). Moving one means moving the
// others.
const ControlCase kControls[] = {
    {"Shape1", {80, 152, 109, 53}, nullptr, true},
    {"Shape2", {88, 152, 13, 53}, nullptr, true},
    {"Shape3", {104, 152, 9, 53}, nullptr, true},
    {"Shape4", {116, 152, 9, 53}, nullptr, true},
    {"Shape5", {128, 152, 9, 53}, nullptr, true},
    {"Shape6", {140, 152, 9, 53}, nullptr, false},
    {"Shape7", {16, 176, 65, 5}, nullptr, true},
    {"Shape8", {188, 176, 65, 5}, nullptr, true},
    {"Label1", {88, 252, 73, 13}, "Первая цифра", true},
    {"Label2", {104, 236, 71, 13}, "Вторая цифра", true},
    {"Label3", {128, 104, 132, 13}, "Допускаемое отклонение", true},
    {"Label4", {140, 120, 132, 13}, "Допускаемое отклонение", false},
    {"Label5", {116, 220, 58, 13}, "Множитель", true},
    {"Shape9", {108, 204, 1, 29}, nullptr, true},
    {"Shape10", {93, 204, 1, 45}, nullptr, true},
    {"Shape11", {144, 136, 1, 17}, nullptr, false},
    {"Shape12", {132, 120, 1, 33}, nullptr, true},
    {"Shape13", {121, 204, 1, 13}, nullptr, true},
    {"Label6", {300, 24, 73, 13}, "Первая цифра", true},
    {"Label7", {300, 52, 71, 13}, "Вторая цифра", true},
    {"Label8", {300, 80, 58, 13}, "Множитель", true},
    {"Label9", {300, 108, 58, 13}, "Множитель", true},
    {"Label10", {300, 128, 70, 26}, kTolerance2, false},
    {"Label11", {300, 100, 70, 26}, kTolerance2, true},
    {"Label12", {272, 168, 47, 36}, "Ом", true},
    {"Label13", {272, 208, 9, 36}, "", true},
    {"RadioGroup1", {28, 20, 173, 65}, " Количество цветных полос ", true},
    {"ComboBox1", {384, 20, 129, 21}, nullptr, true},
    {"ComboBox2", {384, 48, 129, 21}, nullptr, true},
    {"ComboBox3", {384, 76, 129, 21}, nullptr, true},
    {"ComboBox4", {384, 104, 129, 21}, nullptr, true},
    {"ComboBox5", {384, 132, 129, 21}, nullptr, false},
    {"Button1", {452, 252, 75, 25}, "Exit", true},
    {"StatusBar1", {0, 282, 536, 19}, nullptr, true},
    {"Button2", {368, 252, 75, 25}, "About", true},
};

// The substitute font sets captions within a few pixels of the design font.
constexpr int kCaptionWidthSlack = 3;

// Joins the form fixture with the table, so each row runs as a test of its own on a newly built
// form.
class ControlTest : public FormTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlTest, PlaceCaptionAndVisibility) {
    const ControlCase &c = GetParam();
    // The lookup goes by object name through the whole widget tree; the parent check below then
    // demands a direct child, without which the geometry would be in other coordinates.
    auto *widget = form->findChild<QWidget *>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), form.get());
    EXPECT_EQ(widget->isVisible(), c.visible);
    const QRect g = widget->geometry();
    // A label's width follows its text and font, so it gets a tolerance, while its position and
    // height must match exactly. Other controls must match the whole rectangle.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(g.topLeft(), c.geometry.topLeft());
        EXPECT_EQ(g.height(), c.geometry.height());
        EXPECT_NEAR(g.width(), c.geometry.width(), kCaptionWidthSlack);
        // Opacity is more than looks: Label11 can hide Label9 only if it paints its own
        // background.
        EXPECT_TRUE(label->autoFillBackground()) << "labels are opaque";
        EXPECT_FALSE(label->wordWrap());
    } else {
        EXPECT_EQ(g, c.geometry);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        }
        if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            EXPECT_EQ(group->title(), QString::fromUtf8(c.text));
        }
    }
}

// The control names serve as test names, which works because they are unique and contain only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Form1, ControlTest, testing::ValuesIn(kControls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormTest, Window) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Цветовая маркировка резисторов"));
    // Size, minimum and maximum are all equal, which is what makes the window impossible to
    // resize. The missing maximize button and size grip agree with that.
    EXPECT_EQ(form->size(), QSize(536, 301));
    EXPECT_EQ(form->minimumSize(), QSize(536, 301));
    EXPECT_EQ(form->maximumSize(), QSize(536, 301));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(ui().StatusBar1->isSizeGripEnabled());
    EXPECT_EQ(form->backgroundRole(), QPalette::Window);
}

// The family a layout's design font is shown in here.
QString Shown(const char *design) {
    // The design family is used where it is installed, otherwise the substitute, so the font
    // checks hold on machines with either.
    return QFontDatabase::hasFamily(QLatin1String(design)) ? QLatin1String(design)
                                                           : QStringLiteral("Liberation Sans");
}

TEST_F(FormTest, Fonts) {
    const QFont window = ui().Label1->font();
    EXPECT_EQ(window.family(), Shown("MS Sans Serif"));
    EXPECT_EQ(window.pointSize(), 8);
    // QFontInfo reports the font really in use. Eight points at 96 dots per inch are 8 × 96 / 72 =
    // 10.67 pixels, rounded to 11.
    EXPECT_EQ(QFontInfo(window).pixelSize(), 11);
    for (QLabel *readout : {static_cast<QLabel *>(ui().Label12), static_cast<QLabel *>(ui().Label13)}) {
        EXPECT_EQ(readout->font().family(), Shown("Arial"));
        EXPECT_EQ(QFontInfo(readout->font()).pixelSize(), 32);
        EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    // The substitute keeps the design's size: a 47-pixel "Ом", 36 pixels high.
    EXPECT_EQ(QFontMetrics(ui().Label12->font()).height(), 36);
    EXPECT_NEAR(ui().Label12->width(), 47, 1);
    // The status bar keeps the application's own font for its class and does not take over the
    // form's.
    EXPECT_EQ(ui().StatusBar1->font(), QApplication::font(ui().StatusBar1));
    // No widget asks the font database for a design family it lacks.
    for (const QWidget *widget : form->findChildren<QWidget *>())
        for (const char *design : {"MS Sans Serif", "Arial"})
            if (!QFontDatabase::hasFamily(QLatin1String(design))) {
                // Asking for a missing family leaves the choice of substitute to the font system,
                // and with it the text widths this layout depends on.
                EXPECT_NE(widget->font().family(), QLatin1String(design))
                    << widget->objectName().toStdString();
            }
}

TEST_F(FormTest, ListsStartBlankWithTheirFourBandEntries) {
    // The order counts, not just the set: the window derives codes from list positions. Here brown
    // at index 0 stands for digit 1.
    const QStringList firstDigit = {"Коричневый", "Красный", "Оранжевый", "Желтый", "Зеленый",
                                    "Голубой", "Фиолетовый", "Серый", "Белый"};
    const QStringList tolerance = {"Серебристый", "Золотистый", "Коричневый", "Красный",
                                   "Зеленый", "Голубой", "Фиолетовый", "Серый"};
    // Three entries before the nine digits make twelve, the longest list, and that equals the
    // maxVisibleItems checked below, so it opens without scrolling.
    const QStringList multiplier = QStringList{"Серебристый", "Золотистый", "Черный"} +
                                   firstDigit;
    EXPECT_EQ(Entries(ui().ComboBox1), firstDigit);
    // With black put first, the index in this list equals the digit, 0 to 9.
    EXPECT_EQ(Entries(ui().ComboBox2), QStringList{"Черный"} + firstDigit);
    EXPECT_EQ(Entries(ui().ComboBox3), multiplier);
    EXPECT_EQ(Entries(ui().ComboBox4), tolerance);
    EXPECT_EQ(Entries(ui().ComboBox5), tolerance);
    for (QComboBox *list : {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4,
                            ui().ComboBox5}) {
        // Qt selects the first entry when items are added to an empty list, so a blank start has
        // to be set explicitly.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), QString());
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->maxVisibleItems(), 12);
    }
}

TEST_F(FormTest, BandCountChoice) {
    EXPECT_EQ(ui().RadioGroup1Item0->text(), QStringLiteral("Четыре"));
    EXPECT_EQ(ui().RadioGroup1Item1->text(), QStringLiteral("Пять"));
    EXPECT_TRUE(ui().RadioGroup1Item0->isChecked());
    // The group's id is compared as well as the button, since a button can be checked and still
    // carry another id.
    EXPECT_EQ(ui().RadioGroup1Items->checkedId(), 0);
    EXPECT_TRUE(ui().RadioGroup1Items->exclusive());
    // Stacked in one column.
    EXPECT_EQ(ui().RadioGroup1Item0->x(), ui().RadioGroup1Item1->x());
    // Strictly less: the first button must end above the row where the second begins, so the two
    // do not overlap.
    EXPECT_LT(ui().RadioGroup1Item0->geometry().bottom(), ui().RadioGroup1Item1->y());
    EXPECT_EQ(form->CurrentBandCount(), colorcode::BandCount::Four);
}

// The build's title, which the status bar, About and the desktop show, is
// the program's own.
TEST(BuildSettings, Title) { EXPECT_STREQ(ohmtrail::kTitle, "-= Ohmtrail =-"); }

TEST_F(FormTest, StatusBarPanels) {
    const auto panels = ui().StatusBar1->findChildren<QLabel *>();
    // Must be fatal, because the lines below index both panels. They come in creation order, left
    // panel first.
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->text(), QLatin1String(ohmtrail::kTitle));
    EXPECT_EQ(panels[0]->width(), 200);
    EXPECT_EQ(panels[1]->text(), QStringLiteral("Author: Velmorin - ") +
                                     QLatin1String(ohmtrail::kContactEmail));
    for (QLabel *panel : panels) {
        EXPECT_EQ(panel->alignment(), Qt::AlignCenter);
    }
    // The last panel reaches the right edge.
    EXPECT_GE(panels[1]->geometry().right(), ui().StatusBar1->width() - 8);
}

TEST_F(FormTest, ReadoutStartsAsTheBareUnit) {
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("Ом"));
    EXPECT_EQ(ui().Label13->text(), QString());
}

// Siblings stack in creation order; the windowed controls come last.
TEST_F(FormTest, StackingOrder) {
    const QObjectList &children = form->children();
    // The index among the form's children stands for depth: a sibling with a higher index is
    // painted over one with a lower.
    auto place = [&](const QWidget *w) { return children.indexOf(w); };
    EXPECT_LT(place(ui().Shape1), place(ui().Shape2));
    EXPECT_LT(place(ui().Shape6), place(ui().Shape7));
    // This pair is needed by the four-band presentation, where Label11 has to cover Label9.
    EXPECT_LT(place(ui().Label9), place(ui().Label11));
    EXPECT_LT(place(ui().Label13), place(ui().RadioGroup1));
    for (const QWidget *windowed : {static_cast<QWidget *>(ui().RadioGroup1),
                                    static_cast<QWidget *>(ui().ComboBox1),
                                    static_cast<QWidget *>(ui().Button2),
                                    static_cast<QWidget *>(ui().StatusBar1)}) {
        EXPECT_GT(place(windowed), place(ui().Label13));
    }
}

QImage Grab(QWidget *w) { return w->grab().toImage(); }

TEST_F(FormTest, Label11HidesLabel9Completely) {
    EXPECT_TRUE(ui().Label9->isVisible());
    // Label9 spans x 300 to 357 and y 108 to 120; Label11 spans 300 to 369 and 100 to 125.
    // Containment alone is not enough, so the pictures are compared too.
    EXPECT_TRUE(ui().Label11->geometry().contains(ui().Label9->geometry()));
    const QImage withLabel9 = Grab(form.get());
    ui().Label9->hide();
    // Equal pictures with and without Label9 mean that not one of its pixels showed through.
    EXPECT_EQ(Grab(form.get()), withLabel9);
    // And it is Label11 that hides it.
    ui().Label9->show();
    ui().Label11->hide();
    EXPECT_NE(Grab(form.get()), withLabel9);
}

QColor Pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(FormTest, DrawingPixels) {
    // The form is rendered once, and the coordinates below are the form's own, the same as in the
    // layout table.
    const QImage shot = Grab(form.get());
    const QColor black(Qt::black), white(Qt::white);
    // Body outline, a white band strip with black edges inside the white body.
    EXPECT_EQ(Pixel(shot, 80, 160), black);
    // The outline's last column and row are x + width - 1 = 188 and y + height - 1 = 204, not 189
    // and 205.
    EXPECT_EQ(Pixel(shot, 188, 160), black);
    EXPECT_EQ(Pixel(shot, 150, 152), black);
    EXPECT_EQ(Pixel(shot, 150, 204), black);
    EXPECT_EQ(Pixel(shot, 150, 170), white);
    // Shape2 is 13 pixels wide from x 88, so its edges are columns 88 and 100, and 94 is the
    // middle.
    EXPECT_EQ(Pixel(shot, 88, 170), black);
    EXPECT_EQ(Pixel(shot, 94, 170), white);
    EXPECT_EQ(Pixel(shot, 100, 170), black);
    // Each lead ends on the body's outline column: one unbroken black line.
    for (int y = 152; y < 205; ++y) {
        EXPECT_EQ(Pixel(shot, 80, y), black) << y;
        EXPECT_EQ(Pixel(shot, 188, y), black) << y;
    }
    // A lead is five rows high, 176 to 180: black at its edge, white in the middle row 178 up to
    // column 79, and then the body's outline.
    EXPECT_EQ(Pixel(shot, 16, 176), black);
    EXPECT_EQ(Pixel(shot, 40, 178), white);
    EXPECT_EQ(Pixel(shot, 79, 178), white);
    EXPECT_EQ(Pixel(shot, 80, 178), black);
    EXPECT_EQ(Pixel(shot, 188, 178), black);
    EXPECT_EQ(Pixel(shot, 252, 178), black);
    // Leader lines are single black columns.
    for (const QPoint p : {QPoint(108, 215), QPoint(93, 230), QPoint(132, 130), QPoint(121, 210)}) {
        // Black at the column and not black one pixel to the right shows that the line is drawn
        // and is a single pixel wide.
        EXPECT_EQ(Pixel(shot, p.x(), p.y()), black) << p.x() << "," << p.y();
        EXPECT_NE(Pixel(shot, p.x() + 1, p.y()), black) << p.x() + 1 << "," << p.y();
    }
    // The hidden fifth band's leader line is not drawn.
    EXPECT_NE(Pixel(shot, 144, 140), black);
}

TEST_F(FormTest, ShapeFillTakesBgrValues) {
    ShapeWidget shape;
    shape.resize(9, 53);
    // The lowest byte is red, as in the TColor values of the colour table. A widget reading RGB
    // would swap red and blue and show EA in the wrong channel.
    shape.setFillColor(0x00F0EA);  // gold: red EA, green F0, blue 00
    const QImage image = shape.grab().toImage();
    EXPECT_EQ(image.pixelColor(4, 20), QColor(0xEA, 0xF0, 0x00));
    // The outline lies inside the widget: column 0, row 0 and, for a size of 9 by 53, the corner
    // at 8, 52.
    EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(4, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(8, 52), QColor(Qt::black));
}

// Keyboard.

QWidget *Focus() { return QApplication::focusWidget(); }

TEST_F(FormTest, FocusStartsOnTheSelectedChoice) { EXPECT_EQ(Focus(), ui().RadioGroup1Item0); }

TEST_F(FormTest, TabCyclesThroughTheVisibleControls) {
    // The radio group is a single stop, the hidden ComboBox5 is skipped, and Button2 comes before
    // Button1. The first entry is repeated to check the wrap.
    const QList<QWidget *> order = {ui().RadioGroup1Item0, ui().ComboBox1, ui().ComboBox2,
                                    ui().ComboBox3,       ui().ComboBox4, ui().Button2,
                                    ui().Button1,         ui().RadioGroup1Item0};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        // Focus() may be null, so the message tests it before asking for the name.
        EXPECT_EQ(Focus(), order[i]) << "after Tab " << i << ": "
                                     << (Focus() ? Focus()->objectName().toStdString() : "none");
    }
    // Focus now rests on the last entry, which is the same widget as the first. The way back
    // therefore starts one before it, at index 6, and ends at 0.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(Focus(), Qt::Key_Backtab);
        EXPECT_EQ(Focus(), order[i]) << "after Shift+Tab to " << i;
    }
}

TEST_F(FormTest, EnterOnAChoiceOrAClosedListPressesAbout) {
    // Neither key target handles Enter itself, so the key must travel up to the dialog, which
    // clicks its default button.
    QSignalSpy about(ui().Button2, &QPushButton::clicked);
    QSignalSpy exit(ui().Button1, &QPushButton::clicked);
    QTest::keyClick(ui().RadioGroup1Item0, Qt::Key_Return);
    EXPECT_EQ(about.count(), 1);
    ui().ComboBox3->setFocus();
    // Return and the keypad's Enter are different key codes, and both have to work. The count runs
    // on, so 2 means one more click.
    QTest::keyClick(ui().ComboBox3, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(about.count(), 2);
    EXPECT_EQ(exit.count(), 0);
    EXPECT_TRUE(ui().Button2->isDefault());
}

TEST_F(FormTest, EnterOnAFocusedButtonPressesThatButton) {
    QSignalSpy about(ui().Button2, &QPushButton::clicked);
    QSignalSpy exit(ui().Button1, &QPushButton::clicked);
    ui().Button1->setFocus();
    // The default mark moves with focus between the buttons; that is why Enter presses Button1
    // here and not Button2.
    EXPECT_TRUE(ui().Button1->isDefault()) << "a focused button bears the default look";
    QTest::keyClick(ui().Button1, Qt::Key_Return);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(about.count(), 0);
}

TEST_F(FormTest, EscDoesNothing) {
    // A dialog's Esc would reject it: hidden, and `finished` sent.
    QSignalSpy finished(form.get(), &QDialog::finished);
    // A radio button, a closed list and a push button are tried in turn, as each passes an unused
    // key on by its own route.
    for (QWidget *w : {static_cast<QWidget *>(ui().RadioGroup1Item0),
                       static_cast<QWidget *>(ui().ComboBox1),
                       static_cast<QWidget *>(ui().Button1)}) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
    }
    // Checked as well as visibility, because a dialog that was rejected and shown again would
    // still be visible.
    EXPECT_EQ(finished.count(), 0);
}

// Exit status, through the real event loop.

class CloseCounter : public QObject {
public:
    int closes = 0;
    // Returning false lets the event go on to the window, so counting changes nothing in how a
    // close is handled.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
};

TEST_F(FormTest, ExitEndsTheLoopWithStatus1AndNoCloseEvent) {
    CloseCounter counter;
    form->installEventFilter(&counter);
    // The zero timer fires only once exec() is running. A click made before that would ask a loop
    // to exit that has not started, and exec() would then wait for ever.
    QTimer::singleShot(0, ui().Button1, [this] {
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::exec(), 1);
    // Status 1 alone does not tell how the loop ended. A count of zero shows that the button
    // leaves the loop directly, without closing the window.
    EXPECT_EQ(counter.closes, 0);
}

TEST_F(FormTest, ClosingTheWindowEndsTheLoopWithStatus0) {
    // Closing the last visible window makes Qt quit with status 0, which tells this way out from
    // the Exit button's 1.
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, TabToExitThenEnterEndsWithStatus1) {
    QTimer::singleShot(0, form.get(), [this] {
        // Six Tabs from the checked choice pass the four visible lists and Button2 and stop on
        // Button1. Another visible control in the tab order would make Enter press something else
        // and leave the loop running.
        for (int i = 0; i < 6; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
        QTest::keyClick(Focus(), Qt::Key_Return);
    });
    EXPECT_EQ(QApplication::exec(), 1);
}

}  // namespace
