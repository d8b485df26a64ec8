// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader on photos drawn here: bodies in beige and blue, light
// warm to cold, shading, glare, noise, blur, coarse levels, rotation and
// scale, leads; white paper with its grain and the body's shadow on it;
// the hard pairs of colours; a line drawn by the user; the
// camera's learned colours.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "colours.h"
#include "render.h"

namespace {

using colorcode::Colour;
using namespace photo_test;

bool SameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

std::string Describe(const photo::Result &result)
{
    std::string text = "failure " + std::to_string(static_cast<int>(result.failure)) +
                       (result.sure ? ", sure:" : ", unsure:");
    for (const auto &c : result.readings)
        text += " " + std::to_string(Ohms(c.reading)) + " (" + std::to_string(c.chance) + ")";
    text += "; bands:";
    for (const auto &band : result.bands)
        text += " " + std::string(colorcode::Describe(band.colours.front().colour).entry) + "(" +
                std::to_string(static_cast<int>(band.measured.L)) + "," +
                std::to_string(static_cast<int>(band.measured.a)) + "," +
                std::to_string(static_cast<int>(band.measured.b)) + ")";
    return text;
}

const std::vector<Colour> k4k7{Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold};
const std::vector<Colour> k100{Colour::Brown, Colour::Black, Colour::Brown, Colour::Gold};
const std::vector<Colour> k33k{Colour::Orange, Colour::Orange, Colour::Orange, Colour::Gold};
const std::vector<Colour> k56k{Colour::Green, Colour::Blue, Colour::Orange, Colour::Gold};
const std::vector<Colour> k10k1{Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown};
const std::vector<Colour> k2k2six{Colour::Red, Colour::Red, Colour::Black, Colour::Brown, Colour::Brown,
                                  Colour::Red};

struct PhotoCase {
    const char *name;
    std::vector<Colour> bands;
    Scene scene;
    float angle = 0;
    cv::Vec3f body = kBeige;
};

void PrintTo(const PhotoCase &c, std::ostream *os)
{
    *os << c.name;
}

Scene Plain() { return Scene{}; }
Scene With(void (*change)(Scene &))
{
    Scene scene;
    change(scene);
    return scene;
}

// The commonest setup at home: a sheet of white paper, lit evenly, the
// camera's exposure leaving it white.
void WhitePaper(Scene &scene)
{
    scene.background = {1, 1, 1};
    scene.falloff = 0;
}

class ReadsDrawnPhoto : public testing::TestWithParam<PhotoCase> {};

// Each photo reads its value first, and none is read wrong as sure.
TEST_P(ReadsDrawnPhoto, ValueFirst)
{
    const PhotoCase &c = GetParam();
    Scene scene = c.scene;
    Resistor part;
    part.bands = c.bands;
    part.angle = c.angle;
    part.body = c.body;
    part.centre = {scene.size.width / 2.0f, scene.size.height / 2.0f};
    scene.parts = {part};
    const cv::Mat photo = Render(scene);
    const photo::Result result = photo::ReadPhoto(RequestFor(photo));
    ASSERT_EQ(result.failure, photo::Failure::None) << Describe(result);
    ASSERT_FALSE(result.readings.empty());
    EXPECT_TRUE(SameValue(Ohms(result.readings.front().reading), Ohms(c.bands))) << Describe(result);
    // Its tolerance band too.
    const auto &best = result.readings.front().reading;
    EXPECT_EQ(best.bands[colorcode::ToleranceBand(best.count)], c.bands[std::min<std::size_t>(c.bands.size(), 5) - 1])
        << Describe(result);
    if (c.bands.size() == 6) {
        EXPECT_EQ(result.readings.front().temperatureBand, c.bands.back()) << Describe(result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ReadsDrawnPhoto,
    testing::Values(
        PhotoCase{"beige_plain", k4k7, Plain()},
        PhotoCase{"blue_body", k4k7, Plain(), 0, kBlue},
        PhotoCase{"blue_body_five_bands", k10k1, Plain(), 0, kBlue},
        PhotoCase{"five_bands", k10k1, Plain()},
        PhotoCase{"six_bands_temperature", k2k2six, Plain()},
        PhotoCase{"warm_light", k100, With([](Scene &s) { s.light = kWarm; })},
        PhotoCase{"cold_light", k56k, With([](Scene &s) { s.light = kCold; })},
        PhotoCase{"dim_light", k33k, With([](Scene &s) { s.light = kDim; })},
        PhotoCase{"lamp_spots", k4k7, With([](Scene &s) { s.glare = true; })},
        PhotoCase{"lamps_beside_the_body", k4k7,
                  With([](Scene &s) {
                      s.background = {0.45f, 0.52f, 0.66f};  // a backlit tray's blue
                      s.lamps = {{452, 246}, {300, 316}};
                  })},
        PhotoCase{"noise", k100, With([](Scene &s) { s.noise = 6; })},
        PhotoCase{"blur", k56k, With([](Scene &s) { s.blur = 2; })},
        PhotoCase{"coarse_levels_blur_noise", k33k, With([](Scene &s) {
                      s.levels = 24;
                      s.blur = 1;
                      s.noise = 3;
                  })},
        PhotoCase{"rotated_30", k4k7, Plain(), 30},
        PhotoCase{"rotated_upright", k100, Plain(), 90},
        PhotoCase{"rotated_150_warm", k56k, With([](Scene &s) { s.light = kWarm; }), 150},
        PhotoCase{"scaled_down", k4k7, With([](Scene &s) { s.scale = 0.5; })},
        PhotoCase{"scaled_up", k10k1, With([](Scene &s) { s.scale = 3; })},
        PhotoCase{"no_leads", k33k, With([](Scene &s) { s.leads = false; })},
        PhotoCase{"maroon_body_warm_light", k4k7, With([](Scene &s) { s.light = kWarm; }), 0,
                  cv::Vec3f{0.32f, 0.12f, 0.10f}},
        PhotoCase{"very_dim_on_a_dark_tray", k56k, With([](Scene &s) {
                      s.light = {0.4f, 0.4f, 0.4f};
                      s.background = {0.3f, 0.36f, 0.48f};
                  })},
        PhotoCase{"dark_background", k4k7, With([](Scene &s) { s.background = {0.2f, 0.2f, 0.22f}; })},
        PhotoCase{"white_paper", k4k7, With(WhitePaper)},
        PhotoCase{"white_paper_blue_body", k10k1, With(WhitePaper), 0, kBlue},
        PhotoCase{"white_paper_shadow", k100, With([](Scene &s) {
                      WhitePaper(s);
                      s.shadow = true;
                  })},
        PhotoCase{"white_paper_shadow_blue_body", k56k, With([](Scene &s) {
                      WhitePaper(s);
                      s.shadow = true;
                  }), 0, kBlue},
        PhotoCase{"white_paper_grain", k33k, With([](Scene &s) {
                      WhitePaper(s);
                      s.texture = 8;
                      s.noise = 3;
                  })},
        PhotoCase{"white_paper_grain_shadow_blue_body", k4k7, With([](Scene &s) {
                      WhitePaper(s);
                      s.texture = 8;
                      s.shadow = true;
                  }), 25, kBlue},
        PhotoCase{"white_paper_overexposed", k56k, With([](Scene &s) {
                      WhitePaper(s);
                      s.background = {1.1f, 1.1f, 1.1f};
                      s.shadow = true;
                  })},
        PhotoCase{"white_paper_warm_light", k100, With([](Scene &s) {
                      WhitePaper(s);
                      s.light = kWarm;
                      s.shadow = true;
                  })},
        PhotoCase{"white_paper_cold_light_blue_body", k33k, With([](Scene &s) {
                      WhitePaper(s);
                      s.light = kCold;
                  }), 0, kBlue},
        PhotoCase{"near_white_shaded", k10k1, With([](Scene &s) {
                      s.background = {0.95f, 0.95f, 0.93f};
                      s.falloff = 0.25f;
                      s.shadow = true;
                      s.noise = 2;
                  })},
        PhotoCase{"near_white_shaded_blue_body", k100, With([](Scene &s) {
                      s.background = {0.95f, 0.95f, 0.93f};
                      s.falloff = 0.25f;
                      s.texture = 5;
                  }), -15, kBlue},
        PhotoCase{"everything", k100, With([](Scene &s) {
                      s.light = kCold;
                      s.glare = true;
                      s.noise = 4;
                      s.blur = 1;
                      s.levels = 32;
                  }), 20}),
    [](const testing::TestParamInfo<PhotoCase> &info) { return std::string(info.param.name); });

// The pairs a camera confuses: each read right or reported unsure, never
// wrong as sure, under each light.
struct HardPair {
    const char *name;
    std::vector<Colour> bands;
};

void PrintTo(const HardPair &pair, std::ostream *os)
{
    *os << pair.name;
}

std::string PairName(const testing::TestParamInfo<std::tuple<HardPair, int>> &info)
{
    const char *lights[] = {"neutral", "warm", "cold"};
    return std::string(std::get<0>(info.param).name) + "_" + lights[std::get<1>(info.param)];
}

class HardPairs : public testing::TestWithParam<std::tuple<HardPair, int>> {};

TEST_P(HardPairs, RightOrUnsure)
{
    const auto &[pair, lightIndex] = GetParam();
    const cv::Vec3f lights[] = {kNeutral, kWarm, kCold};
    Scene scene;
    scene.light = lights[lightIndex];
    scene.noise = 3;
    scene.blur = 1;
    Resistor part;
    part.bands = pair.bands;
    scene.parts = {part};
    const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
    ASSERT_FALSE(result.readings.empty()) << Describe(result);
    const bool right = SameValue(Ohms(result.readings.front().reading), Ohms(pair.bands));
    EXPECT_TRUE(right || !result.sure) << "wrong as sure: " << Describe(result);
    if (!right) {  // the right one is among the others offered
        bool offered = false;
        for (const auto &c : result.readings)
            offered |= SameValue(Ohms(c.reading), Ohms(pair.bands));
        EXPECT_TRUE(offered) << Describe(result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, HardPairs,
    testing::Combine(
        testing::Values(
            HardPair{"brown_red_orange", {Colour::Brown, Colour::Red, Colour::Orange, Colour::Gold}},
            HardPair{"orange_red_brown", {Colour::Orange, Colour::Red, Colour::Brown, Colour::Gold}},
            HardPair{"red_brown_red", {Colour::Red, Colour::Brown, Colour::Red, Colour::Gold}},
            HardPair{"yellow_gold", {Colour::Yellow, Colour::Violet, Colour::Gold, Colour::Gold}},
            HardPair{"brown_gold", {Colour::Brown, Colour::Brown, Colour::Gold, Colour::Gold}},
            HardPair{"violet_blue", {Colour::Violet, Colour::Blue, Colour::Brown, Colour::Gold}},
            HardPair{"blue_violet", {Colour::Blue, Colour::Violet, Colour::Red, Colour::Gold}},
            HardPair{"grey_white_silver", {Colour::Grey, Colour::White, Colour::Black, Colour::Silver}},
            HardPair{"white_grey", {Colour::White, Colour::Grey, Colour::Brown, Colour::Gold}}),
        testing::Values(0, 1, 2)),
    PairName);

// A band halfway between violet and blue: 4,7 kΩ (E12) or 4,6 kΩ (in no
// series of ±5%). The series decides, and the doubt is shown.
TEST(Series, DecidesANearTie)
{
    const photo::Lab violet = photo::Reference(Colour::Violet), blue = photo::Reference(Colour::Blue);
    const photo::Lab between{(violet.L + blue.L) / 2, (violet.a + blue.a) / 2, (violet.b + blue.b) / 2};
    for (const auto &bands : {k4k7, std::vector<Colour>{Colour::Yellow, Colour::Blue, Colour::Red, Colour::Gold}}) {
        Scene scene;
        Resistor part;
        part.bands = bands;
        part.paints = {std::nullopt, between};
        scene.parts = {part};
        const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
        ASSERT_FALSE(result.readings.empty()) << Describe(result);
        EXPECT_TRUE(SameValue(Ohms(result.readings.front().reading), 4700)) << Describe(result);
        EXPECT_FALSE(result.sure) << Describe(result);
    }
}

// Of two resistors, the one the user drew a line along is read.
TEST(UserLine, ReadsAlongTheLine)
{
    Scene scene;
    Resistor big, small;
    big.bands = k4k7;
    big.centre = {200, 150};
    small.bands = k56k;
    small.centre = {440, 360};
    small.length = 150;
    small.width = 48;
    small.angle = 15;
    scene.parts = {big, small};
    const cv::Mat photo = Render(scene);
    photo::Request request = RequestFor(photo);
    // Found alone: the larger one.
    const photo::Result found = photo::ReadPhoto(request);
    ASSERT_FALSE(found.readings.empty()) << Describe(found);
    EXPECT_TRUE(SameValue(Ohms(found.readings.front().reading), Ohms(k4k7))) << Describe(found);
    // Along the line, end to end: the other.
    const float rad = 15 * static_cast<float>(CV_PI) / 180, half = 75;
    request.line = std::array<photo::Point, 2>{
        photo::Point{440 - half * std::cos(rad), 360 + half * std::sin(rad)},
        photo::Point{440 + half * std::cos(rad), 360 - half * std::sin(rad)}};
    const photo::Result along = photo::ReadPhoto(request);
    ASSERT_FALSE(along.readings.empty()) << Describe(along);
    EXPECT_TRUE(SameValue(Ohms(along.readings.front().reading), Ohms(k56k))) << Describe(along);
    EXPECT_NEAR(along.axis[0].x, 440 - half * std::cos(rad), 1);
}

// A camera that shows green as a grey-teal: with the references alone the
// band is unfamiliar and nothing is sure; with the camera's own green
// learned from an accepted photo, the same photo reads sure and right.
TEST(LearnedColours, ChangeTheReading)
{
    const photo::Lab teal{52, -9, -3};  // between the references' green and grey
    Scene scene;
    Resistor part;
    part.bands = k56k;
    part.paints = {teal, std::nullopt, std::nullopt, std::nullopt};
    scene.parts = {part};
    const cv::Mat photo = Render(scene);
    photo::Request request = RequestFor(photo);
    const photo::Result fresh = photo::ReadPhoto(request);
    ASSERT_FALSE(fresh.readings.empty()) << Describe(fresh);
    EXPECT_FALSE(fresh.sure) << Describe(fresh);

    // What an accepted photo of this camera left: its green, as measured.
    Scene earlier;
    Resistor other;
    other.bands = {Colour::Green, Colour::Brown, Colour::Red, Colour::Gold};
    other.paints = {teal};
    earlier.parts = {other};
    const cv::Mat earlierPhoto = Render(earlier);
    const photo::Result accepted = photo::ReadPhoto(RequestFor(earlierPhoto));
    ASSERT_FALSE(accepted.bands.empty());
    for (const auto &band : accepted.bands)
        if (std::abs(band.measured.a + 9) < 6 && std::abs(band.measured.L - 52) < 12)
            request.known.push_back({Colour::Green, band.measured});
    ASSERT_FALSE(request.known.empty()) << Describe(accepted);

    const photo::Result learned = photo::ReadPhoto(request);
    ASSERT_FALSE(learned.readings.empty()) << Describe(learned);
    EXPECT_TRUE(SameValue(Ohms(learned.readings.front().reading), Ohms(k56k))) << Describe(learned);
    EXPECT_TRUE(learned.sure) << Describe(learned);
}

// A white band the very colour of the background cuts the body in two:
// the pieces are one body, the band between them read.
TEST(WhiteOnWhite, BandCuttingTheBodyInTwo)
{
    const cv::Vec3f white{0.93f, 0.92f, 0.85f};
    cv::Mat lab;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(white[0], white[1], white[2])), lab, cv::COLOR_RGB2Lab);
    const cv::Vec3f paint = lab.at<cv::Vec3f>(0);
    Scene scene;
    scene.shading = false;  // flat: the band is the background's colour right across
    scene.background = white / 0.94f;  // as the uneven light leaves it at the body's height
    Resistor part;
    part.bands = {Colour::White, Colour::Brown, Colour::Brown, Colour::Gold};  // 910 Ω, E24
    part.paints = {photo::Lab{paint[0], paint[1], paint[2]}};
    scene.parts = {part};
    const cv::Mat photo = Render(scene);
    const photo::Result result = photo::ReadPhoto(RequestFor(photo));
    ASSERT_FALSE(result.readings.empty()) << Describe(result);
    EXPECT_TRUE(SameValue(Ohms(result.readings.front().reading), 910)) << Describe(result);
    EXPECT_LT(result.axis[0].x, 240) << "the body's first end, left of the white band";
}

// Another camera, whose every paint looks shifted from the references
// (towards magenta and blue, beyond what balancing the light removes): its
// bands are unfamiliar, nothing it shows is read as sure, and the right
// value is among the readings offered for at least four in five.
TEST(UnfamiliarCamera, NeverSure)
{
    int offered = 0, photos = 0;
    for (const auto &bands : {k4k7, k100, k56k, k33k, k10k1}) {
        Scene scene;
        Resistor part;
        part.bands = bands;
        for (Colour colour : bands) {
            photo::Lab lab = photo::Reference(colour);
            lab.a += 12;
            lab.b -= 12;
            part.paints.push_back(lab);
        }
        scene.parts = {part};
        const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
        ASSERT_FALSE(result.readings.empty()) << Describe(result);
        EXPECT_FALSE(result.sure) << Describe(result);
        ++photos;
        offered += std::any_of(result.readings.begin(), result.readings.end(), [&](const auto &c) {
            return SameValue(Ohms(c.reading), Ohms(bands));
        });
    }
    EXPECT_GE(5 * offered, 4 * photos);
}

// White paper as a user lays it out: grain, the body's soft shadow, a little
// noise, under a neutral, warm or cold light, beige and blue bodies. None is
// read wrong as sure, and at least four in five are read right, or are
// unsure with the right value among the readings offered.
TEST(WhitePaper, FourInFiveAndNoneWrongAsSure)
{
    int good = 0, photos = 0;
    const cv::Vec3f lights[] = {kNeutral, kWarm, kCold};
    for (const auto &bands : {k4k7, k100, k56k, k33k, k10k1, k2k2six})
        for (const cv::Vec3f &body : {kBeige, kBlue})
            for (const cv::Vec3f &light : lights) {
                Scene scene;
                WhitePaper(scene);
                scene.texture = 6;
                scene.shadow = true;
                scene.noise = 2;
                scene.light = light;
                Resistor part;
                part.bands = bands;
                part.body = body;
                part.angle = static_cast<float>(7 * photos % 40) - 20;
                scene.parts = {part};
                const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
                ++photos;
                if (result.readings.empty())
                    continue;
                const bool right = SameValue(Ohms(result.readings.front().reading), Ohms(bands));
                EXPECT_TRUE(right || !result.sure) << "wrong as sure: " << Describe(result);
                good += right || std::any_of(result.readings.begin(), result.readings.end(), [&](const auto &c) {
                    return SameValue(Ohms(c.reading), Ohms(bands));
                });
            }
    EXPECT_GE(5 * good, 4 * photos) << good << " of " << photos;
}

// The lacquer's sheen along the body is as white as the paper and cuts the
// body lengthwise: the body found is the whole body, both sides of it, and
// not its shadow.
TEST(WhitePaper, TheWholeBodyAcrossItsSheen)
{
    for (const cv::Vec3f &light : {kNeutral, kWarm}) {
        Scene scene;
        WhitePaper(scene);
        scene.shadow = true;
        scene.light = light;
        Resistor part;
        part.bands = k4k7;
        part.body = kBlue;
        scene.parts = {part};
        const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
        ASSERT_EQ(result.failure, photo::Failure::None) << Describe(result);
        float top = 1e9f, bottom = -1e9f;
        for (const photo::Point &p : result.outline) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The body is drawn 64 pixels wide about y = 240.
        EXPECT_NEAR(top, 240 - 32, 4) << Describe(result);
        EXPECT_NEAR(bottom, 240 + 32, 4) << Describe(result);
    }
}

// A camera that shows green just as the references' grey: read as grey
// (1,8 kΩ, also E12) until a learned green of this camera takes precedence.
TEST(LearnedColours, TakePrecedenceOverTheReferences)
{
    const photo::Lab greyish{57, -5, 1};
    Scene scene;
    Resistor part;
    part.bands = {Colour::Brown, Colour::Green, Colour::Red, Colour::Gold};
    part.paints = {std::nullopt, greyish};
    scene.parts = {part};
    const cv::Mat photo = Render(scene);
    photo::Request request = RequestFor(photo);
    const photo::Result fresh = photo::ReadPhoto(request);
    ASSERT_FALSE(fresh.readings.empty()) << Describe(fresh);
    EXPECT_TRUE(SameValue(Ohms(fresh.readings.front().reading), 1800)) << Describe(fresh);

    ASSERT_EQ(fresh.bands.size(), 4u) << Describe(fresh);
    request.known = {{Colour::Green, fresh.bands[1].measured}};
    const photo::Result learned = photo::ReadPhoto(request);
    ASSERT_FALSE(learned.readings.empty()) << Describe(learned);
    EXPECT_TRUE(SameValue(Ohms(learned.readings.front().reading), 1500)) << Describe(learned);
}


// The tolerance band: a faint gold one on beige at the far end is read (the
// rounded caps' shade beside it no band), and a part that has none is read
// as three bands or reported unsure, never given a fourth as sure; a reading
// that leaves out a band it found is never sure without its tolerance band.
// What a case must give: the gold band read (and sure, where it is clear);
// three bands as drawn or unsure; or only never sure without a tolerance band.
enum class Expect { Gold, SureGold, ThreeOrUnsure, NoneSureWithoutIt };

struct ToleranceCase {
    const char *name;
    Expect expect;
    std::vector<Colour> bands;
    // The last band's paint, as far from the beige as this in L*, a*, b*
    // (a faint gold: darker, a little redder and yellower); none: the reference's.
    std::optional<photo::Lab> faintLast;
    cv::Vec3f light = kNeutral;
    float capShade = 0;
    std::vector<float> places = {};  // empty: the usual
};

void PrintTo(const ToleranceCase &c, std::ostream *os)
{
    *os << c.name;
}

// As the development photos show gold against their beige: darker, or
// hardly darker but yellower (it differs from the body by as little as 7).
const photo::Lab kFaintGold{-10, 2.5f, 6}, kPaleGold{-2, 2, 6.5f};
const std::vector<Colour> k4k7NoTolerance{Colour::Yellow, Colour::Violet, Colour::Red};
const std::vector<Colour> k33kNoTolerance{Colour::Orange, Colour::Orange, Colour::Orange};

class ToleranceBands : public testing::TestWithParam<ToleranceCase> {};

TEST_P(ToleranceBands, ReadOrDoubted)
{
    const ToleranceCase &c = GetParam();
    Scene scene;
    scene.light = c.light;
    Resistor part;
    part.bands = c.bands;
    part.capShade = c.capShade;
    part.places = c.places;
    if (c.faintLast) {
        cv::Mat lab;
        cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(kBeige[0], kBeige[1], kBeige[2])), lab, cv::COLOR_RGB2Lab);
        const cv::Vec3f beige = lab.at<cv::Vec3f>(0);
        part.paints.resize(c.bands.size());
        part.paints.back() =
            photo::Lab{beige[0] + c.faintLast->L, beige[1] + c.faintLast->a, beige[2] + c.faintLast->b};
    }
    scene.parts = {part};
    const photo::Result result = photo::ReadPhoto(RequestFor(Render(scene)));
    ASSERT_FALSE(result.readings.empty()) << Describe(result);
    const auto &best = result.readings.front();
    const auto tolerance = best.reading.bands[colorcode::ToleranceBand(best.reading.count)];
    if (c.expect == Expect::Gold || c.expect == Expect::SureGold) {  // the gold band read, its value right
        EXPECT_EQ(tolerance, Colour::Gold) << Describe(result);
        EXPECT_TRUE(SameValue(Ohms(best.reading), Ohms(c.bands))) << Describe(result);
        EXPECT_EQ(best.bandIndex.size(), 4u) << "bands read: " << Describe(result);
        EXPECT_EQ(result.bands.size(), 4u) << "bands found (the caps' shade one?): " << Describe(result);
        if (c.expect == Expect::SureGold) {
            EXPECT_TRUE(result.sure) << "a pale gold band is a band: " << Describe(result);
        }
    } else if (c.expect == Expect::ThreeOrUnsure && result.sure) {  // three bands, as drawn
        EXPECT_FALSE(tolerance) << "a fourth band invented: " << Describe(result);
        EXPECT_TRUE(SameValue(Ohms(best.reading), Ohms(c.bands))) << Describe(result);
    }
    if (!tolerance && best.bandIndex.size() < result.bands.size()) {
        EXPECT_FALSE(result.sure) << "a band left out, yet sure: " << Describe(result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tolerance, ToleranceBands,
    testing::Values(ToleranceCase{"faint_gold", Expect::Gold, k4k7, kFaintGold},
                    ToleranceCase{"faint_gold_warm", Expect::Gold, k100, kFaintGold, kWarm},
                    ToleranceCase{"faint_gold_cold", Expect::Gold, k33k, kFaintGold, kCold},
                    // On the cap itself, next to the end: a band, not the cap's shade.
                    ToleranceCase{"faint_gold_on_the_cap", Expect::Gold, k4k7, kFaintGold, kNeutral, 0,
                                  {0.22f, 0.35f, 0.48f, 0.92f}},
                    ToleranceCase{"pale_gold", Expect::SureGold, k4k7, kPaleGold},
                    ToleranceCase{"pale_gold_100", Expect::Gold, k100, kPaleGold},
                    ToleranceCase{"faint_gold_shaded_caps", Expect::Gold, k4k7, kFaintGold, kNeutral, 0.25f},
                    ToleranceCase{"faint_gold_shaded_caps_warm", Expect::Gold, k100, kFaintGold, kWarm, 0.25f},
                    ToleranceCase{"three_bands", Expect::ThreeOrUnsure, k4k7NoTolerance, std::nullopt},
                    ToleranceCase{"three_bands_warm", Expect::ThreeOrUnsure, k33kNoTolerance, std::nullopt, kWarm},
                    ToleranceCase{"three_bands_shaded_caps", Expect::ThreeOrUnsure, k4k7NoTolerance,
                                  std::nullopt, kNeutral, 0.25f},
                    // A fourth band too faint and grey to tell from the body.
                    ToleranceCase{"faint_grey_fourth", Expect::NoneSureWithoutIt, k4k7, photo::Lab{-9, -4, -5}},
                    // A fourth band of no tolerance's colour: read without it, so unsure.
                    ToleranceCase{"black_fourth", Expect::NoneSureWithoutIt,
                                  {Colour::Orange, Colour::Orange, Colour::Orange, Colour::Black}, std::nullopt},
                    ToleranceCase{"white_fourth", Expect::NoneSureWithoutIt,
                                  {Colour::Yellow, Colour::Violet, Colour::Red, Colour::White}, std::nullopt}),
    [](const testing::TestParamInfo<ToleranceCase> &info) { return std::string(info.param.name); });

}  // namespace
