// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandsdelegate.h"

#include <QApplication>
#include <QPainter>

#include "partslistmodel.h"
#include "swatch.h"
#include "utf8.h"

namespace {
constexpr int kSwatch = 11;  // as in the value dialog's line of bands
constexpr int kAfterSwatch = 4;
constexpr int kBetweenBands = 10;
constexpr int kMargin = 4;

struct Band {
    colorcode::Colour colour;
    QString name;
};

QList<Band> BandsOf(const partslist::ListRow &row) {
    QList<Band> bands;
    if (row.bands)
        for (const auto &colour : row.bands->bands)
            if (colour) bands.append({*colour, Utf8(colorcode::Describe(*colour).entry)});
    return bands;
}
}  // namespace

BandsDelegate::BandsDelegate(const PartsListModel *model, QObject *parent)
    : QStyledItemDelegate(parent), model_(model) {}

void BandsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const {
    if (!model_->RowAt(index.row()).bands) {  // the cause, in italics, cut where too long
        QStyleOptionViewItem cause = option;
        cause.font.setItalic(true);
        cause.fontMetrics = QFontMetrics(cause.font);
        QStyledItemDelegate::paint(painter, cause, index);
        return;
    }
    // The cell's background and selection as any cell's, without its text.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics = option.fontMetrics;
    const QColor edge = SwatchEdge(option.palette);
    int x = option.rect.left() + kMargin;
    const int middle = option.rect.center().y();
    for (const Band &band : BandsOf(model_->RowAt(index.row()))) {
        PaintSwatch(*painter, QRect(x, middle - kSwatch / 2, kSwatch, kSwatch),
                    LookOf(band.colour, edge));
        x += kSwatch + kAfterSwatch;
        const int width = metrics.horizontalAdvance(band.name);
        painter->drawText(QRect(x, option.rect.top(), width, option.rect.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, band.name);
        x += width + kBetweenBands;
    }
    painter->restore();
}

// A cause asks for no width: the column is as wide as the bands, and a
// cause cut short shows whole in its tooltip.
QSize BandsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    int width = 2 * kMargin;
    const QList<Band> bands = BandsOf(model_->RowAt(index.row()));
    for (const Band &band : bands)
        width += kSwatch + kAfterSwatch + option.fontMetrics.horizontalAdvance(band.name);
    if (!bands.isEmpty()) width += kBetweenBands * static_cast<int>(bands.size() - 1);
    return {width, std::max(option.fontMetrics.height(), kSwatch + 2) + 4};
}
