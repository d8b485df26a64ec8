// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    return RowOf(reading, ToleranceBand(reading.count));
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

// "от 4,465 до 4,935 кОм": value × (1 ± hundredths / 10^4), exactly, both
// ends in the readout's unit; none without a value.
std::optional<std::string> RangeWithin(const Reading &reading, std::int32_t hundredths) {
    const auto rows = ValueRowsOf(reading);
    const auto value = ValueOf(reading);
    if (!rows || !value) return std::nullopt;
    // In units of 10^(exponent − 4).
    const std::int64_t scaled = value->significand * 10'000;
    const std::int64_t spread = value->significand * hundredths;
    const int unit = UnitPower(*rows, *value);
    const int exponent = value->exponent - 4 - 3 * unit;
    return "от " + Decimal(scaled - spread, exponent) + " до " + Decimal(scaled + spread, exponent) +
           std::string(kUnits[static_cast<std::size_t>(unit)]);
}

// Colours that are easily taken for each other on a resistor's body, in the
// order a misread band is looked for.
constexpr std::array<std::pair<Colour, Colour>, 11> kLookalikes = {{
    {Colour::Black, Colour::Brown},  {Colour::Brown, Colour::Red},    {Colour::Red, Colour::Orange},
    {Colour::Orange, Colour::Yellow}, {Colour::Yellow, Colour::Gold}, {Colour::Gold, Colour::Brown},
    {Colour::Green, Colour::Blue},   {Colour::Blue, Colour::Violet},  {Colour::Violet, Colour::Grey},
    {Colour::Grey, Colour::White},   {Colour::Grey, Colour::Silver},
}};
constexpr std::array<std::string_view, 5> kBandNames = {"первая", "вторая", "третья", "четвёртая",
                                                        "пятая"};
constexpr std::size_t kMostSuggestions = 3;

// The series resistors of the reading's tolerance are made in; none without
// a tolerance band.
std::span<const Series> ToleranceSeries(const Reading &reading) {
    const auto tolerance = ToleranceRow(reading);
    if (!tolerance) return {};
    return SeriesForTolerance(Describe(tolerance->colour).toleranceHundredths);
}

// Whether resistors are made with this reading: its value in some series
// and, where a tolerance is picked, in one of the series of that tolerance.
bool Expected(const Reading &reading) {
    const auto value = ValueOf(reading);
    if (!value || !SmallestSeries(*value)) return false;
    if (!ToleranceRow(reading)) return true;
    const auto series = ToleranceSeries(reading);
    return std::any_of(series.begin(), series.end(),
                       [&](Series s) { return InSeries(*value, s); });
}

// "Для допуска ±5% обычен ряд E24, а в нём такого номинала нет.", for a
// reading not expected whose value is in some series: its tolerance is made
// in none of them.
std::optional<std::string> ToleranceSeriesLine(const Reading &reading) {
    const auto tolerance = ToleranceRow(reading);
    if (!tolerance) return std::nullopt;
    const auto series = ToleranceSeries(reading);
    std::string names;
    for (std::size_t i = 0; i < series.size(); ++i)
        names += (i ? " и " : "") + std::string(SeriesName(series[i]));
    const std::string head = "Для допуска " + std::string(tolerance->toleranceText);
    return series.size() == 1 ? head + " обычен ряд " + names + ", а в нём такого номинала нет."
                              : head + " обычны ряды " + names + ", а в них такого номинала нет.";
}

// "С другого конца: 249 Ом ±1% (ряд E48)", for a reading not expected: the
// same bands read from the other end, where that reading is expected or,
// for a value in no series at all, standard in any series.
std::optional<std::string> OtherEndLine(const Reading &reading, bool standard) {
    const auto other = Reversed(reading);
    if (!other) return std::nullopt;
    const auto value = ValueOf(*other);
    const auto series = value ? SmallestSeries(*value) : std::nullopt;
    if (!series || (standard && !Expected(*other))) return std::nullopt;
    const auto line = ReadingLine(*other);
    if (!line) return std::nullopt;
    return "С другого конца: " + *line + " (ряд " + std::string(SeriesName(*series)) + ")";
}

// Why one end of a reading whose both ends are made is the less likely, as
// a hobbyist's bench goes: precision tolerances and values above 10 МОм are
// rare there (weighed first), and a ±2% or ±1% part's value is expected in
// the series of its own tolerance.
enum class EndDoubt { PrecisionTolerance, AboveTenMegaohms, OutsideOwnSeries };
struct EndDoubtInfo {
    EndDoubt doubt;
    int weight;
    std::string_view text;  // {value}, {tolerance} and {series} stand for the reading's
};
constexpr std::array<EndDoubtInfo, 3> kEndDoubts = {{
    {EndDoubt::PrecisionTolerance, 2,
     "допуск {tolerance} прецизионный, в любительских наборах редок"},
    {EndDoubt::AboveTenMegaohms, 2, "{value} — больше 10 МОм, такие редки"},
    {EndDoubt::OutsideOwnSeries, 1, "у допуска {tolerance} свой ряд {series}, а {value} в нём нет"},
}};
// The tightest common tolerance (±1%: ±0,5% and finer are precision parts),
// the value above which parts are rare (10 МОм), and the series a ±2% and a
// ±1% part is expected in beside E24.
constexpr std::int32_t kCommonestPrecisionHundredths = 100;
constexpr std::int64_t kRareAboveOhms = 10'000'000;
constexpr std::array<std::pair<std::int32_t, Series>, 2> kOwnSeries = {{{200, Series::E48},
                                                                       {100, Series::E96}}};
static_assert([] {
    for (std::size_t i = 0; i < kEndDoubts.size(); ++i)
        if (static_cast<std::size_t>(kEndDoubts[i].doubt) != i) return false;
    return true;
}());
constexpr std::string_view kBothEnds = "Оба конца дают выпускаемый номинал.";
constexpr std::string_view kNoLikelier = "По номиналам не сказать, какой вернее.";
constexpr std::string_view kToleranceApart =
    "Полоса допуска обычно стоит поодаль от других: если так, она последняя.";

std::optional<Series> OwnSeries(std::int32_t hundredths) {
    for (const auto &[tolerance, series] : kOwnSeries)
        if (tolerance == hundredths) return series;
    return std::nullopt;
}

// Whether value > ohms; the largest value bands write (999 ГОм) fits.
bool Above(Nominal value, std::int64_t ohms) {
    if (value.exponent < 0) return false;  // below a thousand ohms
    std::int64_t whole = value.significand;
    for (int e = 0; e < value.exponent; ++e) whole *= 10;
    return whole > ohms;
}

// The doubts that apply to an expected reading with a tolerance band.
std::vector<EndDoubt> DoubtsOf(const Reading &reading) {
    std::vector<EndDoubt> doubts;
    const auto value = ValueOf(reading);
    const std::int32_t tolerance = Describe(ToleranceRow(reading)->colour).toleranceHundredths;
    if (tolerance < kCommonestPrecisionHundredths) doubts.push_back(EndDoubt::PrecisionTolerance);
    if (Above(*value, kRareAboveOhms)) doubts.push_back(EndDoubt::AboveTenMegaohms);
    if (const auto own = OwnSeries(tolerance); own && !InSeries(*value, *own))
        doubts.push_back(EndDoubt::OutsideOwnSeries);
    return doubts;
}

const EndDoubtInfo &InfoOf(EndDoubt doubt) { return kEndDoubts[static_cast<std::size_t>(doubt)]; }

int Weight(const std::vector<EndDoubt> &doubts, int weight) {
    return static_cast<int>(std::count_if(doubts.begin(), doubts.end(), [&](EndDoubt d) {
        return InfoOf(d).weight == weight;
    }));
}

std::string Filled(std::string_view pattern, const Reading &reading) {
    const Readout readout = ReadoutOf(reading);
    const auto own = OwnSeries(Describe(ToleranceRow(reading)->colour).toleranceHundredths);
    const std::pair<std::string_view, std::string> fields[] = {
        {"{value}", readout.value.value_or("")},
        {"{tolerance}", readout.tolerance},
        {"{series}", own ? std::string(SeriesName(*own)) : ""}};
    std::string text(pattern);
    for (const auto &[field, by] : fields)
        if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), by);
    return text;
}

// For a reading whose both ends are made: the other end named, which end is
// likelier and why, and what to look for on the part.
std::vector<std::string> BothEndsLines(const Reading &reading, const Reading &other) {
    const auto series = SmallestSeries(*ValueOf(other));
    const std::string otherEnd = "С другого конца: " + *ReadingLine(other) + " (ряд " +
                                 std::string(SeriesName(*series)) + ")";
    const std::vector<EndDoubt> here = DoubtsOf(reading), there = DoubtsOf(other);
    // Weighed by the heavier doubts first: the end with fewer is likelier.
    int deciding = 0;
    for (const int weight : {2, 1})
        if (Weight(here, weight) != Weight(there, weight)) {
            deciding = weight;
            break;
        }
    if (!deciding)
        return {otherEnd, std::string(kBothEnds), std::string(kNoLikelier),
                std::string(kToleranceApart)};
    const bool hereLikelier = Weight(here, deciding) < Weight(there, deciding);
    const Reading &likelier = hereLikelier ? reading : other;
    const Reading &doubted = hereLikelier ? other : reading;
    const std::vector<EndDoubt> &against = hereLikelier ? there : here;
    const std::vector<EndDoubt> &shared = hereLikelier ? here : there;
    std::string why;
    for (const EndDoubt doubt : against)
        if (InfoOf(doubt).weight == deciding &&
            std::find(shared.begin(), shared.end(), doubt) == shared.end())
            why += (why.empty() ? "" : "; ") + Filled(InfoOf(doubt).text, doubted);
    return {otherEnd, std::string(kBothEnds),
            "Вероятнее " + *ReadingLine(likelier) + ": " + why + ".", std::string(kToleranceApart)};
}

// Why a colour can't take a place read from the other end.
enum class TurnFault { NotADigit, LeadingZero, NotATolerance };
struct TurnFaultText {
    TurnFault fault;
    std::string_view text;  // {band} and {colour} stand for the place and the colour
};
constexpr std::array<TurnFaultText, 3> kTurnFaults = {{
    {TurnFault::NotADigit,
     "С другого конца не прочесть:\n{band} полоса была бы «{colour}», а у этого цвета нет цифры."},
    {TurnFault::LeadingZero, "С другого конца не прочесть:\n{band} полоса была бы «{colour}», а "
                             "номинал не начинается с нуля."},
    {TurnFault::NotATolerance, "С другого конца не прочесть:\n{band} полоса была бы «{colour}», а "
                               "допуска такого цвета нет."},
}};
static_assert([] {
    for (std::size_t i = 0; i < kTurnFaults.size(); ++i)
        if (static_cast<std::size_t>(kTurnFaults[i].fault) != i) return false;
    return true;
}());

// The expected readings one lookalike colour away, band by band from the
// left, the first few: "Может быть: 2,7 кОм ±2% — первая полоса «Красный», а
// не «Коричневый»".
std::vector<std::string> Suggestions(const Reading &reading) {
    std::vector<std::string> lines;
    const auto roles = BandRoles(reading.count);
    for (std::size_t band = 0; band < roles.size(); ++band) {
        const auto picked = reading.bands[band];
        if (!picked) continue;
        for (const auto &[a, b] : kLookalikes) {
            const auto other = *picked == a ? std::optional(b) : *picked == b ? std::optional(a)
                                                                               : std::nullopt;
            if (!other || !IndexOf(roles[band], *other)) continue;
            Reading candidate = reading;
            candidate.bands[band] = other;
            const auto line = Expected(candidate) ? ReadingLine(candidate) : std::nullopt;
            if (!line) continue;
            lines.push_back("Может быть: " + *line + " — " +
                            std::string(kBandNames[band]) + " полоса «" +
                            std::string(Describe(*other).entry) + "», а не «" +
                            std::string(Describe(*picked).entry) + "»");
            if (lines.size() == kMostSuggestions) return lines;
        }
    }
    return lines;
}

// The colour that stands for `value` in `table`'s list.
Colour ColourFor(Table table, std::int32_t value) {
    const auto entries = Entries(table);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (LookUp(table, static_cast<int>(i))->value == value) return entries[i];
    return entries.front();  // every caller asks for a value the list has
}

}  // namespace

std::optional<Reading> ReadingOf(Nominal value, BandCount count) {
    if (value.significand <= 0) return std::nullopt;
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    const std::string significant = std::to_string(value.significand);
    const std::size_t digitCount = count == BandCount::Five ? 3 : 2;
    if (significant.size() > digitCount) return std::nullopt;
    const std::string digits = significant + std::string(digitCount - significant.size(), '0');
    const int multiplier = value.exponent - static_cast<int>(digitCount - significant.size());
    if (multiplier < -2 || multiplier > 9) return std::nullopt;
    Reading reading{count, {}};
    const auto roles = BandRoles(count);
    for (std::size_t band = 0; band < digitCount; ++band)
        reading.bands[band] = ColourFor(roles[band], digits[band] - '0');
    reading.bands[digitCount] = ColourFor(Table::Multiplier, multiplier + 3);
    return reading;
}

std::span<const Table> BandRoles(BandCount count) {
    if (count == BandCount::Five) return kFiveBandRoles;
    return kFourBandRoles;
}

std::size_t ToleranceBand(BandCount count) { return BandRoles(count).size() - 1; }

std::optional<Reading> ReadingPreferring(Nominal value, BandCount count) {
    if (auto reading = ReadingOf(value, count)) return reading;
    return ReadingOf(value, count == BandCount::Four ? BandCount::Five : BandCount::Four);
}

std::optional<std::string> ValueText(Nominal value, BandCount count) {
    const auto reading = ReadingPreferring(value, count);
    return reading ? ReadoutOf(*reading).value : std::nullopt;
}

std::optional<Nominal> ValueOf(const Reading &reading) {
    const auto rows = ValueRowsOf(reading);
    if (!rows) return std::nullopt;
    std::int64_t significand = 0;
    for (std::size_t i = 0; i < rows->digitCount; ++i) significand = significand * 10 + rows->digits[i];
    return Nominal{significand, rows->multiplierCode - 3};
}

Readout ReadoutOf(const Reading &reading) {
    const auto tolerance = ToleranceRow(reading);
    const std::string_view toleranceText = tolerance ? tolerance->toleranceText : "";
    const auto rows = ValueRowsOf(reading);
    if (!rows) return {std::nullopt, std::string(toleranceText)};
    // ComposeNominal's third and fourth codes mean what the band count says.
    const auto &d = rows->digits;
    return reading.count == BandCount::Five
               ? ComposeNominal(reading.count, d[0], d[1], d[2], rows->multiplierCode, "",
                                toleranceText)
               : ComposeNominal(reading.count, d[0], d[1], rows->multiplierCode, 0, toleranceText,
                                "");
}

std::optional<std::string> ReadingLine(const Reading &reading) {
    const Readout readout = ReadoutOf(reading);
    if (!readout.value) return std::nullopt;
    return readout.tolerance.empty() ? *readout.value : *readout.value + ' ' + readout.tolerance;
}

std::string NoToleranceNote(std::string_view value) {
    constexpr std::string_view kNone = "без допуска";
    return value.empty() ? std::string(kNone) : std::string(value) + ", " + std::string(kNone);
}

std::optional<std::string> RangeText(const Reading &reading) {
    const auto tolerance = ToleranceRow(reading);
    if (!tolerance) return std::nullopt;
    return RangeWithin(reading, Describe(tolerance->colour).toleranceHundredths);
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

std::optional<std::string> WhyNotReversed(const Reading &reading) {
    const std::size_t count = BandRoles(reading.count).size();
    for (std::size_t band = 0; band < count; ++band)
        if (!reading.bands[band]) return std::nullopt;
    Reading reversed{reading.count, {}};
    for (std::size_t band = 0; band < count; ++band) {
        const Colour colour = *reading.bands[count - 1 - band];
        reversed.bands[band] = colour;
        if (RowOf(reversed, band)) continue;
        const Table role = BandRoles(reading.count)[band];
        const TurnFault fault = role == Table::Tolerance ? TurnFault::NotATolerance
                                : colour == Colour::Black ? TurnFault::LeadingZero
                                                          : TurnFault::NotADigit;
        std::string text(kTurnFaults[static_cast<std::size_t>(fault)].text);
        text.replace(text.find("{band}"), 6, kBandNames[band]);
        text.replace(text.find("{colour}"), 8, Describe(colour).entry);
        return text;
    }
    return std::nullopt;
}

std::vector<CheckLine> CheckLines(const Reading &reading) {
    using Kind = CheckLine::Kind;
    const auto line = ReadingLine(reading);
    const auto value = ValueOf(reading);
    if (!line || !value) return {};
    std::vector<CheckLine> lines{{Kind::Reading, *line}};
    const bool expected = Expected(reading);
    if (reading.count == BandCount::Four && !ToleranceRow(reading))
        if (const auto range = RangeWithin(reading, kNoBandToleranceHundredths))
            lines.push_back({Kind::Range, "Если полосы допуска нет: ±20%, " + *range});
    if (const auto range = RangeText(reading)) lines.push_back({Kind::Range, *range});
    const auto series = SmallestSeries(*value);
    if (series) {
        lines.push_back({Kind::Series, "Стандартный номинал: ряд " + std::string(SeriesName(*series))});
        if (!expected)
            if (const auto seriesLine = ToleranceSeriesLine(reading))
                lines.push_back({Kind::Series, *seriesLine});
    } else {
        lines.push_back(
            {Kind::Series, "Нестандартный номинал: его нет ни в одном ряду E6–E192. Проверьте цвета полос."});
    }
    if (expected) {
        if (const auto other = Reversed(reading); other && Expected(*other))
            for (std::string &bothEnds : BothEndsLines(reading, *other))
                lines.push_back({Kind::OtherEnd, std::move(bothEnds)});
        return lines;
    }
    if (const auto otherEnd = OtherEndLine(reading, series.has_value()))
        lines.push_back({Kind::OtherEnd, *otherEnd});
    for (const std::string &suggestion : Suggestions(reading)) lines.push_back({Kind::Lookalike, suggestion});
    return lines;
}

std::optional<std::string> CheckText(const Reading &reading) {
    const auto lines = CheckLines(reading);
    if (lines.empty()) return std::nullopt;
    std::string text = lines.front().text;
    for (std::size_t i = 1; i < lines.size(); ++i) text += '\n' + lines[i].text;
    return text;
}

}  // namespace colorcode
