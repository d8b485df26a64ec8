// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading check beside the readout: its tooltip and accessible
// description after real picks and switches, copying the reading with Ctrl+C
// or the context menu, and that menu by mouse and by key.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "formfixture.h"

namespace {

const QString kStandard47k =
    QStringLiteral("4,7 кОм ±5%\nот 4,465 до 4,935 кОм\nСтандартный номинал: ряд E6");

class WindowCheckTest : public FormTest {
protected:
    // The check as the user meets it, on both readouts and to a screen reader.
    void ExpectCheck(const QString &text) {
        EXPECT_EQ(ui().Label12->toolTip(), text);
        EXPECT_EQ(ui().Label13->toolTip(), text);
        EXPECT_EQ(ui().Label12->accessibleDescription(), text);
    }

    void Pick47k() {
        Pick(ui().ComboBox1, "Желтый");
        Pick(ui().ComboBox2, "Фиолетовый");
        Pick(ui().ComboBox3, "Красный");
        Pick(ui().ComboBox4, "Золотистый");
    }

    // What Ctrl+C, pressed on `widget`, leaves on the clipboard.
    static QString CopiedFrom(QWidget *widget) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    // The context menu that is up, and its copy entry; closes it.
    static std::pair<QMenu *, QAction *> OpenMenu() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return {};
        QAction *copy = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Копировать номинал")) copy = action;
        return {menu, copy};
    }
};

TEST_F(WindowCheckTest, NoneUntilTheValueBandsArePicked) {
    ExpectCheck(QString());
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox4, "Золотистый");
    ExpectCheck(QString());
    Pick(ui().ComboBox3, "Красный");  // the readout shows "4,0 кОм", but no second digit yet
    ExpectCheck(QString());
    Pick(ui().ComboBox2, "Фиолетовый");
    ExpectCheck(kStandard47k);
}

TEST_F(WindowCheckTest, WithoutAToleranceThereIsNoRange) {
    Pick(ui().ComboBox1, "Красный");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Оранжевый");
    ExpectCheck(QStringLiteral("27 кОм\nЕсли полосы допуска нет: ±20%, от 21,6 до 32,4 кОм\n"
                               "Стандартный номинал: ряд E12"));
}

TEST_F(WindowCheckTest, FollowsEveryPick) {
    Pick47k();
    Pick(ui().ComboBox2, "Красный");  // 4,2 кОм: no series has it
    ExpectCheck(QStringLiteral("4,2 кОм ±5%\nот 3,99 до 4,41 кОм\nНестандартный номинал: его нет "
                               "ни в одном ряду E6–E192. Проверьте цвета полос.\n"
                               "Может быть: 4,3 кОм ±5% — вторая полоса «Оранжевый», а не «Красный»"));
}

TEST_F(WindowCheckTest, HintsAtTheOtherEnd) {
    Pick(ui().ComboBox1, "Коричневый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Коричневый");
    Pick(ui().ComboBox4, "Красный");
    EXPECT_TRUE(ui().Label12->toolTip().contains(
        QStringLiteral("\nС другого конца: 210 МОм ±1% (ряд E96)\n")))
        << ui().Label12->toolTip().toStdString();
    // Then what the bands probably are.
    EXPECT_TRUE(ui().Label12->toolTip().endsWith(
        QStringLiteral("\nМожет быть: 180 Ом ±2% — вторая полоса «Серый», а не «Фиолетовый»")))
        << ui().Label12->toolTip().toStdString();
}

TEST_F(WindowCheckTest, FollowsTheSwitch) {
    Pick47k();
    ClickRadio(1);  // red is a third digit now, gold the multiplier; no tolerance yet
    ExpectCheck(QStringLiteral("47,2 Ом\nНестандартный номинал: его нет ни в одном ряду "
                               "E6–E192. Проверьте цвета полос."));
    Pick(ui().ComboBox3, "Черный");
    Pick(ui().ComboBox5, "Коричневый");
    ExpectCheck(QStringLiteral("47,0 Ом ±1%\nот 46,53 до 47,47 Ом\nСтандартный номинал: ряд E6"));
    ClickRadio(0);
    // Black is a multiplier again: 47 Ом, with the four-band tolerance gold.
    ExpectCheck(QStringLiteral("47 Ом ±5%\nот 44,65 до 49,35 Ом\nСтандартный номинал: ряд E6"));
}

TEST_F(WindowCheckTest, GoesWhenASwitchBlanksAValueBand) {
    Pick(ui().ComboBox1, "Желтый");
    Pick(ui().ComboBox2, "Фиолетовый");
    Pick(ui().ComboBox3, "Серебристый");
    EXPECT_FALSE(ui().Label12->toolTip().isEmpty());
    ClickRadio(1);  // silver is no digit: the third list shows nothing
    ExpectCheck(QString());
    EXPECT_EQ(form->ReadingLine(), QString());
}

TEST_F(WindowCheckTest, CtrlCCopiesTheReadingWhereverTheFocusIs) {
    for (QWidget *w : {static_cast<QWidget *>(ui().ComboBox2),
                       static_cast<QWidget *>(ui().RadioGroup1Item0),
                       static_cast<QWidget *>(ui().Button2)})
        EXPECT_EQ(CopiedFrom(w), QStringLiteral("before")) << "nothing to copy yet";
    Pick47k();
    for (QWidget *w : {static_cast<QWidget *>(ui().ComboBox2),
                       static_cast<QWidget *>(ui().RadioGroup1Item0),
                       static_cast<QWidget *>(ui().Button2)})
        EXPECT_EQ(CopiedFrom(w), QStringLiteral("4,7 кОм ±5%")) << w->objectName().toStdString();
}

TEST_F(WindowCheckTest, TheContextMenuByMouseCopies) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(60, 260));
    auto [menu, copy] = OpenMenu();
    ASSERT_NE(menu, nullptr) << "no context menu";
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled()) << "nothing to copy yet";
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_TRUE(copy->isShortcutVisibleInContextMenu());
    menu->close();

    Pick47k();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Over a list, too: the right click reaches the window through it.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                      ui().ComboBox1->geometry().center());
    std::tie(menu, copy) = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(copy && copy->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4,7 кОм ±5%"));
    EXPECT_FALSE(menu->isVisible());
}

struct MenuKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // On X11 the Menu key also comes as a keyboard context-menu event, sent
    // to the focused control after the key press.
    bool alsoContextMenuEvent;
};
void PrintTo(const MenuKey &k, std::ostream *os) { *os << k.name; }

class MenuKeyTest : public WindowCheckTest, public testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeyTest, OpensTheMenuOnceUnderTheFocusedControl) {
    Pick47k();
    // The menu, made at its first opening; then every popup() of it counted
    // (a second popup() of an open menu would only move it).
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(60, 260), form->mapToGlobal(QPoint(60, 260)));
    QApplication::sendEvent(form.get(), &click);
    auto *menu = form->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    menu->close();
    int popups = 0;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] { ++popups; });
    for (QWidget *w : {static_cast<QWidget *>(ui().ComboBox3),
                       static_cast<QWidget *>(ui().RadioGroup1Item0),
                       static_cast<QWidget *>(ui().Button1)}) {
        w->setFocus();
        popups = 0;
        QTest::keyClick(w, GetParam().key, GetParam().modifiers);
        if (GetParam().alsoContextMenuEvent) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), w->mapToGlobal(QPoint()));
            QApplication::sendEvent(w, &event);
        }
        auto [open, copy] = OpenMenu();
        ASSERT_EQ(open, menu) << w->objectName().toStdString();
        EXPECT_TRUE(copy && copy->isEnabled());
        EXPECT_EQ(popups, 1) << w->objectName().toStdString();
        // A corner at the control's middle (the menu turns where the screen
        // ends).
        const QPoint middle = w->mapToGlobal(w->rect().center());
        EXPECT_TRUE(menu->geometry().adjusted(-1, -1, 1, 1).contains(middle))
            << w->objectName().toStdString();
        menu->close();
    }
}

// One menu for the window's life, however often it opens (a long session
// would otherwise collect them).
TEST_F(WindowCheckTest, TheContextMenuIsMadeOnce) {
    QMenu *first = nullptr;
    for (int i = 0; i < 3; ++i) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(60, 260),
                                form->mapToGlobal(QPoint(60, 260)));
        QApplication::sendEvent(form.get(), &click);
        auto [menu, copy] = OpenMenu();
        ASSERT_NE(menu, nullptr);
        if (!first) first = menu;
        EXPECT_EQ(menu, first);
        menu->close();
        EXPECT_EQ(form->findChildren<QMenu *>().size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
                         testing::Values(MenuKey{"Menu", Qt::Key_Menu, {}, true},
                                         MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
