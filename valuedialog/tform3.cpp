// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform3.h"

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
    // Room for one character more than is read, counted in UTF-16 units as
    // the field counts (a character outside the BMP, an emoji, takes two): a
    // longer text (a paste) is cut to a length that is still refused as too
    // long, never read cut off.
    ui->Edit1->setMaxLength(2 * (static_cast<int>(colorcode::kLongestValueText) + 1));
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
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
                                              const QString &text) {
    shown_ = shown.count;
    shownTolerance_ = shown.bands[colorcode::ToleranceBand(shown.count)];
    ui->Edit1->setText(text);
    Edit1Change();  // also where the text is the same as last time
    ui->Edit1->selectAll();
    ui->Edit1->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return bands_;
}

// Reads the entry at every change and shows what it makes, or why it makes
// nothing; Ok only while it makes bands.
void TForm3::Edit1Change() {
    const QByteArray text = ui->Edit1->text().toUtf8();
    const auto result = colorcode::BandsForValue(std::string_view(text.data(), text.size()), shown_);
    if (const auto *refusal = std::get_if<colorcode::Refusal>(&result)) {
        bands_.reset();
        ui->BandLine1->ShowSentence(Utf8(refusal->reason));
    } else {
        bands_ = std::get<colorcode::Reading>(result);
        // Without a tolerance typed, the one the window shows stays.
        auto &tolerance = bands_->bands[colorcode::ToleranceBand(bands_->count)];
        QString note;
        if (!tolerance) {
            tolerance = shownTolerance_;
            note = tolerance ? QStringLiteral("— допуск как был: ") +
                                   Utf8(colorcode::Describe(*tolerance).toleranceText)
                             : QStringLiteral("— без допуска");
        }
        QList<BandLine::Band> bands;
        for (const auto &colour : bands_->bands)
            if (colour)
                bands.append({LookOf(*colour), Utf8(colorcode::Describe(*colour).entry)});
        ui->BandLine1->ShowBands(bands_->count == colorcode::BandCount::Five
                                     ? QStringLiteral("5 полос:")
                                     : QStringLiteral("4 полосы:"),
                                 bands, note);
    }
    ui->Button1->setEnabled(bands_.has_value());
}

void TForm3::Button1Click() {
    if (bands_) accept();
}

void TForm3::Button2Click() { reject(); }
