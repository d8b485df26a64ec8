// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"

#include <algorithm>

namespace colorcode {

Decimal DecimalOf(std::string digits, std::int64_t exponent) {
    // For empty or all-zero digits the search returns npos, which min turns into the full length,
    // so zero is kept as an empty string. "007" becomes "7".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    Decimal number;
    number.digits = std::move(digits);
    number.exponent = exponent;
    return number;
}

std::string DecimalText(const std::string &digits, int exponent, char separator,
                        const std::string &groupSpace, std::string *fraction) {
    std::string whole = digits, rest;
    if (exponent >= 0) {
        whole += std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-exponent);
        // Zeros are added so that at least one digit stays before the separator: "5" with exponent
        // -2 becomes "005", split into "0" and "05".
        if (whole.size() <= places) whole.insert(0, places - whole.size() + 1, '0');
        rest = whole.substr(whole.size() - places);
        whole.resize(whole.size() - places);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
    }
    // Working from the right keeps the remaining positions valid after each insertion: 1000000
    // gets a space at 4, then at 1.
    if (!groupSpace.empty())
        for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, groupSpace);
    if (fraction) {
        *fraction = rest;
        return whole;
    }
    return rest.empty() ? whole : whole + separator + rest;
}

std::optional<std::int32_t> Hundredths(const Decimal &percent) {
    std::string digits = percent.digits;
    // Two powers are added to count in hundredths: 5 becomes 500. Trailing zeros then cancel what
    // is left of a negative exponent, so 0.250 gives 25, while 0.125 has no whole number of
    // hundredths and is refused.
    std::int64_t exponent = percent.exponent + 2;
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // The sign is tested before the cast, since a negative exponent would wrap as size_t. The
    // limit of six digits keeps the value within int32_t and the loop below short.
    if (exponent < 0 || digits.size() + static_cast<std::size_t>(exponent) > 6) return std::nullopt;
    std::int32_t value = 0;
    for (const char d : digits) value = value * 10 + (d - '0');
    for (std::int64_t i = 0; i < exponent; ++i) value *= 10;
    return value;
}

std::string TenthsText(std::int64_t tenths) {
    return std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10);
}

}  // namespace colorcode
