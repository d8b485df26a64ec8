// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include <algorithm>
#include <array>
#include <cmath>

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
// value (scripts/photo_measure.sh --references; this camera shows green as
// teal); silver, which those photos lack, between grey and white.
constexpr std::array kReferences{
    ReferenceRow{Colour::Silver, {72, 0, 2}},    ReferenceRow{Colour::Gold, {66, 11, 36}},
    ReferenceRow{Colour::Black, {30, 3, 10}},    ReferenceRow{Colour::Brown, {41, 32, 24}},
    ReferenceRow{Colour::Red, {49, 62, 36}},     ReferenceRow{Colour::Orange, {70, 39, 55}},
    ReferenceRow{Colour::Yellow, {88, -7, 74}},  ReferenceRow{Colour::Green, {40, -20, -8}},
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
// A band this far from every colour is as likely no band.
constexpr float kNoColour = 22;
// A learned colour's distance: the mean of its nearest this many samples.
constexpr std::size_t kNearestLearned = 3;

}  // namespace

namespace {

// How far `measured` is from `colour` as known: the mean of its nearest few
// learned samples, or, where none is learned, its reference.
struct Distance {
    float value;
    bool learned;
};
Distance DistanceTo(const Lab &measured, Colour colour, std::span<const KnownColour> known)
{
    std::vector<float> distances;
    for (const KnownColour &sample : known)
        if (sample.colour == colour)
            distances.push_back(Difference(measured, sample.lab));
    if (distances.empty())
        return {Difference(measured, Reference(colour)), false};
    // The nearest few, so that a colour seen often is not favoured for the
    // luck of one close sample.
    const std::size_t nearest = std::min(distances.size(), kNearestLearned);
    std::partial_sort(distances.begin(), distances.begin() + nearest, distances.end());
    float sum = 0;
    for (std::size_t i = 0; i < nearest; ++i)
        sum += distances[i];
    return {sum / nearest, true};
}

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
        const Distance d = DistanceTo(measured, row.colour, known);
        fits.push_back({row.colour, d.value, d.learned});
    }
    std::sort(fits.begin(), fits.end(), [](const Fit &a, const Fit &b) { return a.distance < b.distance; });
    // As if there were a colour this far from any band: what is farther is
    // more likely none of them.
    double total = std::exp(-kNoColour * kNoColour / (2 * kSpread * kSpread));
    std::vector<double> weights;
    for (const Fit &fit : fits) {
        weights.push_back(std::exp(-fit.distance * fit.distance / (2 * kSpread * kSpread)));
        total += weights.back();
    }
    Classified result;
    for (std::size_t i = 0; i < 3; ++i)
        result.colours.push_back(
            {fits[i].colour, static_cast<float>(weights[i] / total)});
    result.familiar = fits[0].distance < (fits[0].learned ? kFamiliarLearned : kFamiliarReference);
    return result;
}

bool Familiar(const Lab &measured, Colour colour, std::span<const KnownColour> known)
{
    const Distance d = DistanceTo(measured, colour, known);
    return d.value < (d.learned ? kFamiliarLearned : kFamiliarReference);
}

}  // namespace photo
