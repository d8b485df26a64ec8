// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "steppedtext.h"

#include "codepoints.h"
#include "decimal.h"
#include "linereading.h"

namespace colorcode {
namespace {

// A value with the trailing zeros of its significand in the exponent.
Nominal Normal(Nominal value) {
    while (value.significand != 0 && value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

// Whether `text` reads as exactly `value` with the rest of `before` as it was.
bool ReadsAs(std::string_view text, BandCount shown, const Entry &before, Nominal value) {
    if (CodePointCount(text) > kLongestValueText) return false;
    const LineRead read = ReadLine(text, shown, Marking::Value);
    const auto *entry = std::get_if<Entry>(&read.result);
    if (!entry) return false;
    const auto got = ValueOf(entry->reading);
    const auto tolerance = [](const Entry &e) {
        return e.reading.bands[ToleranceBand(e.reading.count)];
    };
    return got && Normal(*got).significand == Normal(value).significand &&
           Normal(*got).exponent == Normal(value).exponent &&
           tolerance(*entry) == tolerance(before) && entry->setAside == before.setAside &&
           entry->designators == before.designators;
}

}  // namespace

char DecimalSeparator(std::string_view typed) {
    const std::string text = WithoutFormatCharacters(typed);
    const LineRead read = ReadLine(text, BandCount::Four, Marking::Value);
    return std::holds_alternative<Entry>(read.result) ? read.written.separator : 0;
}

std::optional<std::string> SteppedText(std::string_view typed, BandCount shown,
                                       std::optional<std::int32_t> keptTolerance, Step step,
                                       char separator) {
    if (CodePointCount(typed) > kLongestValueText) return std::nullopt;
    const std::string text = WithoutFormatCharacters(typed);
    const LineRead read = ReadLine(text, shown, Marking::Value);
    const auto *entry = std::get_if<Entry>(&read.result);
    if (!entry) return std::nullopt;
    const auto tolerance = entry->reading.bands[ToleranceBand(entry->reading.count)];
    const auto value = ValueOf(entry->reading);
    const auto next =
        value ? NextInSeries(*value,
                             SeriesOfTolerance(
                                 tolerance ? std::optional(Describe(*tolerance).toleranceHundredths)
                                           : keptTolerance),
                             step)
              : std::nullopt;
    if (!next) return std::nullopt;
    const Written &w = read.written;
    const std::string digits = std::to_string(next->significand);
    const int exponent = next->exponent - w.power;
    std::string written;
    if (w.letter.empty()) {
        // The separator typed; else the one the stepping began with; else a
        // point in a text written the English way, a comma in any other.
        const char point = w.separator    ? w.separator
                           : separator    ? separator
                           : read.english ? '.'
                                          : ',';
        written = DecimalText(digits, exponent, point, w.groupSpace);
    } else {
        std::string fraction;
        const std::string whole = DecimalText(digits, exponent, 0, {}, &fraction);
        written = (whole == "0" && !w.lead ? std::string() : whole) + w.letter + fraction;
    }
    // The rest as it was; where the new value would run into it (10K5W,
    // 10k5%), a space between them; where even so it reads otherwise, or
    // runs past the length read, nothing.
    const std::string head = text.substr(0, w.begin) + written +
                             text.substr(w.end, read.valueEnd - w.end);  // the unit stays
    const std::string rest = text.substr(read.valueEnd);
    for (const std::string &stepped : {head + rest, head + ' ' + rest})
        if (ReadsAs(stepped, shown, *entry, *next)) return stepped;
    return std::nullopt;
}

}  // namespace colorcode
