// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "colours.h"

namespace photo {

namespace {

// A body this much darker (L*) than the background is balanced against the
// background instead: against maroon paint a balance is meaningless. (A
// beige body in a dim photo is dark too, but so is its background.)
constexpr float kDarkBody = 25;
// A body this much bluer (b*) than the background is painted blue.
constexpr float kBluerBody = 6;
// A band differs from the body by more than one of these (Difference): each
// gives a reading of the runs, weak bands (gold on beige) show in the lower
// (a faint gold band on beige differs by as little as 7).
constexpr std::array kThresholds{6.f, 9.f, 13.f, 18.f, 25.f};
// A run this different from the body is hardly a band; this different surely one.
constexpr float kSureBand[2] = {5, 12};
// How much less a run that reaches an end of the body is a band.
constexpr float kAtTheEnd = 0.3f;
// A run ending this near an end of the body (in end margins) and fainter
// than kCapShade is the shade of its rounded cap, unless it is gold-like (a
// tolerance band on the cap); one blown out to this lightness is glare on
// it. Neither is a band.
constexpr int kCapMargins = 2;
constexpr float kCapShade = 15, kBlownOut = 98;
// A gold band on beige is faint by nature: a run this close to the gold
// paint is at least this likely a band, however faint.
constexpr float kGoldLike = 10, kGoldBand = 0.6f;
// The ends of the body (its rounded caps against the background) are no band.
constexpr float kEndMargin = 0.03f;

bool GoldLike(const Lab &lab)
{
    return Difference(lab, Reference(colorcode::Colour::Gold)) < kGoldLike;
}

Lab LabOf(cv::Vec3f rgb)
{
    cv::Mat lab;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(rgb[0], rgb[1], rgb[2])), lab, cv::COLOR_RGB2Lab);
    const cv::Vec3f v = lab.at<cv::Vec3f>(0);
    return {v[0], v[1], v[2]};
}

// The body's own colour: the largest colour cluster along it.
cv::Vec3f BodyColour(const cv::Mat &profileLab, const cv::Mat &profileRgb)
{
    cv::Mat samples = profileLab.reshape(1, profileLab.cols);
    cv::Mat labels, centres;
    // More clusters than a resistor has band colours, so that the body's
    // paint is one of its own even where the bands cover most of it.
    const int clusters = std::min(5, samples.rows / 4);
    cv::theRNG() = cv::RNG(35);
    cv::kmeans(samples, clusters, labels,
               cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.1), 3,
               cv::KMEANS_PP_CENTERS, centres);
    std::vector<int> sizes(clusters, 0);
    for (int i = 0; i < labels.rows; ++i)
        ++sizes[labels.at<int>(i)];
    const int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    cv::Vec3f sum(0, 0, 0);
    for (int i = 0; i < labels.rows; ++i)
        if (labels.at<int>(i) == largest)
            sum += profileRgb.at<cv::Vec3f>(i);
    return sum / sizes[largest];
}

// Per-channel gains that turn the body's colour into its paint's, or a dark
// body's background into a neutral grey. Which paint: a blue body is bluer
// than the background under any light, a beige one yellower.
cv::Vec3f Balance(cv::Vec3f body, cv::Vec3f background)
{
    const Lab bodyLab = LabOf(body), backgroundLab = LabOf(background);
    cv::Vec3f target;
    cv::Vec3f from = body;
    if (bodyLab.L < backgroundLab.L - kDarkBody) {
        const float grey = (background[0] + background[1] + background[2]) / 3;
        target = {grey, grey, grey};
        from = background;
    } else {
        const bool blue = bodyLab.b < backgroundLab.b - kBluerBody;
        const BodyPaint &paint = BodyPaints()[blue ? 1 : 0];
        target = {paint.r, paint.g, paint.b};
    }
    cv::Vec3f gains;
    for (int k = 0; k < 3; ++k)
        gains[k] = target[k] / std::max(from[k], 0.02f);
    return gains;
}

}  // namespace

Bands FindBands(const std::vector<cv::Vec3f> &profile, cv::Vec3f background)
{
    Bands bands;
    const int columns = static_cast<int>(profile.size());
    if (columns < 8)
        return bands;
    cv::Mat rgb(1, columns, CV_32FC3);
    for (int u = 0; u < columns; ++u)
        rgb.at<cv::Vec3f>(u) = profile[u];
    cv::GaussianBlur(rgb, rgb, cv::Size(3, 1), 0);
    cv::Mat lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    const cv::Vec3f gains = Balance(BodyColour(lab, rgb), background);
    cv::Mat balanced;
    cv::multiply(rgb, cv::Scalar(gains[0], gains[1], gains[2]), balanced);
    cv::min(balanced, 1.0, balanced);
    cv::cvtColor(balanced, lab, cv::COLOR_RGB2Lab);
    const cv::Vec3f bodyRgb = BodyColour(lab, balanced);
    const Lab body = LabOf(bodyRgb);

    std::vector<float> contrast(columns);
    for (int u = 0; u < columns; ++u) {
        const cv::Vec3f v = lab.at<cv::Vec3f>(u);
        contrast[u] = Difference({v[0], v[1], v[2]}, body);
    }
    const int margin = std::max(1, static_cast<int>(std::lround(columns * kEndMargin)));
    const int narrowest = std::max(2, columns / 60);

    for (const float threshold : kThresholds) {
        std::vector<int> set;
        for (int u = margin; u < columns - margin;) {
            if (contrast[u] <= threshold) {
                ++u;
                continue;
            }
            int end = u;
            while (end < columns - margin && contrast[end] > threshold)
                ++end;
            const bool nearEnd = u <= kCapMargins * margin || end >= columns - kCapMargins * margin;
            if (end - u >= narrowest) {
                Run run{static_cast<float>(u), static_cast<float>(end), {}, 0};
                // Its colour from its middle, away from the blurred edges.
                const int inset = (end - u) / 4;
                std::vector<float> channel[3];
                for (int c = u + inset; c < end - inset; ++c)
                    for (int k = 0; k < 3; ++k)
                        channel[k].push_back(lab.at<cv::Vec3f>(c)[k]);
                float median[3];
                for (int k = 0; k < 3; ++k) {
                    auto middle = channel[k].begin() + channel[k].size() / 2;
                    std::nth_element(channel[k].begin(), middle, channel[k].end());
                    median[k] = *middle;
                }
                run.lab = {median[0], median[1], median[2]};
                run.contrast = Difference(run.lab, body);
                if (nearEnd && ((run.contrast < kCapShade && !GoldLike(run.lab)) || run.lab.L > kBlownOut)) {
                    u = end;
                    continue;
                }
                // The same band found at another threshold is one band.
                int same = -1;
                for (std::size_t i = 0; i < bands.runs.size(); ++i) {
                    const Run &other = bands.runs[i];
                    const float overlap = std::min(other.end, run.end) - std::max(other.start, run.start);
                    const float shorter = std::min(other.end - other.start, run.end - run.start);
                    if (overlap > 0.5f * shorter)
                        same = static_cast<int>(i);
                }
                if (same < 0) {
                    same = static_cast<int>(bands.runs.size());
                    bands.runs.push_back(run);
                }
                set.push_back(same);
            }
            u = end;
        }
        if (set.size() >= 3 && set.size() <= 6 &&
            std::find(bands.sets.begin(), bands.sets.end(), set) == bands.sets.end())
            bands.sets.push_back(set);
    }
    // The runs in order along the body; the sets' indices follow.
    std::vector<int> order(bands.runs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return bands.runs[a].start < bands.runs[b].start; });
    std::vector<int> place(order.size());
    std::vector<Run> sorted;
    for (std::size_t i = 0; i < order.size(); ++i) {
        place[order[i]] = static_cast<int>(i);
        sorted.push_back(bands.runs[order[i]]);
    }
    bands.runs = sorted;
    for (auto &set : bands.sets)
        for (int &index : set)
            index = place[index];

    // How likely each way of reading is: each run in it a band, each run
    // left out (and not part of a run in it) none.
    // A run that reaches the end of the body is more likely the shade of its
    // rounded cap (or glare on it) than a band.
    const auto real = [&](const Run &run) {
        float p = std::clamp((run.contrast - kSureBand[0]) / (kSureBand[1] - kSureBand[0]), 0.05f, 0.8f);
        if (GoldLike(run.lab))
            p = std::max(p, kGoldBand);
        const bool atEnd = run.start <= margin + 1 || run.end >= columns - margin - 1;
        return atEnd ? p * kAtTheEnd : p;
    };
    for (const auto &set : bands.sets) {
        double weight = 1;
        for (std::size_t i = 0; i < bands.runs.size(); ++i) {
            const Run &run = bands.runs[i];
            if (std::find(set.begin(), set.end(), static_cast<int>(i)) != set.end()) {
                weight *= real(run);
                continue;
            }
            const bool within = std::any_of(set.begin(), set.end(), [&](int j) {
                return std::min(run.end, bands.runs[j].end) > std::max(run.start, bands.runs[j].start);
            });
            if (!within)
                weight *= 1 - real(run);
        }
        bands.weights.push_back(weight);
    }
    return bands;
}

}  // namespace photo
