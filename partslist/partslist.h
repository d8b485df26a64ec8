// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole parts list read at once: each line read as the value dialog reads
// it, the lines of one value counted together with the designators they
// came from, the rows in the order asked for, and the table as text for a
// spreadsheet (tab-separated) or a file (CSV). Toolkit-free.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading.h"
#include "readout.h"

namespace partslist {

// One row of the table: a value with every line that names it, or a line
// that could not be read.
struct ListRow {
    std::size_t firstLine = 0;  // where the row's first line stands among the text's, from 0
    std::string text;           // that line as written, trimmed
    std::optional<colorcode::Reading> bands;  // none: not read
    std::string cause;                        // why not, in the value dialog's words
    std::vector<std::string> designators;     // from each of its lines, in order
    int parts = 0;  // each line counts its designators, or one where it has none
};

// Each line that is not blank read as the value dialog reads it for a window
// that shows `shown` bands (colorcode::ReadEntry, a value), after its
// designators are taken off (PeelDesignators; where the rest is not read but
// the whole line is, as a value, the whole line). A value read again (the
// same bands, whichever way it is written) adds its line to its first row;
// a line not read is a row of its own. Rows in the order of their first line.
std::vector<ListRow> ReadList(std::string_view text, colorcode::BandCount shown);

enum class Order {
    AsWritten,    // by the row's first line
    ByValue,      // lowest first, then by tolerance, the tightest first
    ByFirstBand,  // by the bands' colours in the colour code's order, band by band
};

// The rows' indexes in that order. Sorted, the rows not read come last, as
// written; rows alike in the order keep their written order.
std::vector<std::size_t> Ordered(const std::vector<ListRow> &rows, Order order);

enum class Column { Line, Value, Tolerance, Bands, Series, Parts, Cause };
inline constexpr std::array kColumns = {Column::Line,  Column::Value,  Column::Tolerance,
                                        Column::Bands, Column::Series, Column::Parts,
                                        Column::Cause};

// The column's heading: "Строка", "Номинал", "Допуск", "Полосы", "Ряд",
// "Количество", "Причина".
std::string_view Heading(Column column);

// A cell's text: the line; the value ("4,7 кОм"); its tolerance ("±5%", empty
// without one); the bands' colour names ("Желтый Фиолетовый Красный
// Золотистый"); the smallest series that holds the value ("E12") or
// "нестандартный"; the parts ("R1, R7, R12 — 3 шт.", "2 шт."); and for a
// line not read, its cause alone, the other cells but the line empty.
std::string CellText(const ListRow &row, Column column);

// The table with its headings as tab-separated lines, as a spreadsheet takes
// a paste (a tab or line break inside a cell becomes a space); rows in the
// order given.
std::string TabSeparated(const std::vector<ListRow> &rows, const std::vector<std::size_t> &order);

// The same as CSV (RFC 4180: commas, CRLF line ends, a cell with a comma,
// quote or line break in quotes, its quotes doubled), UTF-8 after a byte
// order mark so that a spreadsheet knows the encoding.
std::string CommaSeparated(const std::vector<ListRow> &rows, const std::vector<std::size_t> &order);

}  // namespace partslist
