// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuebands.h"

#include <algorithm>
#include <vector>

namespace colorcode {
namespace {

// "±0,05%, ±0,1%, …": the tolerances the colours have, smallest first.
std::string TolerancesOfColours() {
    const auto entries = Entries(Table::Tolerance);
    std::vector<Colour> colours(entries.begin(), entries.end());
    std::sort(colours.begin(), colours.end(), [](Colour a, Colour b) {
        return Describe(a).toleranceHundredths < Describe(b).toleranceHundredths;
    });
    std::string text;
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += (i ? ", " : "") + std::string(Describe(colours[i]).toleranceText);
    return text;
}

}  // namespace

std::variant<Reading, Refusal> BandsOfValue(std::string significant, std::int64_t exponent,
                                            BandCount shown, bool toleranceTyped,
                                            std::optional<std::int32_t> tolerance) {
    // The significant digits: trailing zeros go into the exponent.
    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++exponent;
    }
    if (significant.empty()) return Refuse(Cause::Zero);
    if (significant.size() > 3) return Refuse(Cause::TooManyDigits);
    // The leading digit's power of ten: 0 for 1 to 9,99 Ом.
    const std::int64_t lead = static_cast<std::int64_t>(significant.size()) - 1 + exponent;
    if (lead < -1) return Refuse(Cause::TooSmall);
    if (significant.size() == 3 && lead < 0) return Refuse(Cause::ThreeDigitsBelowOne);
    if (lead > 11) return Refuse(Cause::TooLarge);

    // Every value in range fits one count or the other: four bands write one
    // or two digits from 0,1 Ом to 99 ГОм, five three digits from 1 Ом.
    Reading reading = ReadingPreferring({std::stoll(significant), static_cast<int>(exponent)},
                                         significant.size() == 3 ? BandCount::Five : shown)
                          .value();
    if (toleranceTyped) {
        if (tolerance == kNoBandToleranceHundredths) return Refuse(Cause::NoToleranceBand);
        const auto colours = Entries(Table::Tolerance);
        const auto match = std::find_if(colours.begin(), colours.end(), [&](Colour c) {
            return tolerance && Describe(c).toleranceHundredths == *tolerance;
        });
        if (match == colours.end()) {
            const std::string offered = TolerancesOfColours();
            return Refuse(Cause::NoSuchTolerance, {}, {offered});
        }
        reading.bands[ToleranceBand(reading.count)] = *match;
    }
    return reading;
}

}  // namespace colorcode
