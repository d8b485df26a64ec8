// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers as typed and as written back: digits kept as text, so that
// no length overflows. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace colorcode {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal as typed: its digits without leading zeros (the value is
// digits × 10^exponent).
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;
    char separator = 0;  // the decimal comma or point typed; 0 for none
    // "1,000": a whole part of one to three digits (not 0) and a comma
    // before exactly three digits, which an English writer means as 1000.
    std::optional<std::pair<std::string, std::string>> englishThousands;
    std::int64_t scientific = 0;    // the power typed after e or E
    std::size_t mantissaEnd = 0;    // where the digits end in the text, before any e
    std::string groupSpace;         // the space between digit groups, where grouped
};

// digits × 10^exponent, the leading zeros dropped.
Decimal DecimalOf(std::string digits, std::int64_t exponent);

// digits × 10^exponent written out, `separator` before the fraction, the
// whole part in groups of three after `groupSpace` where one is given; no
// trailing zeros in the fraction. With `fraction`, the whole part alone is
// returned and the fraction's digits put there.
std::string DecimalText(const std::string &digits, int exponent, char separator,
                        const std::string &groupSpace, std::string *fraction = nullptr);

// A percentage's value in hundredths of a percent, where it is a whole
// number of them (and no more than six digits).
std::optional<std::int32_t> Hundredths(const Decimal &percent);

// A number of tenths (not negative) written with a decimal comma: 65 → "6,5".
std::string TenthsText(std::int64_t tenths);

}  // namespace colorcode
