// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourlist.h"

#include <QAbstractItemView>
#include <QPainter>

#include "utf8.h"

namespace {

// Space between a name and its meaning, and after the meaning.
constexpr int kGap = 12;
constexpr int kMargin = 6;

// Paints an entry as the list's own delegate does, then its meaning (the
// entry's accessible description) at the right, in the placeholder colour.
class MeaningDelegate : public QAbstractItemDelegate {
public:
    MeaningDelegate(QAbstractItemDelegate *entry, QObject *parent)
        : QAbstractItemDelegate(parent), entry_(entry) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        entry_->paint(painter, option, index);
        const QString meaning = index.data(Qt::AccessibleDescriptionRole).toString();
        if (meaning.isEmpty()) return;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(option.rect.adjusted(0, 0, -kMargin, 0), Qt::AlignRight | Qt::AlignVCenter,
                          meaning);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return entry_->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate *entry_;
};

}  // namespace

ColourList::ColourList(QWidget *parent) : QComboBox(parent) {}

// The meanings are set as the list opens, not when it is filled: nothing of
// them is made before a list is first dropped down.
void ColourList::showPopup() {
    QAbstractItemView *entries = view();
    if (!meaningsPainted_) {
        entries->setItemDelegate(new MeaningDelegate(entries->itemDelegate(), entries));
        meaningsPainted_ = true;
    }
    const auto colours = colorcode::Entries(table_);
    const QFontMetrics metrics = entries->fontMetrics();
    int widest = 0;
    for (int row = 0; row < count() && row < static_cast<int>(colours.size()); ++row) {
        const QString meaning = Utf8(colorcode::MeaningOf(table_, colours[row]));
        setItemData(row, meaning, Qt::AccessibleDescriptionRole);
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row)) + kGap +
                                      metrics.horizontalAdvance(meaning));
    }
    // Wide enough for the swatch, the longest name and its meaning, with the
    // margins the entry's own painting takes on either side.
    const int frame = 2 * entries->frameWidth() + 4 * kMargin;
    entries->setMinimumWidth(iconSize().width() + widest + frame);
    QComboBox::showPopup();
}
