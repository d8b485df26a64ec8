// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// "Список номиналов" over the real main window: opened by its chords and the
// menu, a BOM pasted and shown row by row (values, causes, counting), the
// three orders, a row's bands put in the main window by Enter and by a
// double click, the table copied as TSV and saved as CSV and read back; the
// same reader as the value dialog's; a large paste.
#include "tform5.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "formfixture.h"
#include "partslist.h"
#include "partslistmodel.h"
#include "tform3.h"
#include "ui_tform3.h"
#include "ui_tform5.h"
#include "valueentry.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;
using partslist::Column;

constexpr const char *kBom =
    "Designator\tValue\n"
    "R1, R7  10k\n"
    "4k7\n"
    "\n"
    "R12\t10 кОм\n"
    "R2 4,7k 5%\n"
    "R3 12345\n"
    "1M\n"
    "R5,R6 220R 1%\n";

class PartsListTest : public FormTest {
protected:
    PartsListTest() {
        // As the program wires it (app/main.cpp).
        form->SetPartsList([this](BandCount shown) {
            Form5For(form.get()).Open(shown, [this](const colorcode::Reading &bands) {
                form->ApplyBands(bands);
            });
        });
    }

    // Opens the window by Ctrl+Shift+V on the main window.
    TForm5 &Open() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(Form5, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form5));
        return *Form5;
    }
    const Ui::TForm5 &lui() const { return Form5->Controls(); }
    QAbstractItemModel *Table() const { return lui().Grid1->model(); }

    // Pasted into the field as a user pastes, and read once the field is still.
    void Paste(const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        lui().Edit1->setFocus();
        QTest::keyClick(lui().Edit1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(lui().Edit1->toPlainText(), text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->rowCount() > 0; }));
    }

    QString Cell(int row, Column column) const {
        return Table()->index(row, static_cast<int>(column)).data().toString();
    }
    QStringList ColumnTexts(Column column) const {
        QStringList texts;
        for (int row = 0; row < Table()->rowCount(); ++row) texts << Cell(row, column);
        return texts;
    }
    // The order chosen as a user chooses it: the list opened, the entry clicked.
    void ChooseOrder(const char *entry) { Pick(lui().ComboBox1, entry); }

    QStringList MainLists() const {
        QStringList shown;
        for (QComboBox *list :
             {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4, ui().ComboBox5})
            if (list->isVisible()) shown << list->currentText();
        return shown;
    }
};

TEST_F(PartsListTest, OpensByItsChordsAndTheMenuResizable) {
    TForm5 &list = Open();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Список номиналов"));
    EXPECT_NE(list.minimumSize(), list.maximumSize()) << "resizable";
    EXPECT_TRUE(list.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(lui().Edit1->hasFocus());
    list.close();
    ASSERT_FALSE(list.isVisible());
    // Ctrl+Shift+М on a Cyrillic layout. (keyClick takes ASCII only.)
    QApplication::setActiveWindow(form.get());
    QTest::sendKeyEvent(QTest::Click, ui().ComboBox1, Qt::Key(0x041C), QStringLiteral("М"),
                        Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }));
    list.close();
    QApplication::setActiveWindow(form.get());
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(60, 260));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Список номиналов…")) entry = action;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }));
}

// A row a value, counted with the lines' designators; a row a line not read,
// with the value dialog's cause where its bands would be.
TEST_F(PartsListTest, APastedBomRowByRow) {
    Open();
    Paste(QString::fromUtf8(kBom));
    EXPECT_EQ(ColumnTexts(Column::Line),
              (QStringList{"Designator\tValue", "R1, R7  10k", "4k7", "R2 4,7k 5%", "R3 12345",
                           "1M", "R5,R6 220R 1%"}));
    EXPECT_EQ(ColumnTexts(Column::Value),
              (QStringList{"", "10 кОм", "4,7 кОм", "4,7 кОм", "", "1,0 МОм", "220 Ом"}));
    EXPECT_EQ(ColumnTexts(Column::Tolerance), (QStringList{"", "", "", "±5%", "", "", "±1%"}));
    EXPECT_EQ(ColumnTexts(Column::Series), (QStringList{"", "E6", "E6", "E6", "", "E6", "E6"}));
    EXPECT_EQ(ColumnTexts(Column::Parts),
              (QStringList{"", "R1, R7, R12 — 3 шт.", "1 шт.", "R2 — 1 шт.", "", "1 шт.",
                           "R5, R6 — 2 шт."}));
    EXPECT_EQ(Cell(1, Column::Bands), QStringLiteral("Коричневый Черный Оранжевый"));
    EXPECT_EQ(Cell(6, Column::Bands), QStringLiteral("Красный Красный Коричневый Коричневый"));
    // The causes, word for word as the value dialog gives them.
    const auto cause = [](const char *text) {
        return Utf8(std::get<colorcode::Refusal>(
                        colorcode::ReadEntry(text, BandCount::Four, colorcode::Marking::Value))
                        .reason);
    };
    EXPECT_EQ(Cell(0, Column::Bands), cause("Designator\tValue"));
    EXPECT_EQ(Cell(4, Column::Bands), cause("12345"));
    EXPECT_EQ(Cell(4, Column::Cause), cause("12345"));
    EXPECT_TRUE(Cell(1, Column::Cause).isEmpty());
    EXPECT_EQ(lui().Label3->text(),
              QStringLiteral("Номиналов: 5, деталей: 8, не прочитано строк: 2"));
    // The bands are drawn as swatches: the row's cell shows the colours.
    QTableView *view = lui().Grid1;
    const QRect cell = view->visualRect(Table()->index(1, static_cast<int>(Column::Bands)));
    const QImage image = view->viewport()->grab(cell).toImage();
    bool brown = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            brown = brown || image.pixelColor(x, y) ==
                                 DrawingColour(colorcode::Describe(Colour::Brown).drawing);
    EXPECT_TRUE(brown) << "no brown swatch in the first value's bands";
}

TEST_F(PartsListTest, TheThreeOrders) {
    Open();
    Paste(QStringLiteral("47k\njunk\n1M\n220R 1%\n220R 5%\n8k2\n1k\n"));
    const QStringList written{"47k", "junk", "1M", "220R 1%", "220R 5%", "8k2", "1k"};
    EXPECT_EQ(ColumnTexts(Column::Line), written);
    ChooseOrder("по номиналу");
    EXPECT_EQ(ColumnTexts(Column::Line),
              (QStringList{"220R 1%", "220R 5%", "1k", "8k2", "47k", "1M", "junk"}));
    ChooseOrder("по цвету первой полосы");
    EXPECT_EQ(ColumnTexts(Column::Line),
              (QStringList{"1k", "1M", "220R 5%", "220R 1%", "47k", "8k2", "junk"}));
    // The order stays as the text is read again.
    QTest::keyClicks(lui().Edit1, "2k2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->rowCount() == 8; }));
    EXPECT_EQ(ColumnTexts(Column::Line),
              (QStringList{"1k", "1M", "220R 5%", "220R 1%", "2k2", "47k", "8k2", "junk"}));
    ChooseOrder("как записано");
    EXPECT_EQ(ColumnTexts(Column::Line), written + QStringList{"2k2"});
}

// Enter on a chosen row, or a double click, puts its bands in the main
// window; a line not read changes nothing.
TEST_F(PartsListTest, ARowsBandsInTheMainWindow) {
    Open();
    Paste(QString::fromUtf8(kBom));
    QTableView *view = lui().Grid1;
    const auto rowPoint = [&](int row) {
        return view->visualRect(Table()->index(row, static_cast<int>(Column::Value))).center();
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(3));  // R2 4,7k 5%
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм ±5%"));
    EXPECT_EQ(MainLists(), (QStringList{"Желтый", "Фиолетовый", "Красный", "Золотистый"}));
    // A double click; no tolerance read, none shown.
    // (Qt's test double click is only its second press: the first click too.)
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(1));  // 10k
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм ±5%"))
        << "a click alone applies nothing";
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowPoint(1));
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("10 кОм"));
    EXPECT_EQ(MainLists(), (QStringList{"Коричневый", "Черный", "Оранжевый", ""}));
    // Down to the next row and the keypad's Enter.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(4));  // R3 12345
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(form->ReadingLine(), QStringLiteral("4,7 кОм"));
    EXPECT_TRUE(Form5->isVisible()) << "Enter keeps the list open";
}

// The whole table as tab-separated text, by Ctrl+C and Ctrl+С in the table,
// in the order shown; in the field, Ctrl+C copies the selected text.
TEST_F(PartsListTest, CtrlCCopiesTheTableAsTabSeparatedText) {
    Open();
    Paste(QString::fromUtf8(kBom));
    ChooseOrder("по номиналу");
    QTableView *view = lui().Grid1;
    view->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + Table()->rowCount() + 1) << "a line a row, each ended";
    EXPECT_EQ(lines[0],
              QStringLiteral("Строка\tНоминал\tДопуск\tПолосы\tРяд\tКоличество\tПричина"));
    EXPECT_EQ(lines[1], QStringLiteral("R5,R6 220R 1%\t220 Ом\t±1%\tКрасный Красный Коричневый "
                                       "Коричневый\tE6\tR5, R6 — 2 шт.\t"));
    EXPECT_EQ(lines[2], QStringLiteral("R2 4,7k 5%\t4,7 кОм\t±5%\tЖелтый Фиолетовый Красный "
                                       "Золотистый\tE6\tR2 — 1 шт.\t"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Designator Value\t\t\t\t\t\tНе удаётся")))
        << lines[6].toStdString();
    EXPECT_EQ(lines.last(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::sendKeyEvent(QTest::Click, view, Qt::Key(0x0421), QStringLiteral("с"),
                        Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    // The field's own copy.
    lui().Edit1->setFocus();
    lui().Edit1->selectAll();
    QTest::keyClick(lui().Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(kBom));
}

// "Сохранить CSV…": Qt's file dialog in Russian, the file named there
// written; read back, its cells are the table's.
TEST_F(PartsListTest, SavedAsCsvAndReadBack) {
    Open();
    Paste(QString::fromUtf8(kBom));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bag"));
    bool russian = false, shown = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr;
        }));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        shown = true;
        russian = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                  dialog->labelText(QFileDialog::Accept) == QStringLiteral("Сохранить") &&
                  dialog->labelText(QFileDialog::FileName) == QStringLiteral("Имя файла:");
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(lui().Button1, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(russian);
    QFile file(path + QStringLiteral(".csv"));  // the suffix added
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Read back: CRLF lines; a quoted cell may hold commas and quotes.
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool quoted = false;
    const QString text = QString::fromUtf8(bytes.mid(3));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < text.size() &&
            text[i + 1] == QLatin1Char('"')) {
            cell += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
        } else if (!quoted && c == QLatin1Char('\r')) {
            ASSERT_EQ(text.mid(i, 2), QStringLiteral("\r\n"));
            cells << cell;
            cell.clear();
            lines << cells;
            cells.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    ASSERT_TRUE(cells.isEmpty() && cell.isEmpty()) << "the last line ends";
    ASSERT_EQ(lines.size(), 1 + Table()->rowCount());
    for (int row = 0; row < Table()->rowCount(); ++row) {
        ASSERT_EQ(lines[row + 1].size(), static_cast<qsizetype>(partslist::kColumns.size()));
        // (A line not read shows its cause in the bands' place; the file
        // has it in its own column alone.)
        const bool read = Form5->Rows().RowAt(row).bands.has_value();
        for (const Column column : partslist::kColumns)
            EXPECT_EQ(lines[row + 1][static_cast<int>(column)],
                      column == Column::Bands && !read ? QString() : Cell(row, column))
                << row << ' ' << static_cast<int>(column);
    }
    EXPECT_EQ(lines[0].join(QLatin1Char('|')),
              QStringLiteral("Строка|Номинал|Допуск|Полосы|Ряд|Количество|Причина"));
    EXPECT_EQ(lines[2][0], QStringLiteral("R1, R7  10k"));
}

// One reader: each line accepted by the value dialog is read by the list
// with the same bands, and each refused is refused with the same words;
// for a window of four bands and of five; colour words too.
TEST_F(PartsListTest, TheSameReaderAsTheValueDialog) {
    const QStringList lines{
        "4k7",    "4,7 кОм ±5%", "1R23",  "100K 1% 0.25W", "2.2k",  "12345", "0.25X", "4K7J",
        "R47",    "1 мкОм",      "47 мОм", "10 нФ",        "1,000", "±20%",  "10G",
        "brown-black-red-gold", "Коричневый Черный Красный Золотистый", "gold-black-red"};
    for (const int five : {0, 1}) {
        if (five) ClickRadio(1);
        const BandCount shown = five ? BandCount::Five : BandCount::Four;
        TForm3 dialog(form.get());
        ModalWatch watch(&dialog);
        TForm5 &list = Open();
        for (const QString &line : lines) {
            SCOPED_TRACE(line.toStdString() + (five ? " in five" : " in four"));
            bool accepted = false;
            QString said;
            watch.WhileOpen([&] {
                accepted = dialog.Controls().Button1->isEnabled();
                said = dialog.Controls().BandLine1->Text();
                QTest::mouseClick(accepted ? dialog.Controls().Button1 : dialog.Controls().Button2,
                                  Qt::LeftButton);
            });
            const auto bands = dialog.Ask(colorcode::Reading{shown, {}}, line);
            lui().Edit1->setPlainText(line);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return Table()->rowCount() == 1 && Cell(0, Column::Line) == line; }));
            const partslist::ListRow &row = list.Rows().RowAt(0);
            ASSERT_EQ(row.bands.has_value(), accepted);
            if (accepted) {
                ASSERT_TRUE(bands.has_value());
                EXPECT_EQ(row.bands->count, bands->count);
                EXPECT_EQ(row.bands->bands, bands->bands);
            } else {
                EXPECT_EQ(Cell(0, Column::Cause), said);
            }
        }
        list.close();
        QApplication::setActiveWindow(form.get());
    }
}

// Five thousand lines pasted at once: every line counted, one row a value.
TEST_F(PartsListTest, ALargePaste) {
    Open();
    QStringList lines;
    const QStringList values{"10k", "4k7", "220R", "1M", "100 Ом ±1%", "2,2 кОм 5%", "x"};
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("R%1 %2").arg(i + 1).arg(values[i % values.size()]);
    Paste(lines.join(QLatin1Char('\n')));
    constexpr int kUnread = 714;                  // every seventh line, from the seventh
    ASSERT_EQ(Table()->rowCount(), 6 + kUnread);  // six values, the rest a row each
    int parts = 0;
    for (int row = 0; row < 6; ++row) parts += Form5->Rows().RowAt(row).parts;
    EXPECT_EQ(parts, 5000 - kUnread);
    EXPECT_TRUE(Cell(0, Column::Parts).startsWith(QStringLiteral("R1, R8, R15, ")));
    EXPECT_TRUE(Cell(0, Column::Parts).endsWith(QStringLiteral(" — 715 шт.")))
        << Cell(0, Column::Parts).toStdString();
    EXPECT_EQ(lui().Label3->text(),
              QStringLiteral("Номиналов: 6, деталей: 4286, не прочитано строк: 714"));
}

// The list reads lines as a window of the band count shown when it opens.
TEST_F(PartsListTest, ReadForTheBandCountShown) {
    ClickRadio(1);
    Open();
    Paste(QStringLiteral("10k"));
    EXPECT_EQ(Cell(0, Column::Bands), QStringLiteral("Коричневый Черный Черный Красный"));
    Form5->close();
    ClickRadio(0);
    QApplication::setActiveWindow(form.get());
    Open();
    EXPECT_EQ(Cell(0, Column::Bands), QStringLiteral("Коричневый Черный Оранжевый"));
}

}  // namespace
