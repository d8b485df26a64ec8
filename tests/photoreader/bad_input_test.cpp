// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What is no photo of a resistor gets a cause, never a reading, a crash or
// a hang: a black or white frame, a tiny crop, no resistor at all, no
// pixels; and a huge photo is read like a small one.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "render.h"

namespace {

using colorcode::Colour;
using photo::Failure;
using namespace photo_test;

struct BadInput {
    const char *name;
    cv::Mat photo;
    Failure expected;
};

void PrintTo(const BadInput &c, std::ostream *os)
{
    *os << c.name;
}

cv::Mat Filled(cv::Size size, cv::Scalar colour)
{
    return cv::Mat(size, CV_8UC3, colour);
}

// A plain background with its uneven light and noise, nothing on it.
cv::Mat NoResistor()
{
    Scene scene;
    scene.noise = 3;
    scene.glare = true;
    return Render(scene);
}

// A round thing on the background (a coin, a cap): no resistor's shape.
cv::Mat RoundBlob()
{
    Scene scene;
    cv::Mat photo = Render(scene);
    cv::circle(photo, {320, 240}, 60, cv::Scalar(180, 120, 60), cv::FILLED, cv::LINE_AA);
    return photo;
}

// A crop from the middle of a body: one band and some paint.
cv::Mat CropOfABody()
{
    Scene scene;
    Resistor part;
    part.bands = {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold};
    scene.parts = {part};
    return Render(scene)(cv::Rect(290, 230, 40, 20)).clone();
}

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveTheirCause)
{
    const BadInput &c = GetParam();
    const photo::Result result = photo::ReadPhoto(RequestFor(c.photo));
    EXPECT_EQ(result.failure, c.expected);
    EXPECT_TRUE(result.readings.empty());
    EXPECT_FALSE(result.sure);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, BadInputs,
    testing::Values(BadInput{"black_frame", Filled({640, 480}, {0, 0, 0}), Failure::Blank},
                    BadInput{"white_frame", Filled({640, 480}, {255, 255, 255}), Failure::Blank},
                    BadInput{"grey_frame_with_a_little_noise",
                             [] {
                                 cv::Mat m = Filled({640, 480}, {128, 128, 128});
                                 cv::Mat noise(m.size(), CV_8UC3);
                                 cv::randu(noise, 0, 3);
                                 return cv::Mat(m + noise);
                             }(),
                             Failure::Blank},
                    BadInput{"tiny_crop", Filled({12, 9}, {200, 180, 150}), Failure::TooSmall},
                    BadInput{"one_pixel_high", Filled({4000, 1}, {200, 180, 150}), Failure::TooSmall},
                    BadInput{"no_resistor", NoResistor(), Failure::NoBody},
                    BadInput{"a_round_blob", RoundBlob(), Failure::NoBody},
                    BadInput{"crop_of_a_body", CropOfABody(), Failure::TooSmall}),
    [](const testing::TestParamInfo<BadInput> &info) { return std::string(info.param.name); });

TEST(BadInputs, NoPixelsOrAShortStride)
{
    photo::Request request;
    EXPECT_EQ(photo::ReadPhoto(request).failure, Failure::TooSmall);
    std::vector<std::uint8_t> pixels(100 * 100 * 3, 128);
    request.image = {pixels.data(), 100, 100, 100};  // a row shorter than its pixels
    EXPECT_EQ(photo::ReadPhoto(request).failure, Failure::TooSmall);
}

// A 100-megapixel photo is scaled down before any work: read as the small one.
TEST(HugePhoto, ReadsLikeTheSmallOne)
{
    Scene scene;
    Resistor part;
    part.bands = {Colour::Brown, Colour::Black, Colour::Red, Colour::Gold};
    scene.parts = {part};
    scene.scale = 12000.0 / 640;  // 12000 × 9000
    const cv::Mat photo = Render(scene);
    ASSERT_GE(photo.total(), 100'000'000u);
    const photo::Result result = photo::ReadPhoto(RequestFor(photo));
    ASSERT_FALSE(result.readings.empty());
    EXPECT_DOUBLE_EQ(Ohms(result.readings.front().reading), 1000);
    // Its marks are in the photo's own pixels.
    EXPECT_GT(result.axis[1].x - result.axis[0].x, 0.25 * photo.cols);
}

}  // namespace
