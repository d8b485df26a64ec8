// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole readings ranked: how well the colours fit, times how plausible the
// reading is for a resistor (its value in its tolerance's series, the
// tolerance band at the far end with the wider gap before it).
#pragma once

#include <span>
#include <vector>

#include "photoreading.h"

namespace photo {

// The readings of `bands` (their colour chances and centres along the body)
// taken as each of `sets` (indices into bands, in order; each as likely as
// its `weights`), from either end:
// likeliest first, one per value and tolerance (none, for a reading
// without its tolerance band, being one), the chances summed per value and
// tolerance and adding up to 1. `gaps` positions are the bands' centres along the body.
std::vector<Candidate> Rank(const std::vector<Band> &bands, const std::vector<float> &positions,
                            const std::vector<std::vector<int>> &sets, const std::vector<double> &weights);

// Whether `result`'s best reading is sure (no doubt to show): its value
// holds at least 0.9 of the chance, each of its bands is close to a colour
// `known` (or the references) for the colour it is read as, and, where it
// has no tolerance band, it left no band found out.
bool Sure(const Result &result, std::span<const KnownColour> known);

// How plausible a reading is, apart from its colours: 0 for no reading at
// all, 1 for an E12 value in its tolerance's series with a gold band.
double Plausibility(const colorcode::Reading &reading);

}  // namespace photo
