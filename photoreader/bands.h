// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The bands on a body's profile: the light balanced against the body's
// paint, the runs of columns that differ from it.
#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "photoreading.h"

namespace photo {

struct Run {
    float start = 0, end = 0;  // in profile columns
    Lab lab;                   // balanced
    float contrast = 0;        // its difference from the body
};

struct Bands {
    std::vector<Run> runs;              // every run found, along the profile
    std::vector<std::vector<int>> sets;  // the ways to read them: indices into runs, in order
    std::vector<double> weights;         // how likely each way is (the runs in it bands, the rest not)
};

// `profile` a colour a column (sRGB 0..1), `background` the background's
// colour, for bodies too dark to balance against.
Bands FindBands(const std::vector<cv::Vec3f> &profile, cv::Vec3f background);

}  // namespace photo
