// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A program of someone else's that uses the core built on its own: it links
// against libcolorcode.a alone and prints one reading line.
#include <iostream>

#include "reading.h"

int main() {
    using enum colorcode::Colour;
    const colorcode::Reading reading{colorcode::BandCount::Four, {Yellow, Violet, Red, Gold}};
    const auto line = colorcode::ReadingLine(reading);
    std::cout << line.value_or("none") << '\n';
    return line ? 0 : 1;
}
