// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourlist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include "swatch.h"
#include "utf8.h"

namespace {

// The row's margins, the space after the swatch, and between the name and
// its meaning.
constexpr int kMargin = 4;
constexpr int kAfterSwatch = 4;
constexpr int kGap = 16;

// An open list's entry: its swatch and name at the left, as the list shows
// them, and its meaning (the entry's accessible description) at the right,
// in the placeholder colour.
class MeaningDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString name = item.text;
        const QIcon swatch = item.icon;
        // The row's background and highlight, as the style draws them.
        item.text.clear();
        item.icon = QIcon();
        item.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        QRect row = option.rect;
        // The row may run past the visible width; the meaning stays in sight.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
            row.setRight(std::min(row.right(), view->viewport()->width() - 1));
        row.adjust(kMargin, 0, -kMargin, 0);
        const QSize size = option.decorationSize;
        swatch.paint(painter, QRect(QPoint(row.left(), row.center().y() - size.height() / 2), size));
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(row.adjusted(size.width() + kAfterSwatch, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, name);
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                          index.data(Qt::AccessibleDescriptionRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const QFontMetrics metrics(option.font);
        const QString meaning = index.data(Qt::AccessibleDescriptionRole).toString();
        const int width = kMargin + option.decorationSize.width() + kAfterSwatch +
                          metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + kGap +
                          metrics.horizontalAdvance(meaning) + kMargin;
        return {width, std::max(metrics.height(), option.decorationSize.height()) + 2};
    }
};

}  // namespace

const QIcon &Swatches::Of(colorcode::Colour colour) {
    QIcon &icon = icons_[static_cast<std::size_t>(colour)];
    if (icon.isNull()) icon = SwatchIcon(LookOf(colour, edge_));
    return icon;
}

void Swatches::SetEdge(const QColor &edge) {
    if (edge == edge_) return;
    edge_ = edge;
    icons_ = {};
}

void ColourList::RenewSwatches(Swatches &swatches) {
    const auto colours = colorcode::Entries(OfferedTable());
    for (int row = 0; row < count() && row < static_cast<int>(colours.size()); ++row)
        setItemIcon(row, swatches.Of(colours[row]));
}

ColourList::ColourList(QWidget *parent) : QComboBox(parent) {}

void ColourList::Offer(colorcode::Table table, Swatches &swatches) {
    const auto entryText = [](colorcode::Colour colour) {
        return Utf8(colorcode::Describe(colour).entry);
    };
    if (!table_) {
        for (const colorcode::Colour colour : colorcode::Entries(table))
            addItem(swatches.Of(colour), entryText(colour));
        setCurrentIndex(-1);
    } else {
        for (const colorcode::ListEdit &edit : colorcode::ListEdits(*table_, table)) {
            if (edit.kind == colorcode::ListEdit::Kind::Remove)
                removeItem(edit.index);
            else
                insertItem(edit.index, swatches.Of(edit.colour), entryText(edit.colour));
        }
    }
    table_ = table;
}

std::optional<colorcode::Row> ColourList::PickedRow() const {
    return colorcode::LookUp(OfferedTable(), currentIndex());
}

void ColourList::ShowColour(std::optional<colorcode::Colour> colour) {
    const auto index = colour ? colorcode::IndexOf(OfferedTable(), *colour) : std::nullopt;
    setCurrentIndex(index.value_or(-1));
}

// The meanings are set as the list opens, not when it is filled: nothing of
// them is made before a list is first dropped down.
void ColourList::showPopup() {
    QAbstractItemView *entries = view();
    if (!dynamic_cast<MeaningDelegate *>(entries->itemDelegate()))
        entries->setItemDelegate(new MeaningDelegate(entries));
    const auto colours = colorcode::Entries(OfferedTable());
    for (int row = 0; row < count() && row < static_cast<int>(colours.size()); ++row)
        setItemData(row, Utf8(colorcode::MeaningOf(OfferedTable(), colours[row])),
                    Qt::AccessibleDescriptionRole);
    QComboBox::showPopup();
    // The drop-down is a window of its own, which QComboBox makes as wide as
    // the names alone need: widened to the widest entry with its meaning
    // before it is first painted, within the screen.
    QWidget *popup = entries->window();
    const int needed = entries->sizeHintForColumn(modelColumn()) + 2 * entries->frameWidth();
    if (popup->width() < needed) {
        QRect wider(popup->geometry().topLeft(), QSize(needed, popup->height()));
        const QRect screen = popup->screen()->availableGeometry();
        if (wider.right() > screen.right()) wider.moveRight(screen.right());
        popup->setGeometry(wider);
    }
}
