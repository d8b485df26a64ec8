// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photoview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// A press that moves farther than this is a drag, not a click (pixels).
constexpr double kDragStart = 6;
}  // namespace

PhotoView::PhotoView(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Moves then arrive only while a button is held, which is all that drawing a line needs.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
}

void PhotoView::SetPhoto(const QImage &photo) {
    photo_ = photo;
    // Emptied here because paintEvent compares sizes alone and would go on showing the old photo
    // if the new one scales to the same size.
    scaled_ = QPixmap();
    outline_.clear();
    marks_.clear();
    update();
}

void PhotoView::SetFound(const QPolygonF &outline, const QLineF &axis, const QList<Mark> &marks) {
    // Kept in the photo's pixels and converted at each use, so a resize leaves them valid.
    outline_ = outline;
    axis_ = axis;
    marks_ = marks;
    update();
}

// The photo's place in the widget, centred with its proportions kept: 4000×3000 in a widget of
// 800×800 gives 800×600 at (0, 100).
QRectF PhotoView::PhotoRect() const {
    if (photo_.isNull()) return {};
    const QSizeF size = QSizeF(photo_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QPointF PhotoView::ToWidget(const QPointF &image) const {
    const QRectF rect = PhotoRect();
    if (rect.isEmpty()) return {};
    const double scale = rect.width() / photo_.width();
    return rect.topLeft() + image * scale;
}

// The inverse of ToWidget. With that same photo and widget, (400, 400) becomes (400, 300) × 5 =
// (2000, 1500). Points beside the photo are not clamped to it.
QPointF PhotoView::ToImage(const QPointF &widget) const {
    const QRectF rect = PhotoRect();
    if (rect.isEmpty()) return {};
    const double scale = photo_.width() / rect.width();
    return (widget - rect.topLeft()) * scale;
}

std::optional<QPointF> PhotoView::MarkAt(int index) const {
    // NumberAt indexes marks_ unchecked, so the range is checked here.
    if (photo_.isNull() || index < 0 || index >= marks_.size()) return std::nullopt;
    return NumberAt(index);
}

// Off the body, square to its axis: past the outline's farthest point from
// the axis, above it for the first band, below for the second and so on.
QPointF PhotoView::NumberAt(int index) const {
    const QPointF centre = ToWidget(marks_[index].centre);
    const QLineF axis(ToWidget(axis_.p1()), ToWidget(axis_.p2()));
    // An axis under a pixel long gives no usable direction to divide out; the number then sits on
    // the band.
    if (axis.length() < 1) return centre;
    // A unit vector square to the axis. For a level axis it is (0, 1) or (0, -1); y grows
    // downwards, so the flip below makes it point up.
    QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length();
    if (across.y() > 0) across = -across;  // the first side is the upper one
    if (index % 2 == 1) across = -across;
    double halfWidth = 0;
    for (const QPointF &point : outline_) {
        const QPointF d = ToWidget(point) - axis.p1();
        halfWidth = std::max(halfWidth, std::abs(d.x() * across.x() + d.y() * across.y()));
    }
    // With a half width of 40 and a radius of 17, a band centred on the axis gets its number 63
    // pixels away, leaving 6 between outline and disc.
    return centre + across * (halfWidth + MarkRadius() + 6);
}

double PhotoView::MarkRadius() const { return fontMetrics().height() * 0.75 + 2; }

std::optional<int> PhotoView::MarkUnder(const QPointF &point) const {
    // Either the number or the band itself may be hit; where two marks overlap, the lower index
    // wins.
    for (int i = 0; i < marks_.size(); ++i)
        for (const QPointF &at : {NumberAt(i), ToWidget(marks_[i].centre)}) {
            const QPointF d = at - point;
            if (std::hypot(d.x(), d.y()) <= MarkRadius()) return i;
        }
    return std::nullopt;
}

void PhotoView::resizeEvent(QResizeEvent *event) {
    scaled_ = QPixmap();
    QWidget::resizeEvent(event);
}

// A line that shows on any photo: white over a wider dark line.
void PhotoView::PaintLine(QPainter &painter, const QPolygonF &line, bool closed) const {
    for (const auto &[colour, width] : {std::pair{QColor(0, 0, 0, 200), 4.0},
                                        std::pair{QColor(Qt::white), 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPolygon also fills with the painter's brush, so callers set NoBrush first.
        closed ? painter.drawPolygon(line) : painter.drawPolyline(line);
    }
}

void PhotoView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF rect = PhotoRect();
    if (rect.isEmpty()) return;
    // In device pixels, so that the photo stays sharp on a scaled display: 800×600 at a ratio of
    // 1.5 is 1200×900. A changed ratio thus rebuilds the pixmap too.
    const QSize device = (rect.size() * devicePixelRatioF()).toSize();
    if (scaled_.size() != device) {
        // Scaled to exactly `device`: a size rounded otherwise would fail the comparison above and
        // be scaled anew at each paint.
        scaled_ = QPixmap::fromImage(
            photo_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(rect.topLeft(), scaled_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    if (!outline_.isEmpty()) {
        QPolygonF outline;
        for (const QPointF &point : outline_) outline << ToWidget(point);
        PaintLine(painter, outline, true);
    }
    // Both ends are already in widget coordinates, unlike the outline.
    if (pressed_ && dragTo_) PaintLine(painter, QPolygonF{*pressed_, *dragTo_}, false);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const double radius = MarkRadius();
    for (int i = 0; i < marks_.size(); ++i) {
        const QPointF band = ToWidget(marks_[i].centre), number = NumberAt(i);
        const QPointF toBand = band - number;
        const double length = std::hypot(toBand.x(), toBand.y());
        // The tie from the disc's edge to a ring on the band.
        painter.setBrush(Qt::NoBrush);
        // When number and band are closer than this, the ends of the tie would cross; the check
        // also keeps a zero length out of the divisions.
        if (length > radius + 3)
            PaintLine(painter, QPolygonF{number + toBand * (radius / length),
                                         band - toBand * (3 / length)}, false);
        QPainterPath ring;
        ring.addEllipse(band, 3, 3);
        PaintLine(painter, ring.toFillPolygon(), true);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawEllipse(number, radius, radius);
        painter.drawText(QRectF(number - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                         Qt::AlignCenter, marks_[i].number);
    }
}

void PhotoView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = event->position();
    dragTo_.reset();
}

void PhotoView::mouseMoveEvent(QMouseEvent *event) {
    if (!pressed_) return QWidget::mouseMoveEvent(event);
    const QPointF d = event->position() - *pressed_;
    // Once begun, a drag stays one, even if the pointer comes back near the press.
    if (dragTo_ || std::hypot(d.x(), d.y()) > kDragStart) {
        dragTo_ = event->position();
        update();
    }
}

void PhotoView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    // Copied before the reset, which comes ahead of the early return and the signals so that no
    // path leaves a press behind.
    const QPointF from = *pressed_;
    const bool drawn = dragTo_.has_value();
    pressed_.reset();
    dragTo_.reset();
    update();
    if (photo_.isNull()) return;
    if (drawn) {
        emit LineDrawn(ToImage(from), ToImage(event->position()));
    } else if (const auto mark = MarkUnder(from)) {
        // The point sent is the bottom of the number's disc, even where the band was clicked.
        const QPointF centre = NumberAt(*mark);
        emit MarkClicked(*mark, mapToGlobal(QPointF(centre.x(), centre.y() + MarkRadius())).toPoint());
    }
}
