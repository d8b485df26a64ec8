// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform5.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>

#include <algorithm>

#include "bandsdelegate.h"
#include "partslist.h"
#include "partslistmodel.h"
#include "ui_tform5.h"
#include "utf8.h"

TForm5 *Form5 = nullptr;

namespace {
// The orders in the order ComboBox1 offers them.
constexpr std::array kOrders = {partslist::Order::AsWritten, partslist::Order::ByValue,
                                partslist::Order::ByFirstBand};

// Rows whose widths the columns are fitted to: more than a screen holds,
// not all of thousands.
constexpr int kRowsMeasured = 300;
constexpr int kWidestLine = 240;  // pixels; a longer line shows whole in its tooltip
}  // namespace

TForm5::TForm5(QWidget *parent)
    : DesignForm(parent, Frame::Window, Esc::Cancels, Place::OverParent),
      ui(std::make_unique<Ui::TForm5>()),
      model_(new PartsListModel(this)),
      bandsDelegate_(new BandsDelegate(model_, this)) {
    SetUp(*ui);
    // A window to be sized as the list needs: maximizing too.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->Splitter1->setStretchFactor(0, 1);
    ui->Splitter1->setStretchFactor(1, 3);

    ui->Grid1->setModel(model_);
    ui->Grid1->setItemDelegateForColumn(static_cast<int>(partslist::Column::Bands), bandsDelegate_);
    // Rows of one height, counted not measured: thousands cost nothing.
    ui->Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->Grid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ui->Grid1->verticalHeader()->hide();
    ui->Grid1->horizontalHeader()->setStretchLastSection(true);
    // The cause shows in the bands' place; the column is for the copies.
    ui->Grid1->setColumnHidden(static_cast<int>(partslist::Column::Cause), true);
    ui->Grid1->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);

    reread_.setSingleShot(true);
    reread_.setInterval(kRereadMs);
    connect(&reread_, &QTimer::timeout, this, &TForm5::ReadLines);
    connect(ui->Edit1, &QPlainTextEdit::textChanged, this, &TForm5::Edit1Change);
    connect(ui->ComboBox1, &QComboBox::activated, this, &TForm5::ComboBox1Change);
    connect(ui->Grid1, &QAbstractItemView::doubleClicked, this, &TForm5::Grid1Choose);
    ui->Grid1->installEventFilter(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm5::Button2Click);

    // Ctrl+C in the table copies all of it (Ctrl+С on a Cyrillic layout);
    // in the field, the text selected as ever.
    auto *copy = new QAction(this);
    copy->setShortcuts(
        {QKeySequence::Copy, QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(0x0421)))});
    copy->setShortcutContext(Qt::WidgetShortcut);
    ui->Grid1->addAction(copy);
    connect(copy, &QAction::triggered, this, &TForm5::CopyTable);
    ReadLines();
}

TForm5::~TForm5() {
    if (Form5 == this) Form5 = nullptr;
}

TForm5 &Form5For(QWidget *owner) {
    if (!Form5) Form5 = new TForm5(owner);
    return *Form5;
}

void TForm5::Open(colorcode::BandCount shown, Apply apply) {
    apply_ = std::move(apply);
    if (shown != shown_) {
        shown_ = shown;
        ReadLines();
    }
    const bool wasOpen = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasOpen) ui->Edit1->setFocus();
}

// Beside the main window, so that a row's bands show there as they are put
// in: right of it or left, on the side with more room, next to it where
// the work area has room, else at the area's edge (covering as little of it
// as can be). Its frame is taken to be the main window's.
void TForm5::FirstShow() {
    const QWidget *owner = parentWidget();
    if (!owner || !owner->screen()) return;
    const QRect area = owner->screen()->availableGeometry();
    const QRect main = owner->frameGeometry();
    const QMargins frame(
        owner->geometry().left() - main.left(), owner->geometry().top() - main.top(),
        main.right() - owner->geometry().right(), main.bottom() - owner->geometry().bottom());
    const QSize outer = size().grownBy(frame);
    if (outer.width() > area.width() || outer.height() > area.height()) return;
    const bool right = area.right() - main.right() >= main.left() - area.left();
    const int left = right ? std::min(main.right() + 1, area.right() + 1 - outer.width())
                           : std::max(main.left() - outer.width(), area.left());
    const int top = std::clamp(main.top(), area.top(), area.bottom() + 1 - outer.height());
    // (Its geometry, unlike its position, leaves the frame out: the window
    // manager keeps it there.)
    setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), size()));
}

// Read again once the field has been still a moment: a paste is read once,
// typing not at every key.
void TForm5::Edit1Change() {
    reread_.start();
}

void TForm5::ReadLines() {
    reread_.stop();
    const QByteArray text = ui->Edit1->toPlainText().toUtf8();
    auto rows = partslist::ReadList(std::string_view(text.data(), text.size()), shown_);
    int values = 0, unread = 0, parts = 0;
    for (const partslist::ListRow &row : rows) {
        (row.bands ? values : unread) += 1;
        if (row.bands) parts += row.parts;
    }
    model_->SetRows(std::move(rows));
    ui->Label3->setText(values + unread == 0
                            ? QString()
                            : QStringLiteral("Номиналов: %1, деталей: %2, не прочитано строк: %3")
                                  .arg(values)
                                  .arg(parts)
                                  .arg(unread));
    // Each column as wide as its cells, the line's within reason.
    for (const partslist::Column column : partslist::kColumns)
        if (column != partslist::Column::Cause)
            ui->Grid1->resizeColumnToContents(static_cast<int>(column));
    const int line = static_cast<int>(partslist::Column::Line);
    ui->Grid1->setColumnWidth(line, std::min(ui->Grid1->columnWidth(line), kWidestLine));
}

void TForm5::ComboBox1Change(int index) {
    if (index >= 0 && index < static_cast<int>(kOrders.size()))
        model_->SetOrder(kOrders[static_cast<std::size_t>(index)]);
}

// The chosen row's bands to the main window; nothing for a line not read.
void TForm5::Grid1Choose(const QModelIndex &index) {
    if (!index.isValid() || !apply_) return;
    if (const auto &bands = model_->RowAt(index.row()).bands) apply_(*bands);
}

bool TForm5::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Grid1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Grid1Choose(ui->Grid1->currentIndex());
            return true;
        }
    }
    return DesignForm::eventFilter(watched, event);
}

void TForm5::CopyTable() {
    QGuiApplication::clipboard()->setText(Utf8(model_->TabSeparated()));
}

// The table to a CSV file the user names, in Qt's own file dialog (in
// Russian whatever the desktop's dialogs speak).
void TForm5::Button1Click() {
    if (!fileDialog_) {
        fileDialog_ = new QFileDialog(this, QStringLiteral("Сохранить таблицу"));
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
        fileDialog_->setAcceptMode(QFileDialog::AcceptSave);
        fileDialog_->setFileMode(QFileDialog::AnyFile);
        fileDialog_->setNameFilter(QStringLiteral("Таблица CSV (*.csv)"));
        fileDialog_->setDefaultSuffix(QStringLiteral("csv"));
        fileDialog_->setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
        fileDialog_->setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
        fileDialog_->setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
        fileDialog_->setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
        fileDialog_->setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
        fileDialog_->selectFile(QStringLiteral("номиналы.csv"));
    }
    if (fileDialog_->exec() != QDialog::Accepted || fileDialog_->selectedFiles().isEmpty()) return;
    const QString path = fileDialog_->selectedFiles().constFirst();
    QSaveFile file(path);
    const std::string csv = model_->CommaSeparated();
    if (file.open(QIODevice::WriteOnly) &&
        file.write(csv.data(), static_cast<qint64>(csv.size())) ==
            static_cast<qint64>(csv.size()) &&
        file.commit())
        return;
    QMessageBox::warning(
        this, windowTitle(),
        QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, file.errorString()));
}

void TForm5::Button2Click() {
    close();
}
