// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandline.h"

#include <QPainter>

#include "swatch.h"
#include "utf8.h"

namespace {
// Lays out and paints a run of words and colour swatches, wrapped to the widget's width. The Show
// methods all end in ShowBands, which stores the parts; Pieces cuts these into unbreakable units
// and Layout gives each unit a box. Painting, the height for a width and the painted area all go
// through Layout, so they agree for the same width and font. No layout is kept: each call works it
// out again from the stored parts.
constexpr int kSwatch = 11;  // the swatch's side, a text line's height less two
constexpr int kAfterSwatch = 4;
constexpr int kBetweenBands = 10;
}  // namespace

BandLine::BandLine(QWidget *parent) : QWidget(parent) {}

void BandLine::ShowBands(const QString &lead, const QList<Band> &bands, const QString &note,
                         const QStringList &above, const QStringList &below) {
    lead_ = lead;
    bands_ = bands;
    note_ = note;
    above_ = above;
    below_ = below;
    // Text reads the members, so they have to be set first.
    setAccessibleName(Text());
    // The height depends on how the new text wraps, so a parent layout must ask for it again;
    // update alone only repaints.
    updateGeometry();
    update();
}

void BandLine::ShowReading(const colorcode::Reading &reading, const QString &note,
                           const QStringList &above, const QStringList &below) {
    QList<Band> bands;
    for (const auto &colour : reading.bands)
        if (colour) bands.append({LookOf(*colour), Utf8(colorcode::Describe(*colour).entry)});
    // The lead follows the reading's count, not the number of swatches: a four-band reading
    // without a tolerance colour still begins "4 полосы:".
    ShowBands(reading.count == colorcode::BandCount::Five ? QStringLiteral("5 полос:")
                                                          : QStringLiteral("4 полосы:"),
              bands, note, above, below);
}

// The defaults for the note and the lines above and below clear what an earlier reading left.
void BandLine::ShowSentence(const QString &sentence) { ShowBands(sentence, {}); }

QString BandLine::NoToleranceNote(const QString &value) {
    // Named so that the bytes outlive the view passed on below.
    const QByteArray text = value.toUtf8();
    return QStringLiteral("— ") +
           Utf8(colorcode::NoToleranceNote(std::string_view(text.constData(), text.size())));
}

QString BandLine::Text() const {
    QString text = lead_;
    for (const Band &band : bands_) text += QLatin1Char(' ') + band.name;
    if (!note_.isEmpty()) text += QLatin1Char(' ') + note_;
    return (above_ + QStringList{text} + below_).join(QLatin1Char('\n'));
}

QList<BandLine::Piece> BandLine::Pieces() const {
    QList<Piece> pieces;
    const auto words = [&](const QString &text, bool ownLine = false) {
        // Only the first word of such a line forces a break; the rest wrap as usual.
        bool first = ownLine;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            pieces.append({word, std::nullopt, first});
            first = false;
        }
    };
    for (const QString &line : above_) words(line, true);
    words(lead_, true);
    for (const Band &band : bands_) pieces.append({band.name, band.look});
    words(note_);
    for (const QString &line : below_) words(line, true);
    return pieces;
}

// Left to right, a piece onto the next line where it would run past the
// right edge (a piece wider than the line stands alone on its own).
QList<BandLine::Placed> BandLine::Layout(int lineWidth) const {
    const QFontMetrics metrics = fontMetrics();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int lineHeight = std::max(metrics.height(), kSwatch + 2);
    QList<Placed> placed;
    int x = 0, y = 0;
    for (const Piece &piece : Pieces()) {
        const int width =
            (piece.swatch ? kSwatch + kAfterSwatch : 0) + metrics.horizontalAdvance(piece.text);
        const int gap = placed.isEmpty() ? 0 : piece.swatch ? kBetweenBands : space;
        // The first piece never breaks, or a blank line would stand on top. At x 60 in a line of
        // 100, a band 35 wide needs 60 + 10 + 35 = 105 and moves down, where the gap is dropped.
        if (!placed.isEmpty() && (piece.startsLine || (x > 0 && x + gap + width > lineWidth))) {
            x = 0;
            y += lineHeight;
        } else {
            x += gap;
        }
        placed.append({piece, QRect(x, y, width, lineHeight)});
        x += width;
    }
    return placed;
}

QRect BandLine::PaintedRect() const {
    QRect painted;
    for (const Placed &p : Layout(width())) painted |= p.box;
    return painted;
}

int BandLine::heightForWidth(int width) const {
    QRect painted;
    for (const Placed &p : Layout(width)) painted |= p.box;
    // QRect's bottom is top + height - 1, so two lines of 16 give 31 + 1 = 32; with no pieces the
    // null rectangle's -1 gives 0.
    return painted.bottom() + 1;
}

QSize BandLine::sizeHint() const { return {width(), heightForWidth(width())}; }

void BandLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    for (const Placed &p : Layout(width())) {
        const int baseline =
            p.box.top() + (p.box.height() + metrics.ascent() - metrics.descent()) / 2;
        int x = p.box.left();
        if (p.piece.swatch) {
            const QRect square(x, p.box.top() + (p.box.height() - kSwatch) / 2, kSwatch, kSwatch);
            SwatchLook look = *p.piece.swatch;
            // Taken at each painting, so the edge follows the current palette whatever edge the
            // band was stored with.
            look.edge = SwatchEdge(palette());
            PaintSwatch(painter, square, look);
            x += kSwatch + kAfterSwatch;
        }
        painter.drawText(x, baseline, p.piece.text);
    }
}
