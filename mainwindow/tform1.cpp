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
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolTip>

#include <algorithm>
#include <span>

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

// What a band stands for, and so what it is called, band by band.
enum class Kind { FirstDigit, SecondDigit, ThirdDigit, Multiplier, Tolerance };
constexpr std::array kFourBandKinds = {Kind::FirstDigit, Kind::SecondDigit, Kind::Multiplier,
                                       Kind::Tolerance};
constexpr std::array kFiveBandKinds = {Kind::FirstDigit, Kind::SecondDigit, Kind::ThirdDigit,
                                       Kind::Multiplier, Kind::Tolerance};
std::span<const Kind> KindsOf(BandCount count) {
    if (count == BandCount::Five) return kFiveBandKinds;
    return kFourBandKinds;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : DesignForm(parent, Frame::Window, Esc::DoesNothing), ui(std::make_unique<Ui::TForm1>()) {
    SetUp(*ui);
    rows_ = {{
        {ui->Shape2, ui->Shape10, ui->Label1, ui->ComboBox1, ui->Label6},
        {ui->Shape3, ui->Shape9, ui->Label2, ui->ComboBox2, ui->Label7},
        {ui->Shape4, ui->Shape13, ui->Label5, ui->ComboBox3, ui->Label8},
        {ui->Shape5, ui->Shape12, ui->Label3, ui->ComboBox4, ui->Label9, ui->Label11},
        {ui->Shape6, ui->Shape11, ui->Label4, ui->ComboBox5, ui->Label10},
    }};
    // What each kind of band is called (in the order of Kind), as the layout
    // words it before the four-band presentation renames some of the captions.
    const auto captions = [](const QLabel *drawing, const QLabel *list) {
        return Captions{drawing->text(), list->text()};
    };
    captions_ = {captions(ui->Label1, ui->Label6), captions(ui->Label2, ui->Label7),
                 captions(ui->Label5, ui->Label8), captions(ui->Label3, ui->Label9),
                 captions(ui->Label4, ui->Label10)};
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

    constexpr std::array pickers = {&TForm1::ComboBox1Change, &TForm1::ComboBox2Change,
                                    &TForm1::ComboBox3Change, &TForm1::ComboBox4Change,
                                    &TForm1::ComboBox5Change};
    for (std::size_t band = 0; band < rows_.size(); ++band)
        connect(rows_[band].list, &QComboBox::activated, this, pickers[band]);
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
    for (const BandRow &row : rows_) row.list->installEventFilter(this);

    // Shortcuts of the whole window, wherever the focus is in it.
    // Each also by its key's place on a Cyrillic-only layout (Ctrl+С, Ctrl+Д,
    // Ctrl+М, Ctrl+В are Ctrl+C, Ctrl+L, Ctrl+V, Ctrl+D there), where Qt sees
    // Cyrillic letters only.
    const auto windowAction = [this](const QString &text, const QKeySequence &keys,
                                     char16_t cyrillic,
                                     Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        auto *action = new QAction(text, this);
        action->setShortcuts(
            {keys, QKeySequence(QKeyCombination(modifiers, Qt::Key(QChar(cyrillic).unicode())))});
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        return action;
    };
    // Ctrl+C copies the reading; the context menu offers the same, greyed
    // out while there is nothing to copy.
    copyAction_ = windowAction(QStringLiteral("Копировать номинал"), QKeySequence::Copy, u'С');
    copyAction_->setEnabled(false);
    connect(copyAction_, &QAction::triggered, this, [this] { Copy(readingLine_); });
    // From a value to its colours: by the menu and Ctrl+L, or by Ctrl+V with
    // the clipboard's text to start from.
    valueAction_ =
        windowAction(QStringLiteral("Цвета по номиналу…"), Qt::CTRL | Qt::Key_L, u'Д');
    // The dialog starts from the reading shown.
    connect(valueAction_, &QAction::triggered, this, [this] { AskForValue(readingLine_); });
    connect(windowAction(QString(), QKeySequence::Paste, u'М'), &QAction::triggered, this,
            [this] { AskForValue(QGuiApplication::clipboard()->text().trimmed()); });
    // The same dialog for the code on a chip resistor, its box checked
    // (Ctrl+D: В on a Cyrillic layout; Ctrl+M would be Ctrl+V there).
    codeAction_ =
        windowAction(QStringLiteral("Цвета по SMD-коду…"), Qt::CTRL | Qt::Key_D, u'В');
    connect(codeAction_, &QAction::triggered, this,
            [this] { AskForValue(QString(), colorcode::Marking::SmdCode); });
    // The bands read from the other end, as if picked so (Ctrl+R: К on a
    // Cyrillic layout); greyed where they can't be.
    reverseAction_ = windowAction(QStringLiteral("Прочесть с другого конца"),
                                  Qt::CTRL | Qt::Key_R, u'К');
    reverseAction_->setEnabled(false);
    connect(reverseAction_, &QAction::triggered, this, &TForm1::ReadFromTheOtherEnd);
    // The check from the keyboard, shown where its tooltip shows; and
    // copied whole by Ctrl+Shift+C.
    checkAction_ = new QAction(QStringLiteral("Проверка номинала"), this);
    addAction(checkAction_);
    checkAction_->setEnabled(false);
    connect(checkAction_, &QAction::triggered, this, &TForm1::ShowCheck);
    copyCheckAction_ = windowAction(QString(), Qt::CTRL | Qt::SHIFT | Qt::Key_C, u'С',
                                    Qt::ControlModifier | Qt::ShiftModifier);
    copyCheckAction_->setEnabled(false);
    connect(copyCheckAction_, &QAction::triggered, this, [this] { Copy(checkText_); });
    // The check's tooltip shows below the readout, not over its tolerance.
    for (QWidget *readout : {static_cast<QWidget *>(ui->Label12),
                             static_cast<QWidget *>(ui->Label13)})
        readout->installEventFilter(this);
    // A click on a band opens its list (the drawing's other shapes let the
    // mouse through to the window).
    for (const BandRow &row : rows_) {
        row.band->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        row.band->setCursor(Qt::PointingHandCursor);
        row.band->installEventFilter(this);
    }

    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FillLists() {
    for (std::size_t band = 0; band < rows_.size(); ++band)
        rows_[band].list->Offer(ListTable(static_cast<int>(band), BandCount::Four), swatches_);
}

void TForm1::FormCreate() {
    ShowRows(BandCount::Four);
    NameBands();
    ui->RadioGroup1Item0->setFocus();
}

BandCount TForm1::CurrentBandCount() const {
    return ui->RadioGroup1Item1->isChecked() ? BandCount::Five : BandCount::Four;
}

void TForm1::ComboBox1Change() { PickBand(0); }
void TForm1::ComboBox2Change() { PickBand(1); }
void TForm1::ComboBox3Change() { PickBand(2); }
void TForm1::ComboBox4Change() { PickBand(3); }
void TForm1::ComboBox5Change() { PickBand(4); }

// A user's pick in band `band`'s list: the band is painted in the colour the
// list shows, if it shows one, and the readout follows.
void TForm1::PickBand(int band) {
    if (const auto row = rows_[band].list->PickedRow()) {
        rows_[band].band->setFillColor(row->drawing);
        bandColour_[band] = row->colour;
        NameBands();
    }
    StoreBandState();
    ShowNominal();
}

// The band state as the lists show the bands: each code is the row's value
// in its list's table (0 where the list shows nothing), and the tolerance
// text is that of the current band count; the other count's text stays.
void TForm1::StoreBandState() {
    const auto code = [this](int band) {
        const auto row = rows_[band].list->PickedRow();
        return row ? row->value : 0;
    };
    Digit1 = code(0);
    Digit2 = code(1);
    Band3Code = code(2);
    Band4Code = code(3);
    const BandCount count = CurrentBandCount();
    const auto tolerance = rows_[colorcode::ToleranceBand(count)].list->PickedRow();
    (count == BandCount::Five ? Tolerance5Text : Tolerance4Text) =
        tolerance ? tolerance->toleranceText : std::string_view{};
}

// The rows as `count` bands present them: each band of the count captioned
// for what it stands for and shown, the others hidden.
void TForm1::ShowRows(BandCount count) {
    const auto kinds = KindsOf(count);
    static_assert(kFiveBandKinds.size() == std::tuple_size_v<decltype(rows_)>);
    for (std::size_t band = 0; band < rows_.size(); ++band) {
        const BandRow &row = rows_[band];
        const bool shown = band < kinds.size();
        // (Only what changes: the same presentation again costs nothing.)
        for (QWidget *control : {static_cast<QWidget *>(row.band), static_cast<QWidget *>(row.leader),
                                 static_cast<QWidget *>(row.caption),
                                 static_cast<QWidget *>(row.listCaption)})
            if (control->isHidden() == shown) control->setVisible(shown);
        if (!shown) {
            HideList(row.list);
            continue;
        }
        if (row.list->isHidden()) row.list->show();
        const Kind kind = kinds[band];
        const Captions &caption = captions_[static_cast<std::size_t>(kind)];
        row.caption->SetCaption(caption.drawing);
        const bool covered = row.toleranceCover && kind == Kind::Tolerance;
        if (row.toleranceCover && row.toleranceCover->isHidden() == covered)
            row.toleranceCover->setVisible(covered);
        if (!covered) row.listCaption->SetCaption(caption.list);
        // A screen reader reads the caption seen.
        AutoSizeLabel *seen = covered ? row.toleranceCover : row.listCaption;
        for (AutoSizeLabel *label : {row.listCaption, row.toleranceCover}) {
            QWidget *buddy = label == seen ? row.list : nullptr;
            if (label && label->buddy() != buddy) label->setBuddy(buddy);
        }
    }
}

// A list goes, its drop-down and the focus with it. Whether it had the focus
// shows once the drop-down, which holds it while open, is closed; the focus
// then goes to the band-count choice.
void TForm1::HideList(ColourList *list) {
    list->hidePopup();
    const bool focused = list->hasFocus();
    list->hide();
    if (focused) ui->RadioGroup1Items->checkedButton()->setFocus();
}

void TForm1::RadioGroup1Click() {
    const BandCount count = CurrentBandCount();
    ShowRows(count);
    // The lists whose meaning changed now offer what their band means and
    // show the colour the band is painted in where they offer it, nothing
    // otherwise: edits from code, which run no picker.
    for (std::size_t band = 0; band < rows_.size(); ++band) {
        ColourList *list = rows_[band].list;
        const Table table = ListTable(static_cast<int>(band), count);
        if (list->OfferedTable() == table) continue;
        list->Offer(table, swatches_);
        list->ShowColour(bandColour_[band]);
    }
    // The codes stored under the other band count are re-read from what the
    // lists show, so drawing, lists and readout agree.
    StoreBandState();
    NameBands();
    ShowNominal(NoValue::ShowUnit);
}

// What a screen reader says of each band of the drawing: its caption and, once
// picked, its colour ("Первая цифра: Красный").
void TForm1::NameBands() {
    for (std::size_t band = 0; band < rows_.size(); ++band) {
        QString name = rows_[band].caption->text();
        if (bandColour_[band]) name += QStringLiteral(": ") + EntryText(*bandColour_[band]);
        rows_[band].band->setAccessibleName(name);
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
    checkText_ = checkText;
    const auto line = colorcode::ReadingLine(reading);
    readingLine_ = line ? Utf8(*line) : QString();
    copyAction_->setEnabled(!readingLine_.isEmpty());
    checkAction_->setEnabled(!checkText_.isEmpty());
    copyCheckAction_->setEnabled(!checkText_.isEmpty());
    reverseAction_->setEnabled(colorcode::Reversed(reading).has_value());
    HideCheck();
}

// The check shown from the menu goes, and with it the watch for the key or
// click that closes it.
void TForm1::HideCheck() {
    if (!checkNote_ || !checkNote_->isVisible()) return;
    checkNote_->hide();
    qApp->removeEventFilter(this);
}

void TForm1::ReadFromTheOtherEnd() {
    if (const auto reversed = colorcode::Reversed(CurrentReading())) ApplyBands(*reversed);
}

// Where the check shows, by the mouse or from the menu: just below the
// readout, clear of its tolerance.
QPoint TForm1::BelowReadout() const {
    return ui->Label12->mapToGlobal(QPoint(0, ui->Label13->geometry().bottom() + 1 -
                                                  ui->Label12->geometry().top()));
}

// The check from the keyboard: shown as its tooltip would be, until Esc, a
// click or the next key.
void TForm1::ShowCheck() {
    if (checkText_.isEmpty()) return;
    if (!checkNote_) {
        checkNote_ = new QLabel(this, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        checkNote_->setForegroundRole(QPalette::ToolTipText);
        checkNote_->setBackgroundRole(QPalette::ToolTipBase);
        checkNote_->setPalette(QToolTip::palette());
        checkNote_->setFont(QToolTip::font());
        checkNote_->setAutoFillBackground(true);
        checkNote_->setFrameStyle(QFrame::Box | QFrame::Plain);
        checkNote_->setMargin(4);
        checkNote_->setTextFormat(Qt::PlainText);
    }
    checkNote_->setText(checkText_);
    checkNote_->adjustSize();
    checkNote_->move(BelowReadout());
    if (!checkNote_->isVisible()) qApp->installEventFilter(this);
    checkNote_->show();
}

// The colours the lists show now, band by band.
colorcode::Reading TForm1::CurrentReading() const {
    colorcode::Reading reading{CurrentBandCount(), {}};
    const std::size_t count = colorcode::BandRoles(reading.count).size();
    for (std::size_t band = 0; band < count; ++band)
        if (const auto row = rows_[band].list->PickedRow()) reading.bands[band] = row->colour;
    return reading;
}

// What Ctrl+C and Ctrl+Shift+C copy; nothing while there is nothing to copy.
void TForm1::Copy(const QString &text) {
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TForm1::AskForValue(const QString &text, std::optional<colorcode::Marking> marking) {
    if (!valueDialog_) return;
    if (const auto bands = valueDialog_(CurrentReading(), text, marking)) ApplyBands(*bands);
}

void TForm1::ApplyBands(const colorcode::Reading &bands) {
    if (bands.count != CurrentBandCount())
        (bands.count == BandCount::Five ? ui->RadioGroup1Item1 : ui->RadioGroup1Item0)->click();
    const std::size_t count = colorcode::BandRoles(CurrentBandCount()).size();
    for (std::size_t band = 0; band < count; ++band) {
        ColourList *list = rows_[band].list;
        list->ShowColour(bands.bands[band]);
        emit list->activated(list->currentIndex());
    }
}

void TForm1::ShowContextMenu(const QPoint &globalPos) {
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        contextMenu_->addAction(copyAction_);
        contextMenu_->addAction(valueAction_);
        contextMenu_->addAction(codeAction_);
        contextMenu_->addAction(reverseAction_);
        contextMenu_->addAction(checkAction_);
    }
    contextMenu_->popup(globalPos);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // The check shown from the menu goes at the next key or click, which
    // then does what it does.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        HideCheck();
    if (watched == ui->Label12 || watched == ui->Label13) {
        if (event->type() != QEvent::ToolTip) return false;
        if (checkText_.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(BelowReadout(), checkText_, static_cast<QWidget *>(watched));
        return true;
    }
    // A click on a band: the list opens as the button comes up over it (had
    // it opened at the press, the release would go to the drop-down and
    // could close it at once).
    for (std::size_t band = 0; band < rows_.size(); ++band) {
        if (watched != rows_[band].band) continue;
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (!press && event->type() != QEvent::MouseButtonRelease) return false;
        const auto *click = static_cast<QMouseEvent *>(event);
        ColourList *list = rows_[band].list;
        if (click->button() != Qt::LeftButton || !list->isVisible()) return false;
        if (!press && rows_[band].band->rect().contains(click->position().toPoint())) {
            list->setFocus(Qt::MouseFocusReason);
            list->showPopup();
        }
        return true;
    }
    // The keys of the choices and the lists.
    const bool ours =
        watched == ui->RadioGroup1Item0 || watched == ui->RadioGroup1Item1 ||
        std::any_of(rows_.begin(), rows_.end(),
                    [watched](const BandRow &row) { return row.list == watched; });
    if (!ours || event->type() != QEvent::KeyPress)
        return DesignForm::eventFilter(watched, event);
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
    // The lists' swatches get an edge that shows on the palette.
    swatches_.SetEdge(SwatchEdge(colours));
    for (const BandRow &row : rows_) row.list->RenewSwatches(swatches_);
    const QColor readout = dark ? ReadableOn(colours, readoutColour_, 4.5) : readoutColour_;
    for (QWidget *label : {ui->Label12, ui->Label13}) SetTextColour(label, readout);
    const QColor outline =
        dark ? ReadableOn(colours, colours.color(QPalette::WindowText), 3.0) : QColor(Qt::black);
    for (ShapeWidget *shape : findChildren<ShapeWidget *>())
        if (std::none_of(rows_.begin(), rows_.end(),
                         [shape](const BandRow &row) { return row.band == shape; }))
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
