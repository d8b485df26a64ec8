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

void ShapeWidget::setOutlineColor(const QColor &color) {
    if (color == outline_) return;
    outline_ = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *) {
    // Filled rectangles rather than a stroked outline, so that a 1-pixel-wide
    // shape is exactly one black column and no antialiasing creeps in.
    //
    // Drawn on the device's pixel grid. At a fractional scale (1,5) a design
    // column covers one device column here and two there, so an outline one
    // design pixel wide would come out uneven. Instead each outline takes the
    // first device columns (rows) of its design column (row), as many as the
    // scale's whole part: every line of the drawing is then equally wide,
    // and where two shapes share a column (a lead and the body) their
    // outlines fall on the same device pixels.
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const auto deviceX = [&](int x) { return qRound(toDevice.map(QPointF(x, 0)).x()); };
    const auto deviceY = [&](int y) { return qRound(toDevice.map(QPointF(0, y)).y()); };
    const int line = std::max(1, static_cast<int>(devicePixelRatioF()));
    const int left = deviceX(0), top = deviceY(0);
    const int right = deviceX(width() - 1) + line, bottom = deviceY(height() - 1) + line;
    painter.setWorldTransform(toDevice.inverted());
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), outline_);
    const QRect inside(QPoint(left + line, top + line),
                       QPoint(deviceX(width() - 1) - 1, deviceY(height() - 1) - 1));
    if (inside.isValid()) painter.fillRect(inside, DrawingColour(fill_));
}
