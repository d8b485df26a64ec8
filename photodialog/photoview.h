// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo, scaled to fit, with the body found outlined and each band marked
// at its centre: a small ring on the band, and its number (white on a dark
// disc, readable on any photo) beside the body, tied to the ring by a line,
// so that the number hides no band; the numbers alternate sides, so that
// close bands' numbers do not overlap. A drag draws a line along the body; a
// click on a number (or on its ring) asks for that band's colour.
#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

#include <optional>

class PhotoView : public QWidget {
    Q_OBJECT

public:
    struct Mark {
        QPointF centre;  // in the image
        QString number;  // "2"
    };

    explicit PhotoView(QWidget *parent = nullptr);

    // The photo, with nothing drawn on it.
    void SetPhoto(const QImage &photo);
    // What was found on it: the body's outline, its axis (the marks stand
    // off it) and the bands' marks.
    void SetFound(const QPolygonF &outline, const QLineF &axis, const QList<Mark> &marks);

    // Where mark `index`'s number is drawn, in the widget; none before a photo.
    std::optional<QPointF> MarkAt(int index) const;
    // The widget's point for an image point, and back.
    QPointF ToWidget(const QPointF &image) const;
    QPointF ToImage(const QPointF &widget) const;

    QSize sizeHint() const override { return {640, 400}; }

signals:
    // The user drew a line from `from` to `to` (image pixels).
    void LineDrawn(QPointF from, QPointF to);
    // The user clicked mark `index`; `below` is the global point under it.
    void MarkClicked(int index, QPoint below);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF PhotoRect() const;  // where the photo is painted
    double MarkRadius() const;
    std::optional<int> MarkUnder(const QPointF &point) const;
    QPointF NumberAt(int index) const;
    void PaintLine(QPainter &painter, const QPolygonF &line, bool closed) const;

    QImage photo_;
    QPixmap scaled_;  // the photo at PhotoRect()'s size, made on demand
    QPolygonF outline_;
    QLineF axis_;
    QList<Mark> marks_;
    std::optional<QPointF> pressed_;  // where the left button went down
    std::optional<QPointF> dragTo_;   // while drawing a line
};
