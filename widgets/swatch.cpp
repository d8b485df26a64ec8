// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "swatch.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "readablecolours.h"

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
    painter.fillRect(square, look.edge);
    const QRect inside = square.adjusted(outline, outline, -outline, -outline);
    if (!look.metal) {
        painter.fillRect(inside, look.fill);
        return;
    }
    // Light at the top left, dark at the bottom right, with a bright streak
    // a third of the way, as light falls on a metal.
    QLinearGradient shine(inside.topLeft(), inside.bottomRight());
    shine.setColorAt(0.0, look.fill.lighter(125));
    shine.setColorAt(0.35, look.fill.lighter(150));
    shine.setColorAt(1.0, look.fill.darker(190));
    painter.fillRect(inside, shine);
}

QIcon SwatchIcon(const SwatchLook &look) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintSwatch(painter, QRect(2 * scale, 2 * scale, 12 * scale, 12 * scale), look, scale);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
