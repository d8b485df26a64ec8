// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partslistmodel.h"

#include "utf8.h"

using partslist::Column;

// Keeps the rows in the order they were read, with a separate list of indexes for the order shown,
// and answers the view through that list. A row number from the view must go through `shown_` to
// reach its data, as RowAt does. New rows reset the model, which drops the view's selection; a new
// order is announced as a layout change, with the persistent indexes moved along. The copies as
// text use the same index list, so they match the table.
void PartsListModel::SetRows(std::vector<partslist::ListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    shown_ = partslist::Ordered(rows_, order_);
    endResetModel();
}

void PartsListModel::SetOrder(partslist::Order order) {
    if (order == order_) return;
    order_ = order;
    // The same rows, moved: the view keeps its selection on the row it was on.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> wasAt;  // each persistent index's row in rows_
    // Taken before `shown_` is replaced, since the old view rows mean nothing afterwards.
    for (const QModelIndex &index : before) wasAt.push_back(shown_[index.row()]);
    shown_ = partslist::Ordered(rows_, order_);
    std::vector<int> rowOf(rows_.size());
    // Turns `shown_` round, from view row to stored row into the reverse. With `shown_` {2, 0, 1},
    // `rowOf` is {1, 2, 0}: an index on stored row 0 moves to view row 1.
    for (std::size_t at = 0; at < shown_.size(); ++at) rowOf[shown_[at]] = static_cast<int>(at);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf[wasAt[static_cast<std::size_t>(i)]], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// `row` isn't checked and must be below rowCount(). The reference lasts until the next SetRows.
const partslist::ListRow &PartsListModel::RowAt(int row) const {
    return rows_[shown_[static_cast<std::size_t>(row)]];
}

std::string PartsListModel::TabSeparated() const {
    return partslist::TabSeparated(rows_, shown_);
}

std::string PartsListModel::CommaSeparated() const {
    return partslist::CommaSeparated(rows_, shown_);
}

// A valid parent is a cell, and cells have no children in a flat table.
int PartsListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int PartsListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(partslist::kColumns.size());
}

QVariant PartsListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const Column column = partslist::kColumns[static_cast<std::size_t>(index.column())];
    const partslist::ListRow &row = RowAt(index.row());
    // A line not read has its cause where its bands would be.
    const Column shown = column == Column::Bands && !row.bands ? Column::Cause : column;
    const QString text = Utf8(partslist::CellText(row, shown));
    // The long cells whole in a tooltip, where the column may cut them.
    if (role == Qt::ToolTipRole)
        return shown == Column::Line || shown == Column::Cause || shown == Column::Parts
                   ? QVariant(text)
                   : QVariant();
    return text;
}

QVariant PartsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return Utf8(partslist::Heading(partslist::kColumns[static_cast<std::size_t>(section)]));
}
