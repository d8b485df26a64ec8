// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "swatch.h"

#include <QPainter>
#include <QPixmap>

#include "readablecolours.h"

// Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The top byte is
// ignored.
QColor DrawingColour(colorcode::TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

SwatchLook LookOf(colorcode::Colour colour, const QColor &edge) {
    const bool metal = colour == colorcode::Colour::Gold || colour == colorcode::Colour::Silver;
    return {DrawingColour(colorcode::Describe(colour).drawing), metal, edge};
}

QColor SwatchEdge(const QPalette &palette) {
    return DarkPalette(palette) ? palette.color(QPalette::Text) : QColor(Qt::black);
}

void PaintSwatch(QPainter &painter, const QRect &square, const SwatchLook &look, int outline) {
    // The edge colour fills the whole square first; what the inside leaves uncovered is the
    // outline.
    painter.fillRect(square, look.edge);
    const QRect inside = square.adjusted(outline, outline, -outline, -outline);
    if (!look.metal) {
        painter.fillRect(inside, look.fill);
        return;
    }
    // Light at the top, brightest a third of the way down, dark at the
    // bottom, as light falls on a metal: one row at a time (plain fills, no
    // gradient brush: the lists' swatches are made at start-up).
    const QColor top = look.fill.lighter(125), shine = look.fill.lighter(150),
                 bottom = look.fill.darker(190);
    // Blends each channel linearly: `t` 0 gives `a`, 1 gives `b`.
    const auto mix = [](const QColor &a, const QColor &b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    const int rows = inside.height();
    for (int row = 0; row < rows; ++row) {
        // The first row is 0 and the last 1; a single row takes 0, which avoids dividing by zero.
        const double at = rows > 1 ? double(row) / (rows - 1) : 0.0;
        // Both blends meet at `shine`, so no step shows at 0.35. With 10 rows, row 3 (0.33) is
        // almost `shine`, and row 4 (0.44) is about a seventh of the way to `bottom`.
        const QColor colour = at < 0.35 ? mix(top, shine, at / 0.35)
                                        : mix(shine, bottom, (at - 0.35) / 0.65);
        painter.fillRect(QRect(inside.left(), inside.top() + row, inside.width(), 1), colour);
    }
}

QIcon SwatchIcon(const SwatchLook &look) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Everything grows with the scale, the outline too: at 2, a 24-pixel square with a 2-pixel
        // edge, 4 pixels in from the sides of a 32-pixel pixmap.
        PaintSwatch(painter, QRect(2 * scale, 2 * scale, 12 * scale, 12 * scale), look, scale);
        // Ends painting before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
