// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted line split into the fields a parts list writes: "49.9k/1%/R0402",
// "R14;4k7;Stackpole;RMCF0402FT4K70", a spreadsheet's row with tabs.
// Toolkit-free.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace colorcode {

struct Field {
    std::size_t begin = 0, end = 0;  // bytes in the line
};

struct Fields {
    std::vector<Field> fields;  // each with some text; empty ones left out
    // Columns: the fields a tab, ';', '|' or a ',' separates (not '/'), as a
    // spreadsheet or a BOM file writes a row.
    std::size_t columns = 1;
};

// The line's fields. Separators: a tab, ';' and '|'; '/' and ',' where text
// stands on both sides and they can't be part of what a field says: no '/'
// in a power's fraction (1/4 W), in +/-, ppm/K or N/A; no ',' that can be a
// decimal comma (between digits, no letter before them: 4,7 but R14,4k7).
Fields SplitFields(std::string_view line);

}  // namespace colorcode
