// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A band's colour list. While it is dropped down, each entry shows, right of
// the colour's name and greyed, what the colour stands for in this list ("7",
// "×100", "±5%"); a screen reader hears the same as the entry's description.
// Closed, it shows the swatch and the name, as any list. The list owns what
// its entries are: the table they come from and the entries themselves are
// set by one call.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QIcon>

#include <array>
#include <optional>

#include "bandtables.h"

// Each colour's swatch, made on first use; one set for a window's lists.
class Swatches {
public:
    const QIcon &Of(colorcode::Colour colour);

    // The swatches' edge (see SwatchEdge); a new edge makes them anew.
    void SetEdge(const QColor &edge);

private:
    std::array<QIcon, 12> icons_;
    QColor edge_ = Qt::black;
};

class ColourList : public QComboBox {
    Q_OBJECT

public:
    explicit ColourList(QWidget *parent = nullptr);

    // Offers `table`'s colours in its order, each with its swatch: the first
    // time by filling the list, which then shows no entry; after that by
    // editing the entries in place, entry by entry. Edits from code: no pick
    // is sent, and which entry shows afterwards is the caller's to set.
    void Offer(colorcode::Table table, Swatches &swatches);

    // The table the entries now come from.
    colorcode::Table OfferedTable() const { return table_.value_or(colorcode::Table::FirstDigit); }

    // The row of the entry shown; none while the list shows nothing.
    std::optional<colorcode::Row> PickedRow() const;

    // Gives every entry its swatch again, after the swatches changed.
    void RenewSwatches(Swatches &swatches);

    // Shows `colour`'s entry; no entry for none or where the list lacks it.
    // Sends no pick.
    void ShowColour(std::optional<colorcode::Colour> colour);

    void showPopup() override;

private:
    std::optional<colorcode::Table> table_;  // none until first offered
};
