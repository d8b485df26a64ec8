// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain rectangle: a 1-pixel black outline inside its bounds around a solid
// fill. Stands for the bands, body, leads and leader lines of the drawing.
#pragma once

#include <QWidget>

#include "bandtables.h"

class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    explicit ShapeWidget(QWidget *parent = nullptr);

    // The fill as a 0x00BBGGRR value; white until set.
    colorcode::TColor fillColor() const { return fill_; }
    void setFillColor(colorcode::TColor color);

    // The outline; black unless a dark palette needs another.
    void setOutlineColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    colorcode::TColor fill_ = colorcode::clWhite;
    QColor outline_ = Qt::black;
};
