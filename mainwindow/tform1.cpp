// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "autosizelabel.h"
#include "colourlist.h"
#include "ohmtrail_config.h"
#include "readablecolours.h"
#include "reading.h"
#include "shapewidget.h"
#include "swatch.h"
#include "utf8.h"
#include "ui_tform1.h"

std::int32_t Digit1 = 0;
std::int32_t Digit2 = 0;
std::int32_t Band3Code = 0;
std::int32_t Band4Code = 0;
std::string Tolerance4Text;
std::string Tolerance5Text;

TForm1 *Form1 = nullptr;

namespace {

using colorcode::BandCount;
using colorcode::Colour;
using colorcode::Table;

// The table band `band`'s list offers with `count` bands. The fifth list,
// hidden with four bands, keeps its tolerance entries.
Table ListTable(int band, BandCount count) {
    const auto roles = colorcode::BandRoles(count);
    return static_cast<std::size_t>(band) < roles.size() ? roles[band] : Table::Tolerance;
}

QString EntryText(Colour colour) { return Utf8(colorcode::Describe(colour).entry); }

// Each colour's swatch, made once a window.
const QIcon &Swatch(std::array<QIcon, 12> &swatches, Colour colour) {
    QIcon &swatch = swatches[static_cast<std::size_t>(colour)];
    if (swatch.isNull()) swatch = SwatchIcon(DrawingColour(colorcode::Describe(colour).drawing));
    return swatch;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : DesignForm(parent, Frame::Window, Esc::DoesNothing), ui(std::make_unique<Ui::TForm1>()) {
    SetUp(*ui);
    lists_ = {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4, ui->ComboBox5};
    bands_ = {ui->Shape2, ui->Shape3, ui->Shape4, ui->Shape5, ui->Shape6};
    // The band captions the switch moves between, as the layout words them.
    captions_ = {ui->Label5->text(), ui->Label9->text(), ui->Label4->text()};
    bareUnit_ = ui->Label12->text();
    readoutColour_ = ui->Label12->palette().color(QPalette::WindowText);
    UseReadableColours();

    ui->RadioGroup1Items->setId(ui->RadioGroup1Item0, static_cast<int>(BandCount::Four));
    ui->RadioGroup1Items->setId(ui->RadioGroup1Item1, static_cast<int>(BandCount::Five));

    // The credit line in the desktop's own status-bar font, not the window's.
    ui->StatusBar1->setFont(QApplication::font(ui->StatusBar1));
    auto *titlePanel = new QLabel(QLatin1String(ohmtrail::kTitle), ui->StatusBar1);
    titlePanel->setFixedWidth(200);
    auto *authorPanel = new QLabel(
        QStringLiteral("Author: Velmorin - ") + QLatin1String(ohmtrail::kContactEmail),
        ui->StatusBar1);
    for (QLabel *panel : {titlePanel, authorPanel}) panel->setAlignment(Qt::AlignCenter);
    ui->StatusBar1->addWidget(titlePanel);
    ui->StatusBar1->addWidget(authorPanel, 1);

    FillLists();

    connect(ui->ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ui->ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(ui->ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(ui->ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
    connect(ui->ComboBox5, &QComboBox::activated, this, &TForm1::ComboBox5Change);
    // Only a real change: re-clicking the checked choice sends no toggle.
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // Enter on a choice or a closed list presses "About" whatever the desktop's
    // theme (GNOME's has the focused control take Enter for itself, before the
    // default button would); no Ctrl chord picks an entry; a hidden list takes
    // no keys.
    for (QWidget *control : {static_cast<QWidget *>(ui->RadioGroup1Item0),
                             static_cast<QWidget *>(ui->RadioGroup1Item1)})
        control->installEventFilter(this);
    for (ColourList *list : lists_) list->installEventFilter(this);

    // Shortcuts of the whole window, wherever the focus is in it.
    // Each also by its key's place on a Cyrillic-only layout (Ctrl+С, Ctrl+Д,
    // Ctrl+М are Ctrl+C, Ctrl+L, Ctrl+V there), where Qt sees Cyrillic
    // letters only.
    const auto windowAction = [this](const QString &text, const QKeySequence &keys,
                                     char16_t cyrillic) {
        auto *action = new QAction(text, this);
        action->setShortcuts({keys, QKeySequence(Qt::CTRL | QChar(cyrillic).unicode())});
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        return action;
    };
    // Ctrl+C copies the reading; the context menu offers the same, greyed
    // out while there is nothing to copy.
    copyAction_ = windowAction(QStringLiteral("Копировать номинал"), QKeySequence::Copy, u'С');
    copyAction_->setEnabled(false);
    connect(copyAction_, &QAction::triggered, this, &TForm1::CopyReading);
    // From a value to its colours: by the menu and Ctrl+L, or by Ctrl+V with
    // the clipboard's text to start from.
    valueAction_ =
        windowAction(QStringLiteral("Цвета по номиналу…"), Qt::CTRL | Qt::Key_L, u'Д');
    // The dialog starts from the reading shown.
    connect(valueAction_, &QAction::triggered, this, [this] { AskForValue(readingLine_); });
    connect(windowAction(QString(), QKeySequence::Paste, u'М'), &QAction::triggered, this,
            [this] { AskForValue(QGuiApplication::clipboard()->text().trimmed()); });

    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FillLists() {
    for (int band = 0; band < 5; ++band) {
        for (const Colour colour : colorcode::Entries(TableOf(band)))
            lists_[band]->addItem(Swatch(swatches_, colour), EntryText(colour));
        lists_[band]->setCurrentIndex(-1);
        lists_[band]->SetTable(TableOf(band));
    }
}

void TForm1::FormCreate() {
    ui->Label5->SetCaption(captions_.multiplier);
    ui->Label3->SetCaption(captions_.tolerance);
    ui->ComboBox5->hide();
    ui->Label10->hide();
    ui->Label8->SetCaption(captions_.multiplier);
    NameBands();
    ui->RadioGroup1Item0->setFocus();
}

BandCount TForm1::CurrentBandCount() const {
    return ui->RadioGroup1Item1->isChecked() ? BandCount::Five : BandCount::Four;
}

Table TForm1::TableOf(int band) const { return ListTable(band, CurrentBandCount()); }

std::optional<colorcode::Row> TForm1::PickedRow(int band) const {
    return colorcode::LookUp(TableOf(band), lists_[band]->currentIndex());
}

// Paints the band in its list's pick, if the list shows one.
std::optional<colorcode::Row> TForm1::PaintPick(int band) {
    const auto row = PickedRow(band);
    if (row) {
        bands_[band]->setFillColor(row->drawing);
        bandColour_[band] = row->colour;
        NameBands();
    }
    return row;
}

void TForm1::ComboBox1Change() {
    if (const auto row = PaintPick(0)) Digit1 = row->value;
    ShowNominal();
}

void TForm1::ComboBox2Change() {
    if (const auto row = PaintPick(1)) Digit2 = row->value;
    ShowNominal();
}

void TForm1::ComboBox3Change() {
    if (const auto row = PaintPick(2)) Band3Code = row->value;
    ShowNominal();
}

void TForm1::ComboBox4Change() {
    const auto row = PaintPick(3);
    if (row) Band4Code = row->value;
    if (CurrentBandCount() == BandCount::Four) Tolerance4Text = row ? row->toleranceText : "";
    ShowNominal();
}

void TForm1::ComboBox5Change() {
    const auto row = PaintPick(4);
    Tolerance5Text = row ? row->toleranceText : "";
    ShowNominal();
}

// Turns the band's list from what it offered with `from` bands into what it
// offers now, in place, entry by entry: edits from code, which run no picker.
void TForm1::EditList(int band, BandCount from) {
    ColourList *list = lists_[band];
    for (const colorcode::ListEdit &edit :
         colorcode::ListEdits(ListTable(band, from), TableOf(band))) {
        if (edit.kind == colorcode::ListEdit::Kind::Remove)
            list->removeItem(edit.index);
        else
            list->insertItem(edit.index, Swatch(swatches_, edit.colour), EntryText(edit.colour));
    }
    list->SetTable(TableOf(band));
}

// After the switch's edits, the list shows the colour the band is painted in
// where the new list offers it, and nothing otherwise; returns that row.
std::optional<colorcode::Row> TForm1::ReselectColour(int band) {
    const auto colour = bandColour_[band];
    const auto index = colour ? colorcode::IndexOf(TableOf(band), *colour) : std::nullopt;
    lists_[band]->setCurrentIndex(index.value_or(-1));
    return PickedRow(band);
}

void TForm1::RadioGroup1Click() {
    const bool five = CurrentBandCount() == BandCount::Five;
    if (five) {
        ui->Label5->SetCaption(captions_.thirdDigit);
        ui->Label3->SetCaption(captions_.multiplier);
        ui->Label8->SetCaption(captions_.thirdDigit);
        ui->Label4->show();
        ui->Shape6->show();
        ui->Shape11->show();
        ui->ComboBox5->show();
        ui->Label11->hide();
        ui->Label10->show();
        ui->Label11->setBuddy(nullptr);  // a screen reader reads the caption seen
        ui->Label9->setBuddy(ui->ComboBox4);
    } else {
        ui->Label5->SetCaption(captions_.multiplier);
        ui->Label3->SetCaption(captions_.tolerance);
        ui->Shape6->hide();
        ui->Shape11->hide();
        ui->Label4->hide();
        // The fifth list goes, its drop-down and the focus with it. Whether it
        // had the focus shows once the drop-down, which holds it while open, is closed.
        ui->ComboBox5->hidePopup();
        const bool focused = ui->ComboBox5->hasFocus();
        ui->ComboBox5->hide();
        if (focused) ui->RadioGroup1Item0->setFocus();
        ui->Label11->show();
        ui->Label8->SetCaption(captions_.multiplier);
        ui->Label10->hide();
        ui->Label9->setBuddy(nullptr);
        ui->Label11->setBuddy(ui->ComboBox4);
    }
    // The lists whose meaning changed now offer what their band means.
    const BandCount from = five ? BandCount::Four : BandCount::Five;
    for (int band = 0; band < 5; ++band) EditList(band, from);

    // Codes 3 and 4 were stored under the other band count: re-read them
    // from the colours the bands show, so drawing, lists and readout agree.
    const auto band3 = ReselectColour(2);
    Band3Code = band3 ? band3->value : 0;
    const auto band4 = ReselectColour(3);
    Band4Code = band4 ? band4->value : 0;
    if (!five) Tolerance4Text = band4 ? band4->toleranceText : std::string_view{};

    NameBands();
    ShowNominal(NoValue::ShowUnit);
}

// What a screen reader says of each band of the drawing: its caption and, once
// picked, its colour ("Первая цифра: Красный").
void TForm1::NameBands() {
    const std::array<const QLabel *, 5> captions = {ui->Label1, ui->Label2, ui->Label5, ui->Label3,
                                                    ui->Label4};
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        QString name = captions[band]->text();
        if (bandColour_[band]) name += QStringLiteral(": ") + EntryText(*bandColour_[band]);
        bands_[band]->setAccessibleName(name);
    }
}

void TForm1::Button1Click() {
    // Ends the event loop with status 1; no close event reaches the windows.
    QCoreApplication::exit(1);
}

void TForm1::Button2Click() {
    if (aboutDialog_) aboutDialog_->exec();
}

// The one writer of the readout, and of the reading check beside it.
void TForm1::ShowNominal(NoValue noValue) {
    const colorcode::Readout readout = colorcode::ComposeNominal(
        CurrentBandCount(), Digit1, Digit2, Band3Code, Band4Code, Tolerance4Text, Tolerance5Text);
    if (readout.value)
        ui->Label12->SetCaption(Utf8(*readout.value));
    else if (noValue == NoValue::ShowUnit)
        ui->Label12->SetCaption(bareUnit_);
    ui->Label13->SetCaption(Utf8(readout.tolerance));

    const colorcode::Reading reading = CurrentReading();
    const auto check = colorcode::CheckText(reading);
    const QString checkText = check ? Utf8(*check) : QString();
    ui->Label12->setToolTip(checkText);
    ui->Label13->setToolTip(checkText);
    ui->Label12->setAccessibleDescription(checkText);
    const auto line = colorcode::ReadingLine(reading);
    readingLine_ = line ? Utf8(*line) : QString();
    copyAction_->setEnabled(!readingLine_.isEmpty());
}

// The colours the lists show now, band by band.
colorcode::Reading TForm1::CurrentReading() const {
    colorcode::Reading reading{CurrentBandCount(), {}};
    const std::size_t count = colorcode::BandRoles(reading.count).size();
    for (std::size_t band = 0; band < count; ++band)
        if (const auto row = PickedRow(static_cast<int>(band))) reading.bands[band] = row->colour;
    return reading;
}

void TForm1::CopyReading() {
    if (!readingLine_.isEmpty()) QGuiApplication::clipboard()->setText(readingLine_);
}

void TForm1::AskForValue(const QString &text) {
    if (!valueDialog_) return;
    if (const auto bands = valueDialog_(CurrentReading(), text)) ApplyBands(*bands);
}

void TForm1::ApplyBands(const colorcode::Reading &bands) {
    if (bands.count != CurrentBandCount())
        (bands.count == BandCount::Five ? ui->RadioGroup1Item1 : ui->RadioGroup1Item0)->click();
    const std::size_t count = colorcode::BandRoles(CurrentBandCount()).size();
    for (std::size_t band = 0; band < count; ++band) {
        const auto colour = bands.bands[band];
        const auto index =
            colour ? colorcode::IndexOf(TableOf(static_cast<int>(band)), *colour) : std::nullopt;
        QComboBox *list = lists_[band];
        list->setCurrentIndex(index.value_or(-1));
        emit list->activated(index.value_or(-1));
    }
}

void TForm1::ShowContextMenu(const QPoint &globalPos) {
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        contextMenu_->addAction(copyAction_);
        contextMenu_->addAction(valueAction_);
    }
    contextMenu_->popup(globalPos);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return DesignForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *control = static_cast<QWidget *>(watched);
    if (!control->isVisible()) return true;  // a hidden list takes no keys
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        ui->Button2->click();
        return true;
    }
    // A Ctrl chord that no shortcut took (Ctrl+С on a Cyrillic layout, say)
    // would pick the list's entry of that letter.
    if (qobject_cast<QComboBox *>(control) && (modifiers & Qt::ControlModifier) &&
        !key->text().isEmpty())
        return true;
    return DesignForm::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange) UseReadableColours();
    DesignForm::changeEvent(event);
}

// On a dark palette the readout's blue and the drawing's black lines would
// hardly show: the readout in a blue of 4,5:1 against the window, the lines
// that lie on the window (the body's and the leads' outlines, the leader
// lines) in the palette's text colour, 3:1 at least. The bands' outlines lie
// on the white body and stay black. On a light palette nothing changes.
void TForm1::UseReadableColours() {
    const QPalette &colours = palette();
    const bool dark = DarkPalette(colours);
    if (!dark && !darkColours_) return;
    darkColours_ = dark;
    const QColor readout = dark ? ReadableOn(colours, readoutColour_, 4.5) : readoutColour_;
    for (QWidget *label : {ui->Label12, ui->Label13}) SetTextColour(label, readout);
    const QColor outline =
        dark ? ReadableOn(colours, colours.color(QPalette::WindowText), 3.0) : QColor(Qt::black);
    for (ShapeWidget *shape : findChildren<ShapeWidget *>())
        if (std::find(bands_.begin(), bands_.end(), shape) == bands_.end())
            shape->setOutlineColor(outline);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event) {
    // By the Menu key (which the window gets only as this event, not as a key
    // press as well) the menu opens under the focused control, as it does
    // for Shift+F10.
    ShowContextMenu(event->reason() == QContextMenuEvent::Keyboard ? UnderFocus()
                                                                   : event->globalPos());
}

QPoint TForm1::UnderFocus() const {
    const QWidget *at = focusWidget() ? focusWidget() : this;
    return at->mapToGlobal(at->rect().center());
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    // Qt makes no context menu of Shift+F10 on X11: it arrives as a key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowContextMenu(UnderFocus());
        return;
    }
    DesignForm::keyPressEvent(event);
}
