// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "steppedtext.h"

#include "codepoints.h"
#include "decimal.h"
#include "linereading.h"

namespace colorcode {

std::optional<std::string> SteppedText(std::string_view typed, BandCount shown,
                                       std::optional<std::int32_t> keptTolerance, Step step) {
    // ReadLine sets no length limit itself, so it is applied here, to the text as typed, as
    // ReadEntry does.
    if (CodePointCount(typed) > kLongestValueText) return std::nullopt;
    // The offsets in `read.written` count bytes of this cleaned text, so the result is cut from it
    // and not from `typed`.
    const std::string text = WithoutFormatCharacters(typed);
    const LineRead read = ReadLine(text, shown, Marking::Value);
    const auto *entry = std::get_if<Entry>(&read.result);
    if (!entry) return std::nullopt;
    // An empty tolerance band gives no value here, and then `keptTolerance` chooses the series.
    const auto tolerance = entry->reading.bands[ToleranceBand(entry->reading.count)];
    const auto value = ValueOf(entry->reading);
    const auto next = value ? NextInSeries(*value, SeriesOfTolerance(
                                                       tolerance ? std::optional(Describe(*tolerance).toleranceHundredths)
                                                                 : keptTolerance),
                                           step)
                            : std::nullopt;
    if (!next) return std::nullopt;
    const Written &w = read.written;
    const std::string digits = std::to_string(next->significand);
    // Rescales from ohms to the unit as typed: with w.power 3, a next value of 51 × 10^2 gets
    // exponent -1 and is written 5,1.
    const int exponent = next->exponent - w.power;
    std::string written;
    if (w.letter.empty()) {
        // A whole number shows no separator to copy, yet the next value may need one; the comma is
        // used then.
        written = DecimalText(digits, exponent, w.separator ? w.separator : ',', w.groupSpace);
    } else {
        std::string fraction;
        const std::string whole = DecimalText(digits, exponent, 0, {}, &fraction);
        // The letter stands at the decimal point, as in 4k7. A whole part of 0 is dropped where
        // none was typed before the letter, so R47 becomes R51, not 0R51.
        written = (whole == "0" && !w.lead ? std::string() : whole) + w.letter + fraction;
    }
    return text.substr(0, w.begin) + written + text.substr(w.end);
}

}  // namespace colorcode
