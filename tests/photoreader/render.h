// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Photos of resistors drawn for the tests: a body in its paint with its
// bands, leads, shading across the round body, lamp spots, a light that is
// warm or cold, blur, noise and the coarse levels of a compressed photo;
// a background of paper with its grain and the body's shadow on it.
#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "photoreading.h"

namespace photo_test {

using colorcode::Colour;

// The paints, sRGB 0..1: the carbon-film beige and the metal-film blue.
inline const cv::Vec3f kBeige{0.84f, 0.72f, 0.56f}, kBlue{0.36f, 0.62f, 0.80f};

// A light's colour as the camera sees it, gains for red, green and blue.
inline const cv::Vec3f kNeutral{1, 1, 1}, kWarm{1.08f, 0.95f, 0.72f}, kCold{0.80f, 0.95f, 1.12f},
    kDim{0.55f, 0.55f, 0.55f};

struct Resistor {
    std::vector<Colour> bands;  // left to right, as drawn
    // A band's paint where it is not the reference's (a camera's odd colour).
    std::vector<std::optional<photo::Lab>> paints;
    cv::Vec3f body = kBeige;
    cv::Point2f centre{320, 240};
    float length = 200, width = 64;  // pixels
    float angle = 0;                 // degrees, counter-clockwise
    // The rounded caps' shade: each end darker by this part (0..1) at its
    // tip, as a lamp from above leaves them.
    float capShade = 0;
    // Where the bands sit, as parts of the length; empty: the usual places.
    std::vector<float> places;
};

struct Scene {
    std::vector<Resistor> parts;
    cv::Size size{640, 480};
    cv::Vec3f background{0.86f, 0.87f, 0.89f};
    cv::Vec3f light = kNeutral;
    bool leads = true, shading = true, glare = false;  // glare: two lamp spots left and right
    bool shadow = false;   // a soft shadow under each body, down and to the right
    float falloff = 0.12f;  // how much darker the light leaves the bottom than the top
    float texture = 0;     // paper's grain and blotches, in 0..255 levels
    std::vector<cv::Point> lamps;                       // lamp spots of one's own, if any
    float blur = 0;       // Gaussian sigma, pixels
    float noise = 0;      // sigma, in 0..255 levels
    int levels = 256;     // levels a channel (fewer: a coarsely compressed photo)
    double scale = 1;     // the whole photo scaled by this at the end
};

// The scene as an 8-bit RGB photo.
cv::Mat Render(const Scene &scene);

// The photo as the reader takes it.
photo::Request RequestFor(const cv::Mat &rgb);

// The value of a reading in ohms; -1 where it has none.
double Ohms(const colorcode::Reading &reading);
// The value the drawn bands stand for, read left to right (four, five or six bands).
double Ohms(const std::vector<Colour> &bands);

}  // namespace photo_test
