// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phototexts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace photo {
namespace {

using colorcode::Colour;

struct FailureRow {
    Failure failure;
    std::string_view text;
};
constexpr std::array<FailureRow, 5> kFailureTexts = {{
    {Failure::None, ""},
    {Failure::TooSmall, "Фото слишком мало: на нём не разобрать полос. Снимите резистор ближе."},
    {Failure::Blank, "На фото ничего нет: весь кадр одного цвета."},
    {Failure::NoBody, "Резистор на фото не найден: проведите мышью вдоль его корпуса."},
    {Failure::NoBands,
     "Полосы на резисторе не найдены: проведите мышью вдоль его корпуса, от конца до конца."},
}};

// A band's colour as "полоса" takes it, in the order of Colour.
constexpr std::array<std::string_view, 12> kBandAdjectives = {
    "серебристая", "золотистая", "черная",  "коричневая", "красная",    "оранжевая",
    "желтая",      "зеленая",    "голубая", "фиолетовая", "серая",      "белая"};
static_assert(kBandAdjectives.size() == static_cast<std::size_t>(Colour::White) + 1);

// The temperature coefficient a sixth band stands for, in ppm/K (IEC 60062);
// 0 where the colour stands for none.
constexpr std::array<int, 12> kTemperatureCoefficients = {0, 0, 250, 100, 50, 15,
                                                          25, 20, 10, 5, 1, 0};

constexpr std::string_view kUnsure = "Не уверен: ";
constexpr std::string_view kUnfamiliar =
    "цвета на этом фото не похожи на знакомые. Проверьте полосы: щелчок по номеру полосы "
    "поправит её цвет, Ok запомнит цвета этой камеры.";
constexpr std::string_view kNoBandInDoubt = "другие прочтения почти так же вероятны.";

std::string_view Adjective(Colour colour) { return kBandAdjectives[static_cast<std::size_t>(colour)]; }

// The colours band `place` (1-based) may be, the reading's own first:
// "полоса 2 — красная или коричневая?"; none where no other is likely.
std::optional<std::string> BandDoubt(int place, Colour read, const Band &band, bool first) {
    std::vector<Colour> likely{read};
    for (const ColourChance &chance : band.colours)
        if (chance.colour != read && chance.chance >= kDoubtfulChance && likely.size() < 3)
            likely.push_back(chance.colour);
    // A colour other than the likeliest taken (the series made it): also in doubt.
    if (!band.colours.empty() && band.colours.front().colour != read &&
        std::find(likely.begin(), likely.end(), band.colours.front().colour) == likely.end())
        likely.push_back(band.colours.front().colour);
    if (likely.size() < 2) return std::nullopt;
    std::string text = first ? "полоса " : "Полоса ";
    text += std::to_string(place) + " — ";
    for (std::size_t i = 0; i < likely.size(); ++i) {
        if (i > 0) text += i + 1 == likely.size() ? " или " : ", ";
        text += Adjective(likely[i]);
    }
    return text + "?";
}

}  // namespace

std::string_view FailureText(Failure failure) {
    for (const FailureRow &row : kFailureTexts)
        if (row.failure == failure) return row.text;
    return {};
}

std::optional<std::string> DoubtLine(const Result &result, std::size_t which) {
    if (which >= result.readings.size() || (result.sure && which == 0)) return std::nullopt;
    const Candidate &candidate = result.readings[which];
    std::vector<std::string> parts;
    // Only the bands this reading is read from: a run it leaves out (a
    // shade at a cap, a band found twice) says nothing of its colours.
    const bool unfamiliar =
        std::any_of(candidate.bandIndex.begin(), candidate.bandIndex.end(), [&](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < result.bands.size() &&
                   !result.bands[static_cast<std::size_t>(index)].familiar;
        });
    if (unfamiliar) parts.emplace_back(kUnfamiliar);
    const std::size_t count = colorcode::BandRoles(candidate.reading.count).size();
    for (std::size_t place = 0; place < count && place < candidate.bandIndex.size(); ++place) {
        const int index = candidate.bandIndex[place];
        const auto colour = candidate.reading.bands[place];
        if (!colour || index < 0 || static_cast<std::size_t>(index) >= result.bands.size()) continue;
        if (auto doubt = BandDoubt(static_cast<int>(place) + 1, *colour,
                                   result.bands[static_cast<std::size_t>(index)], parts.empty()))
            parts.push_back(std::move(*doubt));
    }
    if (parts.empty()) parts.emplace_back(kNoBandInDoubt);
    std::string line(kUnsure);
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? " " : "") + parts[i];
    return line;
}

std::string ReadingWords(const colorcode::Reading &reading) {
    std::string words;
    for (const auto &colour : reading.bands)
        if (colour) words += (words.empty() ? "" : " ") + std::string(colorcode::Describe(*colour).entry);
    const bool noTolerance = !reading.bands[colorcode::ToleranceBand(reading.count)];
    if (const auto line = colorcode::ReadingLine(reading))
        words += " — " + (noTolerance ? colorcode::NoToleranceNote(*line) : *line);
    return words;
}

std::optional<std::string> TemperatureLine(const Candidate &candidate) {
    if (!candidate.temperatureBand) return std::nullopt;
    const int ppm = kTemperatureCoefficients[static_cast<std::size_t>(*candidate.temperatureBand)];
    if (ppm == 0) return std::nullopt;
    return "Шестая полоса — ТКС " + std::to_string(ppm) + " ppm/K";
}

}  // namespace photo
