// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list's rows as a table for a view: one row a value (or a line
// not read), a column each of partslist::kColumns, in the order asked for;
// a line not read shows its cause in the "Полосы" column too (a view may
// hide "Причина" then).
// The cells' texts come from the core as the view asks for them, so a list
// of thousands of lines costs only the rows on screen.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "partslist.h"

class PartsListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows read anew, shown in the order kept.
    void SetRows(std::vector<partslist::ListRow> rows);
    void SetOrder(partslist::Order order);
    partslist::Order CurrentOrder() const { return order_; }

    // The row shown at `row`, counted as the view shows them.
    const partslist::ListRow &RowAt(int row) const;
    // Every row, as the view shows them, as tab-separated text and as CSV.
    std::string TabSeparated() const;
    std::string CommaSeparated() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<partslist::ListRow> rows_;
    std::vector<std::size_t> shown_;  // indexes into rows_, in the order kept
    partslist::Order order_ = partslist::Order::AsWritten;
};
