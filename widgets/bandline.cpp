// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandline.h"

#include <QPainter>

#include "swatch.h"

namespace {
// Paints a lead text and then colour swatches with their names, all on one line centred in the
// widget's height. ShowBands stores the content and asks for a repaint, and paintEvent walks it
// from left to right without wrapping, so what runs past the right edge is cut off.
constexpr int kSwatch = 11;    // the swatch's side, a text line's height less two
constexpr int kAfterSwatch = 4;
constexpr int kBetweenBands = 10;
}  // namespace

BandLine::BandLine(QWidget *parent) : QWidget(parent) {}

void BandLine::ShowBands(const QString &lead, const QList<Band> &bands) {
    lead_ = lead;
    bands_ = bands;
    setAccessibleName(Text());
    update();
}

// With no bands the sentence is painted as the lead alone.
void BandLine::ShowSentence(const QString &sentence) { ShowBands(sentence, {}); }

QString BandLine::Text() const {
    QString text = lead_;
    for (const Band &band : bands_) text += QLatin1Char(' ') + band.name;
    return text;
}

void BandLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    painter.drawText(0, baseline, lead_);
    // From here x is the left edge of the next swatch; each band moves it on by 11 + 4, its name's
    // width and 10.
    int x = metrics.horizontalAdvance(lead_) + kBetweenBands;
    for (const Band &band : bands_) {
        PaintSwatch(painter, QRect(x, (height() - kSwatch) / 2, kSwatch, kSwatch), band.fill);
        x += kSwatch + kAfterSwatch;
        painter.drawText(x, baseline, band.name);
        x += metrics.horizontalAdvance(band.name) + kBetweenBands;
    }
}
