// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list's "Полосы" cells: each band a swatch of its colour and its
// name ("■ Желтый ■ Фиолетовый ■ Красный"), as the value dialog's line shows
// them; for a line not read, its cause in italics.
#pragma once

#include <QStyledItemDelegate>

class PartsListModel;

class BandsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    BandsDelegate(const PartsListModel *model, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const PartsListModel *model_;
};
