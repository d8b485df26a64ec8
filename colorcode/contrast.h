// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour contrast as WCAG 2 measures it, for keeping a colour readable on a
// dark background. Toolkit-free.
#pragma once

#include <cstdint>

namespace colorcode {

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb &) const = default;
};

// The relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// (lighter + 0,05) / (darker + 0,05): 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// Whether a background is darker than the text on it: a dark palette.
bool IsDark(Rgb background, Rgb text);

// `colour` as it is where it has at least `ratio` against `background`;
// otherwise mixed towards white or black by the least step of 1/255 that gets
// there (white first on a dark background, black first on a light one); the
// better of white and black where neither does.
Rgb Readable(Rgb colour, Rgb background, double ratio);

}  // namespace colorcode
