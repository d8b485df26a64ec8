// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list's designators ("R1, R7  10k", "R1,R7\t10k", "10k R3") taken
// off a line before its value is read. Toolkit-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace partslist {

struct Peeled {
    std::vector<std::string> designators;  // in the order written, ranges spelt out
    std::string_view rest;                 // the line without them, trimmed
};

// The designators that lead or end the line, and what stands between them.
// A designator is one to three capital Latin letters and one to four digits
// (R1, RN12, VR3), or a range of them with one prefix (R1-R4, R1–R4: R1, R2,
// R3, R4); they are parted by spaces, tabs, commas, semicolons or a colon.
// None are taken where nothing else would be left (a lone "R47" is a value).
Peeled PeelDesignators(std::string_view line);

}  // namespace partslist
