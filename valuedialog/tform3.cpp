// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform3.h"

#include <QKeyEvent>
#include <QPushButton>

#include "bandline.h"
#include "swatch.h"
#include "utf8.h"
#include "ui_tform3.h"
#include "valueentry.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent)
    : DesignForm(parent, Frame::Dialog, Esc::Cancels, Place::OverParent),
      ui(std::make_unique<Ui::TForm3>()) {
    SetUp(*ui);
    setModal(true);
    // The field's caption and example as laid out are for a value; the box
    // changes them for a code.
    valueCaption_ = ui->Label1->text();
    valuePlaceholder_ = ui->Edit1->placeholderText();
    // Room for one character more than is read, counted in UTF-16 units as
    // the field counts (a character outside the BMP, an emoji, takes two): a
    // longer text (a paste) is cut to a length that is still refused as too
    // long, never read cut off.
    ui->Edit1->setMaxLength(2 * (static_cast<int>(colorcode::kLongestValueText) + 1));
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm3::CheckBox1Change);
    // Up and Down in the field step through the series; Enter on the box is
    // Ok, as everywhere in the dialog (GTK's themes would have it toggle).
    ui->Edit1->installEventFilter(this);
    ui->CheckBox1->installEventFilter(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

TForm3::~TForm3() {
    if (Form3 == this) Form3 = nullptr;
}

TForm3 &Form3For(QWidget *owner) {
    if (!Form3) Form3 = new TForm3(owner);
    return *Form3;
}

std::optional<colorcode::Reading> TForm3::Ask(const colorcode::Reading &shown,
                                              const QString &text,
                                              std::optional<colorcode::Marking> marking) {
    shown_ = shown.count;
    shownTolerance_ = shown.bands[colorcode::ToleranceBand(shown.count)];
    if (marking) {
        const QSignalBlocker quiet(ui->CheckBox1);  // shown once, below
        ui->CheckBox1->setChecked(*marking == colorcode::Marking::SmdCode);
    }
    ui->Edit1->setText(text);
    CheckBox1Change();  // also where the text is the same as last time
    ui->Edit1->selectAll();
    ui->Edit1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return bands_;
}

bool TForm3::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return DesignForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == ui->Edit1 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        Edit1Step(key == Qt::Key_Up ? colorcode::Step::Up : colorcode::Step::Down);
        return true;
    }
    if (watched == ui->CheckBox1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Button1Click();
        return true;
    }
    return DesignForm::eventFilter(watched, event);
}

// The value in the field replaced by the next standard value above or below;
// nothing at the series' ends, for a text not read, or for an SMD code.
void TForm3::Edit1Step(colorcode::Step step) {
    if (ui->CheckBox1->isChecked()) return;
    const QByteArray text = ui->Edit1->text().toUtf8();
    const auto kept = shownTolerance_ ? std::optional(colorcode::Describe(*shownTolerance_)
                                                          .toleranceHundredths)
                                      : std::nullopt;
    // The separator the user wrote is kept for the whole stepping, also
    // through a whole number (10.5k, 10.2k, 10k, 10.2k).
    const std::string_view typed(text.data(), text.size());
    if (ui->Edit1->text() != steppedText_) stepSeparator_ = colorcode::DecimalSeparator(typed);
    if (const auto stepped = colorcode::SteppedText(typed, shown_, kept, step, stepSeparator_)) {
        steppedText_ = Utf8(*stepped);
        ui->Edit1->setText(steppedText_);
    }
}

// The field's caption and example for a value or for a code, and the text
// read again as the box now says.
void TForm3::CheckBox1Change() {
    const bool code = ui->CheckBox1->isChecked();
    ui->Label1->SetCaption(code ? QStringLiteral("SMD-код и, если нужно, допуск:") : valueCaption_);
    ui->Edit1->setPlaceholderText(code ? QStringLiteral("например 472, 4702, 4R7 или 01C")
                                       : valuePlaceholder_);
    Edit1Change();
}

// Reads the entry at every change and shows what it makes, or why it makes
// nothing; Ok only while it makes bands.
void TForm3::Edit1Change() {
    const bool code = ui->CheckBox1->isChecked();
    const QByteArray text = ui->Edit1->text().toUtf8();
    const auto result = colorcode::ReadEntry(std::string_view(text.data(), text.size()), shown_,
                                             code ? colorcode::Marking::SmdCode
                                                  : colorcode::Marking::Value);
    if (const auto *refusal = std::get_if<colorcode::Refusal>(&result)) {
        bands_.reset();
        ui->BandLine1->ShowSentence(Utf8(refusal->reason));
    } else {
        const auto &entry = std::get<colorcode::Entry>(result);
        bands_ = entry.reading;
        // Without a tolerance typed, the one the window shows stays; colour
        // words name every band (three: none for the tolerance).
        auto &tolerance = bands_->bands[colorcode::ToleranceBand(bands_->count)];
        QString note;
        if (!tolerance) {
            if (!entry.words) tolerance = shownTolerance_;
            note = tolerance ? QStringLiteral("— допуск как был: ") +
                                   Utf8(colorcode::Describe(*tolerance).toleranceText)
                             : BandLine::NoToleranceNote();
        }
        QStringList above, below;
        if (entry.code) above.append(Utf8(*entry.code));
        if (entry.words && entry.words->temperatureLine)
            below.append(Utf8(*entry.words->temperatureLine));
        if (const auto nearest = colorcode::NearestLine(*bands_, entry.series))
            below.append(Utf8(*nearest));
        if (const auto aside = colorcode::SetAsideLine(entry)) below.append(Utf8(*aside));
        if (entry.words) {
            // The colours as written, the sixth too, and what they read.
            QList<BandLine::Band> bands;
            for (const auto &colour : bands_->bands)
                if (colour)
                    bands.append({LookOf(*colour), Utf8(colorcode::Describe(*colour).entry)});
            if (const auto sixth = entry.words->temperatureBand)
                bands.append({LookOf(*sixth), Utf8(colorcode::Describe(*sixth).entry)});
            ui->BandLine1->ShowBands(Utf8(colorcode::kWordsLead), bands,
                                     Utf8(entry.words->tail), above, below);
        } else {
            ui->BandLine1->ShowReading(*bands_, note, above, below);
        }
    }
    ui->Button1->setEnabled(bands_.has_value());
}

void TForm3::Button1Click() {
    if (bands_) accept();
}

void TForm3::Button2Click() { reject(); }
