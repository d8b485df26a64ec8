// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace colorcode {
namespace {

// An sRGB channel, 0..255, in linear light.
double Linear(std::uint8_t channel) {
    // Channels are scaled to 0..1 before the curve. Very dark ones, up to 0.04045, take the
    // straight segment, and the rest take the power curve.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Step 0 gives `from` and step 255 gives `to`. The difference is computed as an int, so it may be
// negative: from 200 to 0 at step 51 is 200 - 40 = 160.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * step / 255.0));
}

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Taking the larger luminance on top makes the argument order irrelevant. The 0.05 keeps the
    // divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(Rgb background, Rgb text) {
    return RelativeLuminance(background) < RelativeLuminance(text);
}

Rgb Readable(Rgb colour, Rgb background, double ratio) {
    // Away from the background first: lighter on a dark one.
    const bool dark = RelativeLuminance(background) < 0.5;
    const std::uint8_t ends[] = {std::uint8_t(dark ? 255 : 0), std::uint8_t(dark ? 0 : 255)};
    // Both ends are tried at each step before the next one, so the smallest change wins even when
    // it leads to the second end. Step 0 tests the colour unchanged.
    for (int step = 0; step <= 255; ++step)
        for (const std::uint8_t end : ends) {
            const Rgb mixed{Mix(colour.red, end, step), Mix(colour.green, end, step),
                            Mix(colour.blue, end, step)};
            if (ContrastRatio(mixed, background) >= ratio) return mixed;
        }
    // Step 255 has already tried pure white and pure black, so this is reached only when neither
    // meets the ratio, as with a ratio of 22. A tie gives black.
    return ContrastRatio(kWhite, background) > ContrastRatio(kBlack, background) ? kWhite : kBlack;
}

}  // namespace colorcode
