// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapewidget.h"

#include <QPainter>

#include "swatch.h"

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) {
    // Part of the picture, not a control: clicks go to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFillColor(colorcode::TColor color) {
    if (color == fill_) return;
    fill_ = color;
    update();
}

QColor ShapeWidget::ToQColor(colorcode::TColor color) { return DrawingColour(color); }

void ShapeWidget::paintEvent(QPaintEvent *) {
    // Filled rectangles rather than a stroked outline, so that a 1-pixel-wide
    // shape is exactly one black column and no antialiasing creeps in.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (inside.isValid()) painter.fillRect(inside, ToQColor(fill_));
}
