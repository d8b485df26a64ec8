// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the resistor's body on a plain background, and the body's colours
// along its axis.
#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

namespace photo {

// The body as found, in the working image's pixels.
struct Body {
    std::vector<cv::Point> outline;
    cv::Point2f ends[2];  // the axis, end to end
    float width = 0;      // across the axis
    cv::Vec3f background;  // the background's colour, sRGB 0..1
};

// The body on `rgb` (sRGB, float 0..1): the largest object that is neither
// the background (the largest colour cluster) nor a lead wire nor lamp glare.
std::optional<Body> FindBody(const cv::Mat &rgb);

// The body along a line the user drew, end to end: as wide as the object
// the line runs along.
std::optional<Body> BodyAlong(const cv::Mat &rgb, cv::Point2f from, cv::Point2f to);

// The body straightened along its axis: one colour a column (sRGB 0..1),
// each the median of the central half of the body's width, glare left out.
std::vector<cv::Vec3f> Profile(const cv::Mat &rgb, const Body &body);

}  // namespace photo
