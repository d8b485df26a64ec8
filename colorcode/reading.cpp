// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading.h"

#include <algorithm>

namespace colorcode {
namespace {

constexpr std::array kFourBandRoles = {Table::FirstDigit, Table::SecondDigit, Table::Multiplier,
                                       Table::Tolerance};
constexpr std::array kFiveBandRoles = {Table::FirstDigit, Table::SecondDigit, Table::SecondDigit,
                                       Table::Multiplier, Table::Tolerance};

// Readout units by power of a thousand.
constexpr std::array<std::string_view, 4> kUnits = {" Ом", " кОм", " МОм", " ГОм"};

// The row a band's colour makes in its role; none where not picked or not
// offered there.
std::optional<Row> RowOf(const Reading &reading, std::size_t band) {
    const auto colour = reading.bands[band];
    if (!colour) return std::nullopt;
    const Table role = BandRoles(reading.count)[band];
    const auto index = IndexOf(role, *colour);
    return index ? LookUp(role, *index) : std::nullopt;
}

// The digits' and the multiplier's rows; none until all are there.
struct ValueRows {
    std::array<std::int32_t, 3> digits{};
    std::size_t digitCount = 0;
    std::int32_t multiplierCode = 0;
};
std::optional<ValueRows> ValueRowsOf(const Reading &reading) {
    ValueRows rows;
    const auto roles = BandRoles(reading.count);
    for (std::size_t band = 0; band + 1 < roles.size(); ++band) {
        const auto row = RowOf(reading, band);
        if (!row) return std::nullopt;
        if (roles[band] == Table::Multiplier)
            rows.multiplierCode = row->value;
        else
            rows.digits[rows.digitCount++] = row->value;
    }
    return rows;
}

std::optional<Row> ToleranceRow(const Reading &reading) {
    return RowOf(reading, BandRoles(reading.count).size() - 1);
}

// The power of a thousand of the readout's unit: that of the leading digit's
// place, from ohms up to gigaohms (0,47 Ом and 47 ГОм stay in their units).
int UnitPower(const ValueRows &rows, Nominal value) {
    const int lead = static_cast<int>(rows.digitCount) - 1 + value.exponent;
    return lead < 0 ? 0 : std::min(lead / 3, 3);
}

// significand × 10^exponent with a decimal comma, no trailing zeros.
std::string Decimal(std::int64_t significand, int exponent) {
    std::string digits = std::to_string(significand);
    if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const std::size_t fraction = static_cast<std::size_t>(-exponent);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    std::string text = digits.substr(0, digits.size() - fraction) + ',' +
                       digits.substr(digits.size() - fraction);
    while (text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

std::span<const Table> BandRoles(BandCount count) {
    if (count == BandCount::Five) return kFiveBandRoles;
    return kFourBandRoles;
}

std::optional<Nominal> ValueOf(const Reading &reading) {
    const auto rows = ValueRowsOf(reading);
    if (!rows) return std::nullopt;
    std::int64_t significand = 0;
    for (std::size_t i = 0; i < rows->digitCount; ++i) significand = significand * 10 + rows->digits[i];
    return Nominal{significand, rows->multiplierCode - 3};
}

std::optional<std::string> ReadingLine(const Reading &reading) {
    const auto rows = ValueRowsOf(reading);
    if (!rows) return std::nullopt;
    const auto tolerance = ToleranceRow(reading);
    const std::string_view toleranceText = tolerance ? tolerance->toleranceText : "";
    const auto &d = rows->digits;
    const Readout readout =
        reading.count == BandCount::Five
            ? ComposeNominal(reading.count, d[0], d[1], d[2], rows->multiplierCode, "", toleranceText)
            : ComposeNominal(reading.count, d[0], d[1], rows->multiplierCode, 0, toleranceText, "");
    if (!readout.value) return std::nullopt;
    return tolerance ? *readout.value + ' ' + readout.tolerance : *readout.value;
}

std::optional<std::string> RangeText(const Reading &reading) {
    const auto rows = ValueRowsOf(reading);
    const auto tolerance = ToleranceRow(reading);
    const auto value = ValueOf(reading);
    if (!rows || !tolerance || !value) return std::nullopt;
    // value × (1 ± hundredths / 10^4), exactly, in units of 10^(exponent − 4).
    const std::int32_t hundredths = Describe(tolerance->colour).toleranceHundredths;
    const std::int64_t scaled = value->significand * 10'000;
    const std::int64_t spread = value->significand * hundredths;
    const int unit = UnitPower(*rows, *value);
    const int exponent = value->exponent - 4 - 3 * unit;
    return "от " + Decimal(scaled - spread, exponent) + " до " + Decimal(scaled + spread, exponent) +
           std::string(kUnits[static_cast<std::size_t>(unit)]);
}

std::optional<Reading> Reversed(const Reading &reading) {
    const std::size_t count = BandRoles(reading.count).size();
    Reading reversed{reading.count, {}};
    for (std::size_t band = 0; band < count; ++band) {
        reversed.bands[band] = reading.bands[count - 1 - band];
        if (!RowOf(reversed, band)) return std::nullopt;
    }
    return reversed;
}

std::optional<std::string> CheckText(const Reading &reading) {
    auto text = ReadingLine(reading);
    const auto value = ValueOf(reading);
    if (!text || !value) return std::nullopt;
    if (const auto range = RangeText(reading)) *text += '\n' + *range;
    if (const auto series = SmallestSeries(*value)) {
        *text += "\nСтандартный номинал: ряд " + std::string(SeriesName(*series));
        return text;
    }
    *text += "\nНестандартный номинал: его нет ни в одном ряду E6–E192. Проверьте цвета полос.";
    if (const auto other = Reversed(reading)) {
        const auto otherValue = ValueOf(*other);
        const auto otherSeries = otherValue ? SmallestSeries(*otherValue) : std::nullopt;
        if (otherSeries)
            *text += "\nС другого конца: " + *ReadingLine(*other) + " (ряд " +
                     std::string(SeriesName(*otherSeries)) + ")";
    }
    return text;
}

}  // namespace colorcode
