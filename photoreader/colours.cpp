// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace photo {

using colorcode::Colour;

namespace {

struct ReferenceRow {
    Colour colour;
    Lab lab;
};

// The band paints as balanced photos show them. Measured on the 29 photos of
// one rig (a Raspberry Pi camera over a backlit tray, beige carbon-film
// parts): each band's balanced colour, averaged over the photos of known
// value (scripts/photo_measure.sh --references); the colours those photos
// lack (green, blue, violet, grey, white, silver) from the paint's usual
// look on a beige body balanced the same way.
constexpr std::array kReferences{
    ReferenceRow{Colour::Silver, {72, 0, 2}},    ReferenceRow{Colour::Gold, {66, 11, 36}},
    ReferenceRow{Colour::Black, {30, 3, 10}},    ReferenceRow{Colour::Brown, {41, 32, 24}},
    ReferenceRow{Colour::Red, {49, 62, 36}},     ReferenceRow{Colour::Orange, {70, 39, 55}},
    ReferenceRow{Colour::Yellow, {88, -7, 74}},  ReferenceRow{Colour::Green, {52, -38, 22}},
    ReferenceRow{Colour::Blue, {28, -1, -28}},   ReferenceRow{Colour::Violet, {46, 23, -36}},
    ReferenceRow{Colour::Grey, {59, -2, 4}},     ReferenceRow{Colour::White, {93, -3, 12}},
};

// The beige is the carbon-film body of those photos, balanced to itself; the
// blue a metal-film body's usual paint.
constexpr std::array kBodyPaints{
    BodyPaint{"beige", 0.84f, 0.72f, 0.56f},
    BodyPaint{"blue", 0.36f, 0.62f, 0.80f},
};

// How far a colour strays from its paint between photos of one camera.
constexpr float kSpread = 9;
// A band is familiar within this of a learned colour, or of the reference
// where nothing is learned for the colour.
constexpr float kFamiliarLearned = 9, kFamiliarReference = 13;

}  // namespace

float Difference(const Lab &a, const Lab &b)
{
    const float dL = (a.L - b.L) / 2, da = a.a - b.a, db = a.b - b.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

Lab Reference(Colour colour)
{
    for (const ReferenceRow &row : kReferences)
        if (row.colour == colour)
            return row.lab;
    return {};
}

std::span<const BodyPaint> BodyPaints()
{
    return kBodyPaints;
}

Classified Classify(const Lab &measured, std::span<const KnownColour> known)
{
    struct Fit {
        Colour colour;
        float distance;
        bool learned;
    };
    std::vector<Fit> fits;
    for (const ReferenceRow &row : kReferences) {
        Fit fit{row.colour, std::numeric_limits<float>::max(), false};
        for (const KnownColour &sample : known)
            if (sample.colour == row.colour) {
                fit.distance = std::min(fit.distance, Difference(measured, sample.lab));
                fit.learned = true;
            }
        if (!fit.learned)
            fit.distance = Difference(measured, row.lab);
        fits.push_back(fit);
    }
    std::sort(fits.begin(), fits.end(), [](const Fit &a, const Fit &b) { return a.distance < b.distance; });
    double total = 0;
    std::vector<double> weights;
    for (const Fit &fit : fits) {
        weights.push_back(std::exp(-fit.distance * fit.distance / (2 * kSpread * kSpread)));
        total += weights.back();
    }
    Classified result;
    for (std::size_t i = 0; i < 3; ++i)
        result.colours.push_back(
            {fits[i].colour, total > 0 ? static_cast<float>(weights[i] / total) : (i == 0 ? 1.f : 0.f)});
    result.familiar = fits[0].distance < (fits[0].learned ? kFamiliarLearned : kFamiliarReference);
    return result;
}

}  // namespace photo
