// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Bands written as words, as board notes, kit lists and how-to pages write
// them: "brown-black-red-gold", "Коричневый Черный Красный Золотистый",
// "Bn Bk Rd Au", "коричн.-черн.-красн.". Toolkit-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "bandtables.h"
#include "reading.h"

namespace colorcode {

// What a sequence of colour words makes.
struct ColourWords {
    // Three words: four bands with none for the tolerance (±20%); four and
    // five words: those bands; six: five bands, the sixth aside.
    Reading reading;
    std::optional<Colour> temperatureBand;  // the sixth band
    // "Полосы: Коричневый Черный Красный Золотистый — 1,0 кОм ±5%": the
    // lead, the colours' names, the tail.
    std::string line;
    std::string tail;  // "— 1,0 кОм ±5%"; "— 4,7 кОм ±20% (полосы допуска нет)"
    // "Шестая полоса «Коричневый» — ТКС 100 ppm/K.", for six bands.
    std::optional<std::string> temperatureLine;
};

// What the line of colour words starts with.
inline constexpr std::string_view kWordsLead = "Полосы:";

// Why a sequence of colour words makes no bands.
enum class WordFault {
    NotAColour,        // a word no colour is called
    TooFew,            // fewer than three colours
    TooMany,           // more than six
    NotADigit,         // gold or silver where a digit stands
    LeadingZero,       // black first
    NotATolerance,     // a colour no tolerance has, in the tolerance's place
    NotATemperature,   // a colour no temperature coefficient has, sixth
};

struct WordRefusal {
    WordFault cause;
    std::string word;      // as written (cut after 24 characters); empty for TooFew, TooMany
    std::size_t band = 0;  // the word's place from 0, for the faults of a place
};

// The refusal's sentence: "«Foo» — не цвет полосы.", "«gold» не может быть
// первой полосой: у этого цвета нет цифры."
std::string WordRefusalText(const WordRefusal &refusal);

// The temperature coefficient a sixth band's colour stands for, in ppm/K
// (IEC 60062: black 250, brown 100, red 50, orange 15, yellow 25, green 20,
// blue 10, violet 5, grey 1); none for white, gold and silver.
std::optional<std::int32_t> TemperatureCoefficient(Colour colour);

// The colour a word names, in any case: English, written out or as
// abbreviated on drawings and in wiring codes (brown, Bn, br, brn; gold, Au,
// gd); Russian in the masculine, feminine, neuter or plural form, ё or е,
// or abbreviated (коричневый, золотая, чёрн, красн.); none where it names
// none. A trailing dot is no part of the word.
std::optional<Colour> ColourOfWord(std::string_view word);

// The bands a text of colour words writes, left to right, joined by spaces,
// dashes, commas, slashes or abbreviations' dots; none where the text is no
// such sequence (any character but letters and those, or no colour named at
// all), which leaves it to the value reader. Otherwise the bands, or the
// first fault: a word that is no colour (the leftmost), fewer than three or
// more than six colours, a colour in a place that can't hold it.
std::optional<std::variant<ColourWords, WordRefusal>> ReadColourWords(std::string_view text);

}  // namespace colorcode
