// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The time to read a 12-megapixel phone photo (4000 × 3000), on one core and
// on all: a drawn resistor scaled up, read again and again.
//   photo_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <opencv2/core.hpp>

#include "render.h"

namespace {

double Milliseconds(const cv::Mat &photo, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const photo::Result result = photo::ReadPhoto(photo_test::RequestFor(photo));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (result.readings.empty())
            std::fprintf(stderr, "photo_bench: nothing read\n");
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    photo_test::Scene scene;
    photo_test::Resistor part;
    part.bands = {colorcode::Colour::Yellow, colorcode::Colour::Violet, colorcode::Colour::Red,
                  colorcode::Colour::Gold};
    part.angle = 12;
    scene.parts = {part};
    scene.glare = true;
    scene.noise = 3;
    scene.scale = 4000.0 / 640;
    const cv::Mat photo = photo_test::Render(scene);
    std::printf("photo %d × %d (%.1f megapixels), median of %d reads\n", photo.cols, photo.rows,
                photo.total() / 1e6, runs);
    cv::setNumThreads(0);  // OpenCV's own work on this thread alone
    std::printf("one core:  %7.1f ms\n", Milliseconds(photo, runs));
    cv::setNumThreads(-1);
    std::printf("all cores: %7.1f ms (%d threads)\n", Milliseconds(photo, runs), cv::getNumThreads());
    return 0;
}
