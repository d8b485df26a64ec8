// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partslist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <variant>

#include "designators.h"
#include "series.h"
#include "valueentry.h"

namespace partslist {

namespace {

using colorcode::Reading;

// Turns pasted text into table rows and rows back into text. ReadList splits the text at line
// breaks, has each line read without its designators, and folds lines with the same bands into one
// row. Ordered then gives a list of indexes and leaves the rows where they are, so the same rows
// can be shown in several orders. TabSeparated and CommaSeparated walk such a list through one
// shared writer, and differ in how a cell is escaped and a line ended. The indexes hold only for
// the rows they were made from.
constexpr std::string_view kNoSeries = "нестандартный";

// The bands as one number: a row's key among the values read so far.
std::uint32_t KeyOf(const Reading &bands) {
    // Each band adds one base-13 digit: 0 for an empty band, else the colour's number plus one, so
    // yellow (6) adds 7. The twelve colours fill digits 1 to 12; a thirteenth would need a larger
    // base, or two different readings could share a key and be merged.
    std::uint32_t key = static_cast<std::uint32_t>(bands.count);
    for (const auto &colour : bands.bands)
        key = key * 13 + (colour ? static_cast<std::uint32_t>(*colour) + 1 : 0);
    return key;
}

// The line `line` read as a value: its bands and designators, or why not.
struct ReadLine {
    std::variant<colorcode::Entry, colorcode::Refusal> read;
    std::vector<std::string> designators;
};

// The whole line is tried only when designators were taken off and the rest was refused. If that
// fails too, the first refusal stands, so the cause speaks of the rest, and the designators are
// kept.
ReadLine Read(std::string_view line, colorcode::BandCount shown) {
    Peeled peeled = PeelDesignators(line);
    auto read = colorcode::ReadEntry(peeled.rest, shown, colorcode::Marking::Value);
    if (!peeled.designators.empty() && std::holds_alternative<colorcode::Refusal>(read)) {
        // "R47 5%" is a value, not the designator R47 before a tolerance.
        auto whole = colorcode::ReadEntry(line, shown, colorcode::Marking::Value);
        // The designators are dropped here, since their text has just been read as part of the
        // value; keeping them would count "R47" as a part too.
        if (std::holds_alternative<colorcode::Entry>(whole)) return {std::move(whole), {}};
    }
    return {std::move(read), std::move(peeled.designators)};
}

// The result is a view into `text`, empty for a blank line. Taking off '\r' matters because
// ReadList splits at '\n' alone, so lines ended by CRLF still carry it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For " 10k\r" the first kept character is at 1 and the last at 3, so three characters are
    // taken from 1.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Joined(const std::vector<std::string> &parts, std::string_view between) {
    std::string joined;
    for (const std::string &part : parts) {
        if (!joined.empty()) joined += between;
        joined += part;
    }
    return joined;
}

// For ByValue: the value in ohms, then the tolerance (none, ±20%, last).
std::pair<double, std::int32_t> ValueKey(const Reading &bands) {
    const auto value = colorcode::ValueOf(bands);
    // A reading without a value counts as 0 ohms and so sorts among the lowest. A significand of
    // 47 with exponent 2 gives 4700.
    const double ohms =
        value ? static_cast<double>(value->significand) * std::pow(10.0, value->exponent) : 0.0;
    const auto &tolerance = bands.bands[colorcode::ToleranceBand(bands.count)];
    // One above the constant, so that at equal ohms a band of exactly that tolerance still sorts
    // ahead of a missing one.
    return {ohms, tolerance ? colorcode::Describe(*tolerance).toleranceHundredths
                            : colorcode::kNoBandToleranceHundredths + 1};
}

// For ByFirstBand: each band's colour in the lists' order, none after all.
std::array<int, 5> ColourKey(const Reading &bands) {
    // Arrays compare element by element, so the first band decides and later ones break ties. 99
    // is above every colour's number (the highest is 11), which puts a missing band after any
    // colour.
    std::array<int, 5> key{};
    for (std::size_t band = 0; band < key.size(); ++band)
        key[band] = bands.bands[band] ? static_cast<int>(*bands.bands[band]) : 99;
    return key;
}

// `order` must hold valid indexes into `rows`; an empty one gives the headings alone. The last
// line gets `lineEnd` as well.
std::string CellsJoined(const std::vector<ListRow> &rows, const std::vector<std::size_t> &order,
                        std::string (*cell)(std::string_view), char between,
                        std::string_view lineEnd) {
    std::string text;
    // Headings and rows go through the same lambda, so both have the columns of kColumns in the
    // same sequence and the same escaping.
    const auto line = [&](auto textOf) {
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            if (i > 0) text += between;
            text += cell(textOf(kColumns[i]));
        }
        text += lineEnd;
    };
    line([](Column column) { return std::string(Heading(column)); });
    for (const std::size_t index : order)
        line([&](Column column) { return CellText(rows[index], column); });
    return text;
}

// Each such character becomes one space, so a cell can't start a new column or row in the pasted
// table.
std::string TabCell(std::string_view text) {
    std::string cell(text);
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return cell;
}

// The decimal comma makes quoting common: 4,7 becomes "4,7". A cell without a comma, quote or line
// break passes unchanged.
std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + '"';
}

}  // namespace

std::vector<ListRow> ReadList(std::string_view text, colorcode::BandCount shown) {
    std::vector<ListRow> rows;
    std::unordered_map<std::uint32_t, std::size_t> rowOfBands;
    std::size_t lineNumber = 0;
    // The `<=` lets the last line be read without a line break after it. In "10k\n4k7" the lines
    // end at 3 and 7, and `at` becomes 8, past the size of 7, which ends the loop. The number goes
    // up in the loop header, so blank and merged lines count too.
    for (std::size_t at = 0; at <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) continue;
        ReadLine read = Read(line, shown);
        const int parts = std::max<int>(1, static_cast<int>(read.designators.size()));
        if (const auto *entry = std::get_if<colorcode::Entry>(&read.read)) {
            // The index stored for a new key is the one the push_back below will fill, so no row
            // may be added in between. Indexes stay good while `rows` grows, where pointers to its
            // elements would not.
            const auto [found, fresh] = rowOfBands.try_emplace(KeyOf(entry->reading), rows.size());
            if (!fresh) {
                ListRow &row = rows[found->second];
                row.designators.insert(row.designators.end(), read.designators.begin(),
                                       read.designators.end());
                // Lines "R1,R7 10k", "10k R3" and "10k" add up to 2 + 1 + 1 = 4 parts with three
                // designators, so the count can't be had from the list's size. A designator named
                // twice counts twice.
                row.parts += parts;
                continue;
            }
            rows.push_back({lineNumber,
                            std::string(line),
                            entry->reading,
                            {},
                            std::move(read.designators),
                            parts});
        } else {
            // Refused lines never enter the map, so the same unreadable line written twice gives
            // two rows.
            rows.push_back({lineNumber, std::string(line), std::nullopt,
                            std::get<colorcode::Refusal>(read.read).reason,
                            std::move(read.designators), parts});
        }
    }
    return rows;
}

std::vector<std::size_t> Ordered(const std::vector<ListRow> &rows, Order order) {
    std::vector<std::size_t> indexes(rows.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = i;
    if (order == Order::AsWritten) return indexes;  // rows come in their written order
    // The partition must come before the sort: the keys dereference `bands`, so only the indexes
    // ahead of `read` may be compared.
    const auto read = std::stable_partition(
        indexes.begin(), indexes.end(), [&](std::size_t i) { return rows[i].bands.has_value(); });
    const auto sortBy = [&](auto key) {
        std::stable_sort(indexes.begin(), read, [&](std::size_t a, std::size_t b) {
            return key(*rows[a].bands) < key(*rows[b].bands);
        });
    };
    if (order == Order::ByValue)
        sortBy(ValueKey);
    else
        sortBy(ColourKey);
    return indexes;
}

std::string_view Heading(Column column) {
    // Looked up by the enumerator's number, so the headings must stand in the order of Column.
    constexpr std::array<std::string_view, kColumns.size()> kHeadings = {
        "Строка", "Номинал", "Допуск", "Полосы", "Ряд", "Количество", "Причина"};
    return kHeadings[static_cast<std::size_t>(column)];
}

// The line's own text is answered first because every row has it; past the next check the row is
// known to have bands.
std::string CellText(const ListRow &row, Column column) {
    if (column == Column::Line) return row.text;
    if (!row.bands) return column == Column::Cause ? row.cause : std::string();
    const Reading &bands = *row.bands;
    switch (column) {
        case Column::Value: return colorcode::ReadoutOf(bands).value.value_or(std::string());
        case Column::Tolerance: return colorcode::ReadoutOf(bands).tolerance;
        case Column::Bands: {
            std::vector<std::string> names;
            for (const auto &colour : bands.bands)
                if (colour) names.emplace_back(colorcode::Describe(*colour).entry);
            return Joined(names, " ");
        }
        case Column::Series: {
            const auto value = colorcode::ValueOf(bands);
            // No value and no series that holds it end alike, in kNoSeries.
            const auto series = value ? colorcode::SmallestSeries(*value) : std::nullopt;
            return std::string(series ? colorcode::SeriesName(*series) : kNoSeries);
        }
        case Column::Parts: {
            // The count comes from `parts`, so "R1 10k" and a plain "10k" together show "R1 — 2
            // шт.".
            const std::string count = std::to_string(row.parts) + " шт.";
            return row.designators.empty() ? count : Joined(row.designators, ", ") + " — " + count;
        }
        default: return std::string();
    }
}

std::string TabSeparated(const std::vector<ListRow> &rows, const std::vector<std::size_t> &order) {
    return CellsJoined(rows, order, TabCell, '\t', "\n");
}

std::string CommaSeparated(const std::vector<ListRow> &rows,
                           const std::vector<std::size_t> &order) {
    return "\xEF\xBB\xBF" + CellsJoined(rows, order, CsvCell, ',', "\r\n");
}

}  // namespace partslist
