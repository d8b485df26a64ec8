// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photoreading.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "bands.h"
#include "body.h"
#include "colours.h"
#include "ranking.h"

namespace photo {

namespace {

// The work is done on the photo scaled down to this many pixels at most:
// a resistor needs no more, and a huge photo costs no more than this.
constexpr double kWorkingPixels = 640.0 * 480.0;
// Fewer pixels than this hold no resistor to read.
constexpr int kSmallestSide = 24;
// A frame this even (standard deviation, 0..255 a channel) is blank.
constexpr double kBlankSpread = 4;

// The photo as sRGB floats 0..1, scaled down; `scale` is how many photo
// pixels one working pixel is.
cv::Mat WorkingImage(const Image &image, double &scale)
{
    const cv::Mat photo(image.height, image.width, CV_8UC3, const_cast<std::uint8_t *>(image.rgb),
                        image.stride);
    scale = std::max(1.0, std::sqrt(static_cast<double>(image.width) * image.height / kWorkingPixels));
    cv::Mat small;
    if (scale > 1)
        cv::resize(photo, small, cv::Size(static_cast<int>(image.width / scale),
                                          static_cast<int>(image.height / scale)),
                   0, 0, cv::INTER_AREA);
    else
        small = photo;
    cv::Mat rgb;
    small.convertTo(rgb, CV_32FC3, 1 / 255.0);
    return rgb;
}

Point ToPhoto(cv::Point2f p, double scale)
{
    return {static_cast<float>(p.x * scale), static_cast<float>(p.y * scale)};
}

Result Read(const Request &request)
{
    Result result;
    const Image &image = request.image;
    if (!image.rgb || image.width < kSmallestSide || image.height < kSmallestSide ||
        image.stride < static_cast<std::size_t>(image.width) * 3) {
        result.failure = Failure::TooSmall;
        return result;
    }
    double scale = 1;
    const cv::Mat rgb = WorkingImage(image, scale);
    cv::Scalar mean, spread;
    cv::meanStdDev(rgb, mean, spread);
    if (std::max({spread[0], spread[1], spread[2]}) * 255 < kBlankSpread) {
        result.failure = Failure::Blank;
        return result;
    }

    std::optional<Body> body;
    if (request.line) {
        const auto &line = *request.line;
        const auto at = [&](Point p) {
            return cv::Point2f(static_cast<float>(p.x / scale), static_cast<float>(p.y / scale));
        };
        body = BodyAlong(rgb, at(line[0]), at(line[1]));
    } else {
        body = FindBody(rgb);
    }
    if (!body) {
        result.failure = Failure::NoBody;
        return result;
    }
    for (const cv::Point &p : body->outline)
        result.outline.push_back(ToPhoto(p, scale));
    result.axis = {ToPhoto(body->ends[0], scale), ToPhoto(body->ends[1], scale)};

    const Bands found = FindBands(Profile(rgb, *body), body->background);
    const cv::Point2f along = (body->ends[1] - body->ends[0]) / cv::norm(body->ends[1] - body->ends[0]);
    std::vector<float> positions;
    for (const Run &run : found.runs) {
        const float centre = (run.start + run.end) / 2;
        Band band;
        band.centre = ToPhoto(body->ends[0] + along * centre, scale);
        band.measured = run.lab;
        const Classified classified = Classify(run.lab, request.known);
        band.colours = classified.colours;
        band.familiar = classified.familiar;
        result.bands.push_back(band);
        positions.push_back(centre);
    }
    result.readings = Rank(result.bands, positions, found.sets, found.weights);
    if (result.readings.empty()) {
        result.failure = Failure::NoBands;
        return result;
    }
    result.sure = Sure(result, request.known);
    return result;
}

}  // namespace

Result ReadPhoto(const Request &request)
{
    try {
        return Read(request);
    } catch (...) {  // cv::Exception, std::bad_alloc: no reading, never a crash
        Result result;
        result.failure = Failure::NoBody;
        return result;
    }
}

}  // namespace photo
