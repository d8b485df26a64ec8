// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "swatch.h"

#include <QPainter>
#include <QPixmap>

QColor DrawingColour(colorcode::TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void PaintSwatch(QPainter &painter, const QRect &square, const QColor &fill, int outline) {
    painter.fillRect(square, Qt::black);
    painter.fillRect(square.adjusted(outline, outline, -outline, -outline), fill);
}

QIcon SwatchIcon(const QColor &fill) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintSwatch(painter, QRect(2 * scale, 2 * scale, 12 * scale, 12 * scale), fill, scale);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
