// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What colour a band is: its measured (balanced) colour against the
// references and the colours the camera has shown before.
#pragma once

#include <span>
#include <vector>

#include "photoreading.h"

namespace photo {

// The difference between two colours as a band shows them: CIE76 with the
// lightness counted half, since shading on the round body moves it most.
float Difference(const Lab &a, const Lab &b);

// A paint as it looks balanced, for a band colour.
Lab Reference(colorcode::Colour colour);

// The body's paints, balanced against: beige (carbon film) and blue (metal
// film), in sRGB 0..1.
struct BodyPaint {
    const char *name;
    float r, g, b;
};
std::span<const BodyPaint> BodyPaints();  // beige first, then blue

// The likeliest three colours of `measured`, and whether the likeliest is
// close to a colour known for it. A learned colour stands for its colour in
// place of the reference: the nearest learned samples count. The chances
// add up to less than 1 for a colour far from every known one: it may be
// no band at all.
struct Classified {
    std::vector<ColourChance> colours;
    bool familiar = false;
};
Classified Classify(const Lab &measured, std::span<const KnownColour> known);

// Whether `measured` is close to a colour known for `colour`: a learned one
// where the camera has shown it, else its reference.
bool Familiar(const Lab &measured, colorcode::Colour colour, std::span<const KnownColour> known);

}  // namespace photo
