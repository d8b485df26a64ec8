// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photoreading.h"

#include <exception>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace photo {

Result ReadPhoto(const Request &request)
{
    Result result;
    try {
        const Image &image = request.image;
        if (!image.rgb || image.width < 16 || image.height < 16) {
            result.failure = Failure::TooSmall;
            return result;
        }
        const cv::Mat rgb(image.height, image.width, CV_8UC3, const_cast<std::uint8_t *>(image.rgb),
                          image.stride);
        cv::Scalar mean, spread;
        cv::meanStdDev(rgb, mean, spread);
        result.failure = spread[0] + spread[1] + spread[2] < 6 ? Failure::Blank : Failure::NoBody;
    } catch (const std::exception &) {
        result = Result{};
        result.failure = Failure::NoBody;
    }
    return result;
}

}  // namespace photo
