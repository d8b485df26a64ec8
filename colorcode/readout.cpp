// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout.h"

#include <array>

namespace colorcode {
namespace {

// Value patterns by multiplier code 1..12. In a pattern, 'a', 'b' and 'c' stand
// for the decimal renderings of the first, second and third digit; every other
// byte is copied. The unit words are Cyrillic, so they hold no ASCII letters.
constexpr std::array<std::string_view, 12> kFourBandPatterns = {
    "0,ab Ом", "a,b Ом", "ab Ом",   "ab0 Ом",   "a,b кОм", "ab кОм",
    "ab0 кОм", "a,b МОм", "ab МОм", "ab0 МОм", "a,b ГОм", "ab ГОм",
};
constexpr std::array<std::string_view, 12> kFiveBandPatterns = {
    "a,bc Ом",  "ab,c Ом",  "abc Ом",  "a,bc кОм", "ab,c кОм", "abc кОм",
    "a,bc МОм", "ab,c МОм", "abc МОм", "a,bc ГОм", "ab,c ГОм", "abc ГОм",
};

std::string Expand(std::string_view pattern, std::int32_t a, std::int32_t b, std::int32_t c) {
    std::string text;
    for (const char ch : pattern) {
        switch (ch) {
        case 'a': text += std::to_string(a); break;
        case 'b': text += std::to_string(b); break;
        case 'c': text += std::to_string(c); break;
        default: text += ch; break;
        }
    }
    return text;
}

std::optional<std::string_view> PatternFor(const std::array<std::string_view, 12> &patterns,
                                           std::int32_t multiplierCode) {
    if (multiplierCode < 1 || multiplierCode > static_cast<std::int32_t>(patterns.size()))
        return std::nullopt;
    return patterns[static_cast<std::size_t>(multiplierCode - 1)];
}

}  // namespace

Readout ComposeNominal(BandCount bandCount, std::int32_t digit1, std::int32_t digit2,
                       std::int32_t band3Code, std::int32_t band4Code,
                       std::string_view tolerance4Text, std::string_view tolerance5Text) {
    Readout readout;
    if (bandCount == BandCount::Five) {
        if (const auto pattern = PatternFor(kFiveBandPatterns, band4Code))
            readout.value = Expand(*pattern, digit1, digit2, band3Code);
        readout.tolerance = tolerance5Text;
    } else {
        if (const auto pattern = PatternFor(kFourBandPatterns, band3Code))
            readout.value = Expand(*pattern, digit1, digit2, 0);
        readout.tolerance = tolerance4Text;
    }
    return readout;
}

}  // namespace colorcode
