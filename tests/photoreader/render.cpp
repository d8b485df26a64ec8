// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "colours.h"

namespace photo_test {

namespace {

// A one-pixel float matrix lets OpenCV take L* as 0 to 100 and a*, b* signed, and give back RGB in
// the 0 to 1 range that the canvas uses.
cv::Vec3f RgbOf(const photo::Lab &lab)
{
    cv::Mat rgb;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(lab.L, lab.a, lab.b)), rgb, cv::COLOR_Lab2RGB);
    return rgb.at<cv::Vec3f>(0);
}

// Where the bands sit along the body, as parts of its length: evenly from
// the first end, the last (the tolerance) apart near the other.
std::vector<float> BandPlaces(std::size_t count)
{
    switch (count) {
    case 3: return {0.22f, 0.36f, 0.50f};
    case 4: return {0.22f, 0.35f, 0.48f, 0.78f};
    case 5: return {0.19f, 0.30f, 0.41f, 0.52f, 0.79f};
    // Made for six bands; a seventh would have no place to index.
    default: return {0.17f, 0.27f, 0.37f, 0.47f, 0.57f, 0.82f};
    }
}

// The body straightened: `length` wide, `width` high, with its mask.
void DrawBody(const Resistor &part, bool shading, cv::Mat &image, cv::Mat &mask)
{
    const int length = static_cast<int>(part.length), width = static_cast<int>(part.width);
    image.create(width, length, CV_32FC3);
    image.setTo(cv::Scalar(part.body[0], part.body[1], part.body[2]));
    mask = cv::Mat::zeros(width, length, CV_8U);
    // A dog-bone: the caps a little wider than the waist between them.
    const int cap = length / 5;
    // Each ellipse is centred one cap from its end with a half-axis of one cap, so it just touches
    // the tip.
    cv::ellipse(mask, cv::Point(cap, width / 2), cv::Size(cap, width / 2), 0, 0, 360, 255, cv::FILLED);
    cv::ellipse(mask, cv::Point(length - cap, width / 2), cv::Size(cap, width / 2), 0, 0, 360, 255,
                cv::FILLED);
    // For a width of 64 the waist covers rows 6 to 57, six fewer than the caps on either side.
    cv::rectangle(mask, cv::Rect(cap, width / 10, length - 2 * cap, width - width / 5), 255, cv::FILLED);

    // Places given by the part need one entry for each band, as they are indexed together below.
    const std::vector<float> places = part.places.empty() ? BandPlaces(part.bands.size()) : part.places;
    // A length of 150 gives bands 9 pixels wide; the floor of 3 keeps them visible on tiny parts.
    const int bandWidth = std::max(3, static_cast<int>(part.length * 0.065f));
    for (std::size_t i = 0; i < part.bands.size(); ++i) {
        // The paints may be fewer than the bands: a missing or unset entry falls back to the
        // reference colour.
        const photo::Lab lab = i < part.paints.size() && part.paints[i] ? *part.paints[i]
                                                                         : photo::Reference(part.bands[i]);
        const cv::Vec3f rgb = RgbOf(lab);
        // A place is the band's middle: 0.22 of a length of 150 is 33, so a 9-pixel band starts at
        // 29.
        const int x = static_cast<int>(places[i] * part.length) - bandWidth / 2;
        cv::rectangle(image, cv::Rect(x, 0, bandWidth, width), cv::Scalar(rgb[0], rgb[1], rgb[2]), cv::FILLED);
    }
    // This runs after the bands are painted, so a band on a cap darkens with it. With a capShade
    // of 0.25 the factor is 0.75 at the tip and 0.875 halfway along the cap.
    for (int x = 0; x < cap && part.capShade > 0; ++x) {  // darker towards each tip
        const double shade = 1 - part.capShade * (1 - static_cast<double>(x) / cap);
        image.col(x) *= shade;
        image.col(length - 1 - x) *= shade;
    }
    if (shading)  // round: darker towards its edges, a lamp's streak along it
        for (int y = 0; y < width; ++y) {
            // Runs from -0.5 to 0.5, so the factor is 1 in the middle and near 0.6 at the edges.
            // The streak is set after the shading and stays full white, across the bands too.
            const float across = (y + 0.5f) / width - 0.5f;
            image.row(y) *= 0.6 + 0.4 * std::cos(across * static_cast<float>(CV_PI));
            if (std::abs(across + 0.14f) < 0.025f)
                image.row(y).setTo(cv::Scalar(1, 1, 1));
        }
}

}  // namespace

// Works in float RGB where 1 is white and values may go beyond it; only the conversion to 8 bits
// clips them. Bodies go over paper, shadows and lamps, then light and blur act on the whole
// picture, and noise, levels and scale on the 8-bit photo.
cv::Mat Render(const Scene &scene)
{
    cv::Mat canvas(scene.size, CV_32FC3,
                   cv::Scalar(scene.background[0], scene.background[1], scene.background[2]));
    // An even light falls off a little towards one corner.
    for (int y = 0; y < canvas.rows; ++y)
        canvas.row(y) *= 1.0 - scene.falloff * y / canvas.rows;
    if (scene.texture > 0) {  // paper: blotches a tenth of the photo wide, and a fine grain
        // The fixed seed draws the same paper on every run, so a test's outcome is repeatable.
        cv::RNG rng(12);
        cv::Mat blotches(scene.size.height / 24 + 2, scene.size.width / 24 + 2, CV_32F), grain(scene.size, CV_32F);
        rng.fill(blotches, cv::RNG::NORMAL, 0, scene.texture / 255.0);
        rng.fill(grain, cv::RNG::NORMAL, 0, scene.texture / 2 / 255.0);
        cv::resize(blotches, blotches, scene.size, 0, 0, cv::INTER_CUBIC);
        cv::GaussianBlur(grain, grain, cv::Size(), 0.7);
        const cv::Mat paper = 1 + blotches + grain;
        cv::Mat gains;
        // One gain for all three channels changes the brightness and keeps the hue.
        cv::merge(std::vector<cv::Mat>{paper, paper, paper}, gains);
        cv::multiply(canvas, gains, canvas);
    }
    if (scene.shadow) {  // the light from up left: each body's shadow beside it, soft
        cv::Mat shade = cv::Mat::zeros(scene.size, CV_32F);
        for (const Resistor &part : scene.parts) {
            const cv::Point2f offset(part.width * 0.25f, part.width * 0.3f);
            // RotatedRect turns clockwise on the image, part.angle the other way, hence the minus.
            // Shadows are drawn, not added, so where two overlap it gets no darker.
            cv::ellipse(shade, cv::RotatedRect(part.centre + offset, cv::Size2f(part.length, part.width), -part.angle),
                        0.35, cv::FILLED);
        }
        // The first part's width sets the softness for all shadows; without parts sigma is 1,
        // since an empty kernel size needs a positive sigma.
        cv::GaussianBlur(shade, shade, cv::Size(), scene.parts.empty() ? 1 : scene.parts.front().width / 5);
        const cv::Mat lit = 1 - shade;
        cv::Mat gains;
        cv::merge(std::vector<cv::Mat>{lit, lit, lit}, gains);
        cv::multiply(canvas, gains, canvas);
    }
    std::vector<cv::Point> lamps = scene.lamps;
    if (scene.glare)
        lamps.insert(lamps.end(), {{scene.size.width / 6, scene.size.height / 2},
                                   {scene.size.width * 5 / 6, scene.size.height / 2}});
    if (!lamps.empty()) {
        cv::Mat spots = cv::Mat::zeros(scene.size, CV_32FC3);
        const int r = scene.size.height / 14;
        for (const cv::Point &lamp : lamps)
            cv::circle(spots, lamp, r, cv::Scalar(1, 1, 1), cv::FILLED);
        cv::Mat halo;
        // Disc and halo together add about 2 at the lamp's middle, so it still clips to white
        // under a light of 0.6.
        cv::GaussianBlur(spots, halo, cv::Size(), r / 4.0);
        canvas += spots + halo;
    }
    for (const Resistor &part : scene.parts) {
        const float rad = part.angle * static_cast<float>(CV_PI) / 180;
        // Image y points down, so the negated sine turns positive angles anticlockwise: at 90
        // degrees along is (0, -1) and across is (1, 0).
        const cv::Point2f along(std::cos(rad), -std::sin(rad)), across(-along.y, along.x);
        if (scene.leads) {
            // Longer than the photo's diagonal, so the leads run out of the picture at any angle;
            // the body then covers their middle.
            const float reach = static_cast<float>(scene.size.width + scene.size.height);
            cv::line(canvas, part.centre - along * reach, part.centre + along * reach,
                     cv::Scalar(0.58, 0.58, 0.6), std::max(2, static_cast<int>(part.width / 14)), cv::LINE_AA);
        }
        cv::Mat body, mask;
        DrawBody(part, scene.shading, body, mask);
        // Body pixel (u, v) lands at centre + (u - length/2)·along + (v - width/2)·across.
        const cv::Point2f origin = part.centre - along * (part.length / 2) - across * (part.width / 2);
        const cv::Matx23f place(along.x, across.x, origin.x, along.y, across.y, origin.y);
        cv::Mat placed, placedMask;
        cv::warpAffine(body, placed, place, scene.size, cv::INTER_LINEAR);
        cv::warpAffine(mask, placedMask, place, scene.size, cv::INTER_LINEAR);
        // Interpolation leaves mask values between 0 and 255 at the rim; cutting at half gives a
        // hard edge and keeps most of the black surround out.
        placed.copyTo(canvas, placedMask > 127);
    }
    cv::multiply(canvas, cv::Scalar(scene.light[0], scene.light[1], scene.light[2]), canvas);
    if (scene.blur > 0)
        cv::GaussianBlur(canvas, canvas, cv::Size(), scene.blur);
    cv::Mat photo;
    // Rounds and saturates: a background of 1.1 becomes 255.
    canvas.convertTo(photo, CV_8UC3, 255);
    if (scene.noise > 0) {
        // Signed 16 bits hold negative noise and sums beyond 255 until the conversion back clips
        // them.
        cv::Mat noise(photo.size(), CV_16SC3);
        cv::RNG rng(35);
        rng.fill(noise, cv::RNG::NORMAL, 0, scene.noise);
        cv::Mat wide;
        photo.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(photo, CV_8UC3);
    }
    if (scene.levels < 256) {  // what a coarse compression leaves of each channel
        // With 24 levels the step is about 10.67: a value of 100 becomes level 9, then 101.
        const double step = 256.0 / scene.levels;
        photo.convertTo(photo, CV_8UC3, 1 / step);
        photo.convertTo(photo, CV_8UC3, step, step / 2);
    }
    // Scaling comes last, so blur and noise are sized in unscaled pixels, and positions in the
    // returned photo are the scene's times the scale.
    if (scene.scale != 1)
        cv::resize(photo, photo, cv::Size(), scene.scale, scene.scale,
                   scene.scale > 1 ? cv::INTER_LINEAR : cv::INTER_AREA);
    return photo;
}

// Passes a pointer to the matrix's own pixels and its row step in bytes, so rgb has to outlive the
// use of the request.
photo::Request RequestFor(const cv::Mat &rgb)
{
    photo::Request request;
    request.image = {rgb.ptr<std::uint8_t>(), rgb.cols, rgb.rows, rgb.step[0]};
    return request;
}

// Gives -1 when the bands have no value, which no real resistance equals.
double Ohms(const colorcode::Reading &reading)
{
    const auto value = colorcode::ValueOf(reading);
    return value ? static_cast<double>(value->significand) * std::pow(10.0, value->exponent) : -1;
}

double Ohms(const std::vector<Colour> &bands)
{
    colorcode::Reading reading;
    // A sixth band, the temperature one, is left out. Three bands count as Four with the tolerance
    // left unset.
    const std::size_t read = std::min<std::size_t>(bands.size(), 5);
    reading.count = read == 5 ? colorcode::BandCount::Five : colorcode::BandCount::Four;
    for (std::size_t i = 0; i < read; ++i)
        reading.bands[i] = bands[i];
    return Ohms(reading);
}

}  // namespace photo_test
