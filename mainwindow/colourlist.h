// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A band's colour list. While it is dropped down, each entry shows, right of
// the colour's name and greyed, what the colour stands for in this list ("7",
// "×100", "±5%"); a screen reader hears the same as the entry's description.
// Closed, it shows the swatch and the name, as any list.
#pragma once

#include <QComboBox>

#include "bandtables.h"

class ColourList : public QComboBox {
    Q_OBJECT

public:
    explicit ColourList(QWidget *parent = nullptr);

    // The table the entries now come from, in its order.
    void SetTable(colorcode::Table table) { table_ = table; }

    void showPopup() override;

private:
    colorcode::Table table_ = colorcode::Table::FirstDigit;
};
