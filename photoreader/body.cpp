// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "body.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace photo {

namespace {

// The body differs from the background by more than this (CIE76 ΔE).
constexpr float kBodyDifference = 12;
// Lamp spots: cores this bright (L*).
constexpr float kGlareCore = 93;
// The leads are opened away with a disc this part of the body's half width
// (its thickest, at the caps).
constexpr float kLeadOpening = 0.6f;
// A lamp's halo reaches this many times the spot's radius; in it, colours
// this close to the background lit whiter are the lamp's.
constexpr double kHalo = 2.0;
constexpr float kHaloColour = 10;
// The lacquer's sheen: every channel this bright (sRGB 0..1).
constexpr float kSheen = 0.92f;
// A piece of the body cut off by a band reaches this part of its length
// beyond its end at most.
constexpr float kPieceReach = 0.5f;
// A lamp's spot is at least this part of the photo (smaller bright bits are
// a white band's, a lead's).
constexpr double kSmallestSpot = 0.0005;
// The background's colour is clustered from this many colours.
constexpr int kClusters = 4;
// A shadow on the background is the background in less light: its colour
// scaled down, to this part of it at the darkest (sRGB), within this of it
// (ΔE). Deeper is a band's black, or a body's.
constexpr float kDeepestShadow = 0.6f;
constexpr float kShadowColour = 7;
// A sheen along the body this narrow (a part of the body's half width)
// joins the body's two sides.
constexpr float kSheenGap = 0.5f;
// A background channel this bright (sRGB) is clipped.
constexpr float kClipped = 0.98f;
// What is thinner than this (a part of the photo's diagonal) is no shadow.
constexpr double kThinRim = 0.008;
// A body merged with its shadow is at most this many times less slender
// than the body alone.
constexpr float kShadowWidening = 1.25f;

cv::Mat ToLab(const cv::Mat &rgb)
{
    cv::Mat lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    return lab;
}

// The largest colour cluster of a sample of the image, in Lab.
cv::Vec3f BackgroundLab(const cv::Mat &lab)
{
    cv::Mat small;
    const double step = std::max(1.0, std::sqrt(lab.total() / 4000.0));
    cv::resize(lab, small, cv::Size(), 1 / step, 1 / step, cv::INTER_NEAREST);
    cv::Mat samples = small.reshape(1, static_cast<int>(small.total()));
    cv::Mat labels, centres;
    cv::theRNG() = cv::RNG(35);  // the same photo reads the same every time
    cv::kmeans(samples, std::min(kClusters, samples.rows), labels,
               cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.5), 2,
               cv::KMEANS_PP_CENTERS, centres);
    std::vector<int> sizes(centres.rows, 0);
    for (int i = 0; i < labels.rows; ++i)
        ++sizes[labels.at<int>(i)];
    const int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    return centres.at<cv::Vec3f>(largest);
}

cv::Mat Disc(double diameter)
{
    const int d = std::max(3, static_cast<int>(std::lround(diameter)) | 1);
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(d, d));
}

cv::Mat DifferenceFrom(const cv::Mat &lab, cv::Vec3f colour)
{
    cv::Mat diff = lab - cv::Scalar(colour[0], colour[1], colour[2]);
    cv::Mat squared, sum, distance;
    cv::multiply(diff, diff, squared);
    cv::transform(squared, sum, cv::Matx13f(1, 1, 1));
    cv::sqrt(sum, distance);
    return distance;
}

// Lamp spots: the round regions of very bright cores, and the halo around
// each, out to about twice its radius. (A streak is the lacquer's sheen
// along the body, or a white band: the body's, which its colours leave out.)
cv::Mat Glare(const cv::Mat &lab)
{
    std::vector<cv::Mat> channels;
    cv::split(lab, channels);
    // (A lead across a spot halves it: each half is round enough, and the
    // two halos make up the whole.)
    const cv::Mat cores = channels[0] > kGlareCore;
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(cores, labels, stats, centroids, 8, CV_32S);
    cv::Mat glare = cv::Mat::zeros(labels.size(), CV_8U);
    for (int label = 1; label < count; ++label) {
        const int w = stats.at<int>(label, cv::CC_STAT_WIDTH), h = stats.at<int>(label, cv::CC_STAT_HEIGHT);
        const int area = stats.at<int>(label, cv::CC_STAT_AREA);
        if (2 * std::max(w, h) > 5 * std::min(w, h) || area < 0.5 * w * h || area < kSmallestSpot * lab.total())
            continue;
        const double radius = std::sqrt(area / CV_PI);
        cv::circle(glare, cv::Point(centroids.at<cv::Vec2d>(label)), static_cast<int>(kHalo * radius), 255,
                   cv::FILLED);
    }
    return glare;
}

// The background's shadows: where the photo is the background's colour in
// less light (from kDeepestShadow of it up to all of it), as the body casts
// on paper lit from aside.
cv::Mat Shadow(const cv::Mat &rgb, const cv::Mat &lab, cv::Vec3f background)
{
    cv::Mat backgroundRgb;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(background[0], background[1], background[2])),
                 backgroundRgb, cv::COLOR_Lab2RGB);
    const cv::Vec3f b = backgroundRgb.at<cv::Vec3f>(0);
    // How much light each pixel has, as a part of the background's. A
    // channel the background fills to the top (red, on white paper under a
    // warm light) tells nothing of it, and in the shade it may be brighter
    // than its share: the others tell, where there are others.
    cv::Vec3f weights = b;
    std::vector<int> clipped;
    for (int k = 0; k < 3; ++k)
        if (b[k] >= kClipped) {
            weights[k] = 0;
            clipped.push_back(k);
        }
    if (clipped.size() == 3) {
        weights = b;
        clipped.clear();
    }
    cv::Mat share;
    cv::transform(rgb, share, cv::Matx13f(weights[0], weights[1], weights[2]) * (1 / std::max(weights.dot(b), 1e-6f)));
    cv::Mat shaded;
    cv::transform(share, shaded, cv::Matx31f(b[0], b[1], b[2]));
    if (!clipped.empty()) {
        std::vector<cv::Mat> shadedChannels, channels;
        cv::split(shaded, shadedChannels);
        cv::split(rgb, channels);
        for (int k : clipped)
            shadedChannels[k] = cv::max(shadedChannels[k], channels[k]);
        cv::merge(shadedChannels, shaded);
    }
    cv::Mat shadedLab, difference;
    cv::cvtColor(shaded, shadedLab, cv::COLOR_RGB2Lab);
    cv::Mat diff = lab - shadedLab, squared;
    cv::multiply(diff, diff, squared);
    cv::transform(squared, difference, cv::Matx13f(1, 1, 1));
    cv::Mat shadow = (difference < kShadowColour * kShadowColour) & (share >= kDeepestShadow) & (share < 1);
    // A shadow is broad and soft; the dark rim of a body against a lit tray
    // is as dark, but thin, and the body's.
    cv::morphologyEx(shadow, shadow, cv::MORPH_OPEN, Disc(std::hypot(rgb.cols, rgb.rows) * kThinRim));
    return shadow;
}

// How far `p` is from the colours between `a` and `b` (ΔE).
float FromSegment(cv::Vec3f p, cv::Vec3f a, cv::Vec3f b)
{
    const cv::Vec3f ab = b - a;
    const float t = std::clamp((p - a).dot(ab) / std::max(ab.dot(ab), 1e-6f), 0.f, 1.f);
    return static_cast<float>(cv::norm(p - (a + t * ab)));
}

bool TouchesBorder(const cv::Mat &stats, int label, cv::Size size)
{
    const int x = stats.at<int>(label, cv::CC_STAT_LEFT), y = stats.at<int>(label, cv::CC_STAT_TOP);
    return x == 0 || y == 0 || x + stats.at<int>(label, cv::CC_STAT_WIDTH) == size.width ||
           y + stats.at<int>(label, cv::CC_STAT_HEIGHT) == size.height;
}

// The thickest object of `mask` away from the border (at the border where
// there is no other): the label's point of greatest distance to the outside.
std::optional<cv::Point> ThickestObject(const cv::Mat &mask, const cv::Mat &distance, double minArea)
{
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    std::vector<float> peak(count, 0);
    std::vector<cv::Point> where(count);
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x) {
            const int label = labels.at<int>(y, x);
            if (label && distance.at<float>(y, x) > peak[label]) {
                peak[label] = distance.at<float>(y, x);
                where[label] = {x, y};
            }
        }
    std::optional<cv::Point> best;
    for (bool inner : {true, false}) {
        float bestPeak = 0;
        for (int label = 1; label < count; ++label)
            if (stats.at<int>(label, cv::CC_STAT_AREA) >= minArea &&
                TouchesBorder(stats, label, mask.size()) != inner && peak[label] > bestPeak) {
                bestPeak = peak[label];
                best = where[label];
            }
        if (best)
            return best;
    }
    return best;
}

// The body's axis as a line fitted to its pixels: its direction, a point on
// it, and how far the pixels reach along it either side of that point.
struct Axis {
    cv::Point2f along, centre;
    float low = 0, high = 0;
    std::size_t pixels = 0;
};
Axis AxisOf(const cv::Mat &body)
{
    std::vector<cv::Point> points;
    cv::findNonZero(body, points);
    cv::Vec4f line;
    cv::fitLine(points, line, cv::DIST_L2, 0, 0.01, 0.01);
    Axis axis{{line[0], line[1]}, {line[2], line[3]}, 0, 0, points.size()};
    for (const cv::Point &p : points) {
        axis.low = std::min(axis.low, (cv::Point2f(p) - axis.centre).dot(axis.along));
        axis.high = std::max(axis.high, (cv::Point2f(p) - axis.centre).dot(axis.along));
    }
    return axis;
}

// A piece of the objects, as it lies against the body's axis.
struct Piece {
    cv::Mat mask;
    float at, off;  // its centre along the axis from the body's centre, and off the axis
    int area;
};

// Joins to `body` each piece of `objects` apart from it, off the photo's
// border, that `joins` takes, judged against the body's axis as it was
// before any joined. Whether any did.
template <class Joins>
bool JoinWhere(const cv::Mat &objects, cv::Mat &body, Joins joins)
{
    const Axis axis = AxisOf(body);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(objects, labels, stats, centroids, 8, CV_32S);
    bool joined = false;
    for (int label = 1; label < count; ++label) {
        if (TouchesBorder(stats, label, objects.size())) continue;
        const cv::Point2f d = cv::Point2f(centroids.at<cv::Vec2d>(label)) - axis.centre;
        const Piece piece{labels == label, d.dot(axis.along),
                          static_cast<float>(std::abs(d.cross(axis.along))),
                          stats.at<int>(label, cv::CC_STAT_AREA)};
        if (cv::countNonZero(piece.mask & body) > 0 || !joins(piece, axis)) continue;
        body |= piece.mask;
        joined = true;
    }
    return joined;
}

// A band the colour of the background (white on white) cuts the body in
// two: the pieces of `objects` in line with `body` and near its ends,
// smaller than it but more than a speck, join it. Whether any did.
bool JoinPieces(const cv::Mat &objects, cv::Mat &body, float halfWidth)
{
    return JoinWhere(objects, body, [halfWidth](const Piece &piece, const Axis &axis) {
        const float reach = kPieceReach * (axis.high - axis.low);
        return piece.off <= halfWidth / 2 && piece.at >= axis.low - reach &&
               piece.at <= axis.high + reach && piece.area >= halfWidth * halfWidth &&
               piece.area <= static_cast<int>(axis.pixels);
    });
}

// The lacquer's sheen along the body, as bright as white paper, cuts it
// lengthwise: a piece of `objects` beside `body` (off its axis, within its
// length), across a narrow gap of the background's colour (`sheen`), joins
// it, and the gap is closed.
void JoinAcrossSheen(const cv::Mat &objects, const cv::Mat &sheen, cv::Mat &body, float halfWidth)
{
    const cv::Mat gap = Disc(kSheenGap * halfWidth);
    cv::Mat near, zone;
    cv::dilate(body, near, gap);
    cv::dilate(near & sheen, zone, gap);
    // (One in line with it is JoinPieces' to judge.)
    const bool joined = JoinWhere(objects, body, [&](const Piece &piece, const Axis &axis) {
        return piece.area >= halfWidth * halfWidth && piece.at >= axis.low &&
               piece.at <= axis.high && piece.off > halfWidth / 2 &&
               cv::countNonZero(piece.mask & zone) > 0;
    });
    if (joined)
        cv::morphologyEx(body, body, cv::MORPH_CLOSE, gap);
}

Body Measure(const cv::Mat &component, cv::Vec3f background)
{
    Body body;
    body.background = background;
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(component, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const auto largest = std::max_element(contours.begin(), contours.end(), [](auto &a, auto &b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    cv::approxPolyDP(*largest, body.outline, 1.5, true);

    std::vector<cv::Point> points;
    cv::findNonZero(component, points);
    cv::Mat data(static_cast<int>(points.size()), 2, CV_32F);
    for (int i = 0; i < data.rows; ++i)
        data.at<cv::Vec2f>(i) = {static_cast<float>(points[i].x), static_cast<float>(points[i].y)};
    const cv::PCA pca(data, cv::noArray(), cv::PCA::DATA_AS_ROW);
    const cv::Point2f mean(pca.mean.at<float>(0), pca.mean.at<float>(1));
    const cv::Point2f along(pca.eigenvectors.at<float>(0, 0), pca.eigenvectors.at<float>(0, 1));
    const cv::Point2f across(-along.y, along.x);
    float low = 0, high = 0;
    std::vector<float> widths;
    widths.reserve(points.size());
    for (const cv::Point &p : points) {
        const cv::Point2f d = cv::Point2f(p) - mean;
        low = std::min(low, d.dot(along));
        high = std::max(high, d.dot(along));
        widths.push_back(std::abs(d.dot(across)));
    }
    // Most of the body is at most this far from the axis (the caps bulge).
    std::nth_element(widths.begin(), widths.begin() + widths.size() * 9 / 10, widths.end());
    body.width = 2 * widths[widths.size() * 9 / 10];
    // Its ends: where it is still half as wide, not the stubs of the leads
    // the opening left.
    const int length = static_cast<int>(high - low) + 1;
    std::vector<float> reach(length, 0);
    for (const cv::Point &p : points) {
        const cv::Point2f d = cv::Point2f(p) - mean;
        float &r = reach[std::clamp(static_cast<int>(d.dot(along) - low), 0, length - 1)];
        r = std::max(r, std::abs(d.dot(across)));
    }
    int first = 0, last = length - 1;
    while (first < last && reach[first] < body.width / 4)
        ++first;
    while (last > first && reach[last] < body.width / 4)
        --last;
    body.ends[0] = mean + along * (low + first);
    body.ends[1] = mean + along * (low + last);
    // Read left to right (top to bottom where upright), as one looks at it.
    if (body.ends[1].x < body.ends[0].x - 1e-3f ||
        (std::abs(along.x) < 1e-3f && body.ends[1].y < body.ends[0].y))
        std::swap(body.ends[0], body.ends[1]);
    return body;
}

// How much longer than wide a body is (a resistor's, three times or so).
float Slenderness(const Body &body)
{
    return static_cast<float>(cv::norm(body.ends[1] - body.ends[0])) / (2 * body.width);
}

// The body among the objects of `mask`: the leads cut off first, then the
// thickest object left opened with a disc a fraction of its width (what is
// thinner goes, the body's waist between its caps stays). Where `sheen` is
// given (the pixels of the background's colour), the body's side beyond a
// sheen of that colour along it joins it.
std::optional<Body> BodyIn(const cv::Mat &mask, cv::Vec3f background, const cv::Mat &sheen = {})
{
    const double diagonal = std::hypot(mask.cols, mask.rows);
    cv::Mat padded, distance;
    cv::copyMakeBorder(mask, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, 0);
    cv::distanceTransform(padded, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    distance = distance(cv::Rect(1, 1, mask.cols, mask.rows));
    cv::Mat opened;
    cv::morphologyEx(mask, opened, cv::MORPH_OPEN, Disc(diagonal * 0.012));
    const double minArea = mask.total() * 0.0005;
    const auto seed = ThickestObject(opened, distance, minArea);
    if (!seed)
        return std::nullopt;
    const float halfWidth = distance.at<float>(*seed);
    if (halfWidth < 2)
        return std::nullopt;
    cv::morphologyEx(mask, opened, cv::MORPH_OPEN, Disc(kLeadOpening * halfWidth));
    if (!opened.at<uchar>(*seed))
        return std::nullopt;
    cv::Mat component = cv::Mat::zeros(mask.rows + 2, mask.cols + 2, CV_8U);
    cv::floodFill(opened, component, *seed, 255, nullptr, 0, 0,
                  8 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    component = component(cv::Rect(1, 1, mask.cols, mask.rows)).clone();
    if (cv::countNonZero(component) < minArea)
        return std::nullopt;
    const bool pieced = JoinPieces(opened, component, halfWidth);
    if (!sheen.empty())
        JoinAcrossSheen(opened, sheen, component, halfWidth);

    Body body = Measure(component, background);
    if (pieced) {  // its outline round all its pieces
        std::vector<cv::Point> points;
        cv::findNonZero(component, points);
        cv::convexHull(points, body.outline);
    }
    if (Slenderness(body) < 0.8)
        return std::nullopt;  // no longer than wide: no resistor
    return body;
}

}  // namespace

std::optional<Body> FindBody(const cv::Mat &rgb)
{
    const cv::Mat lab = ToLab(rgb);
    const cv::Vec3f background = BackgroundLab(lab);
    cv::Mat mask = DifferenceFrom(lab, background) > kBodyDifference;
    // Within a lamp's halo, what is the background lit whiter is no object
    // (a body reaching into it stays).
    const cv::Mat glare = Glare(lab);
    const cv::Vec3f white(100, 0, 0);
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (glare.at<uchar>(y, x) && FromSegment(lab.at<cv::Vec3f>(y, x), background, white) < kHaloColour)
                mask.at<uchar>(y, x) = 0;
    cv::Mat backgroundRgb;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(background[0], background[1], background[2])),
                 backgroundRgb, cv::COLOR_Lab2RGB);
    const cv::Mat sheen = ~mask;  // the background's colour, where a sheen would be
    auto body = BodyIn(mask, backgroundRgb.at<cv::Vec3f>(0));
    // Nor is a shadow on the background an object; but the ends and rim of
    // a body reflecting the background look the same. The body found
    // without the shadows where it is much the slenderer: a shadow widens a
    // body and lengthens it by half its width, a rim taken for shadow
    // narrows it a little, a cap shortens it.
    // (Which is chosen before the body's sides are joined across its sheen.)
    const cv::Mat shadow = Shadow(rgb, lab, background) & mask;
    const cv::Mat shaded = mask.clone();
    mask.setTo(0, shadow);
    auto unshaded = cv::countNonZero(shadow) ? BodyIn(mask, backgroundRgb.at<cv::Vec3f>(0)) : std::nullopt;
    const bool withoutShadow =
        unshaded && (!body || Slenderness(*unshaded) > kShadowWidening * Slenderness(*body));
    if (!withoutShadow && !body)
        return std::nullopt;
    return BodyIn(withoutShadow ? mask : shaded, backgroundRgb.at<cv::Vec3f>(0), sheen);
}

std::optional<Body> BodyAlong(const cv::Mat &rgb, cv::Point2f from, cv::Point2f to)
{
    const float length = static_cast<float>(cv::norm(to - from));
    if (length < 8)
        return std::nullopt;
    const cv::Mat lab = ToLab(rgb);
    const cv::Vec3f background = BackgroundLab(lab);
    const cv::Mat mask = DifferenceFrom(lab, background) > kBodyDifference;
    // Its width: how far the object reaches across the line, at the line's
    // middle points.
    const cv::Point2f along = (to - from) / length, across(-along.y, along.x);
    std::vector<float> widths;
    for (float t = 0.3f; t <= 0.71f; t += 0.05f) {
        const cv::Point2f centre = from + (to - from) * t;
        int reach[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const cv::Point2f step = side ? across : -across;
            for (int i = 1; i < length; ++i) {
                const cv::Point p(cv::Point2f(centre + step * static_cast<float>(i)));
                if (p.x < 0 || p.y < 0 || p.x >= mask.cols || p.y >= mask.rows || !mask.at<uchar>(p))
                    break;
                reach[side] = i;
            }
        }
        widths.push_back(static_cast<float>(reach[0] + reach[1] + 1));
    }
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    float width = widths[widths.size() / 2];
    if (width < 3 || width > length)
        width = length * 0.3f;  // nothing there to measure: a resistor's proportions

    Body body;
    cv::Mat backgroundRgb;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(background[0], background[1], background[2])),
                 backgroundRgb, cv::COLOR_Lab2RGB);
    body.background = backgroundRgb.at<cv::Vec3f>(0);
    body.ends[0] = from;
    body.ends[1] = to;
    body.width = width;
    const cv::Point2f half = across * (width / 2);
    for (const cv::Point2f &p : {from - half, to - half, to + half, from + half})
        body.outline.emplace_back(p);
    return body;
}

std::vector<cv::Vec3f> Profile(const cv::Mat &rgb, const Body &body)
{
    const cv::Point2f from = body.ends[0], to = body.ends[1];
    const float length = static_cast<float>(cv::norm(to - from));
    const cv::Point2f along = (to - from) / length, across(-along.y, along.x);
    const int columns = std::max(1, static_cast<int>(length));
    const int rows = std::max(3, static_cast<int>(body.width / 2));  // the central half
    // Straightened: column u, row v of the strip is from + u·along + (v - rows/2)·across.
    const cv::Point2f origin = from - across * (rows / 2.0f);
    const cv::Matx23f toImage(along.x, across.x, origin.x, along.y, across.y, origin.y);
    cv::Mat strip;
    cv::warpAffine(rgb, strip, toImage, cv::Size(columns, rows),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);

    std::vector<cv::Vec3f> profile(columns);
    std::vector<float> values[3];
    for (int u = 0; u < columns; ++u) {
        for (auto &v : values)
            v.clear();
        for (int v = 0; v < rows; ++v) {
            const cv::Vec3f c = strip.at<cv::Vec3f>(v, u);
            if (std::min({c[0], c[1], c[2]}) > kSheen)
                continue;  // glare on the lacquer (a white band under a warm light is not)
            for (int k = 0; k < 3; ++k)
                values[k].push_back(c[k]);
        }
        if (values[0].empty())
            for (int v = 0; v < rows; ++v)
                for (int k = 0; k < 3; ++k)
                    values[k].push_back(strip.at<cv::Vec3f>(v, u)[k]);
        for (int k = 0; k < 3; ++k) {
            auto middle = values[k].begin() + values[k].size() / 2;
            std::nth_element(values[k].begin(), middle, values[k].end());
            profile[u][k] = *middle;
        }
    }
    return profile;
}

}  // namespace photo
