// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What the value reader's tests share: readings written short, a reading
// described for a failure's message, and each cause's reason word for word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "valueentry.h"

namespace colorcode::entry_testing {

using enum Colour;
// An empty slot in a Reading: a tolerance not given, or the fifth band where there are four.
inline constexpr auto none = std::nullopt;

// The multiplier sits in the third slot and the tolerance in the fourth; 4k7 is Yellow, Violet,
// Red, or 47 × 10^2.
inline Reading Four(Colour a, Colour b, Colour m, std::optional<Colour> t = none) {
    return {BandCount::Four, {a, b, m, t, none}};
}
// The third digit moves the multiplier and tolerance one slot on, so the same colours under
// another count are another reading: 4k75 is 475 × 10^1.
inline Reading Five(Colour a, Colour b, Colour c, Colour m, std::optional<Colour> t = none) {
    return {BandCount::Five, {a, b, c, m, t}};
}

// Tests compare these texts in place of the readings, so the count must be part of them.
inline std::string Describe(const Reading &r) {
    std::string text = r.count == BandCount::Five ? "five:" : "four:";
    // Walks unused slots too: a four-band reading without tolerance ends in two dashes.
    for (const auto &band : r.bands)
        text += ' ' + (band ? std::string(colorcode::Describe(*band).entry) : std::string("-"));
    return text;
}

// Each cause's reason, word for word.
inline const std::string kEmptyReason = "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%.";
// The reasons that quote the text: the part not read, the two values.
inline std::string Unreadable(std::string_view part) {
    // Quotes the part as given; for a long one the test itself must cut to 24 characters and add
    // the ellipsis.
    return "Не удаётся прочесть «" + std::string(part) +
           "». Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%.";
}
inline std::string UnreadableCode(std::string_view part) {
    return "Не удаётся прочесть «" + std::string(part) +
           "» как SMD-код. Пишите так: 472, 4702, 4R7, 01C.";
}
// The values come in text order, with their units but no tolerance: "4,7 кОм 5% 1" gives "4,7 кОм"
// and "1".
inline std::string TwoValues(std::string_view first, std::string_view second) {
    return "Здесь два номинала: «" + std::string(first) + "» и «" + std::string(second) +
           "». Оставьте один.";
}
inline std::string LooksLikeEia96(std::string_view value) {
    return "Похоже на SMD-код EIA-96 (" + std::string(value) + "): отметьте «SMD-код».";
}
inline std::string UnknownLetter(std::string_view letter) {
    return "Буквы «" + std::string(letter) +
           "» в коде EIA-96 нет. Есть: Z, Y, R, X, S, A, B, H, C, D, E, F.";
}
inline const std::string kEmptyCode = "Введите SMD-код, например 472, 4702, 4R7 или 01C.";
inline const std::string kEia96Range = "Код EIA-96 бывает от 01 до 96.";
inline const std::string kTooLong = "Слишком длинный текст для номинала.";
// Outer zeros do not count: 4,700 кОм is read as 47 × 10^2, while 4,701 кОм is refused.
inline const std::string kTooManyDigits = "Больше трёх значащих цифр: полосами такой номинал не записать.";
inline const std::string kZero =
    "0 Ом — перемычка: её метят одной черной полосой; в окне такой не показать.";
inline const std::string kNegative = "Номинал не бывает отрицательным.";
inline const std::string kTooSmall = "Меньше 0,1 Ом: полосами такой номинал не записать.";
// Holds from 0,1 Ом up to 1 Ом; 0,0475 has three digits too but gets kTooSmall.
inline const std::string kThreeDigitsBelowOne =
    "Три значащие цифры меньше 1 Ом полосами не записать: нет множителя ×0,001.";
inline const std::string kTooLarge = "Больше 999 ГОм: полосами такой номинал не записать.";
inline const std::string kMilli =
    "«m» и «м» — это милли: миллиомы полосами не записать. Мегаомы пишутся «M», «МОм» или «meg».";
inline const std::string kMicro = "«мк» и «µ» — это микро: микроомы полосами не записать.";
// F after a bare number is a unit, as in 1F; after a prefix, as in 10kF, it is the 1% tolerance.
inline const std::string kNotResistance = "Это единица ёмкости или индуктивности, а не сопротивления.";
inline const std::string kThousand =
    "«1,000» — это 1 или 1000? Пишите «1000», «1 000» или «1k»; запятая у нас десятичная.";
inline const std::string kFourThousandSeven =
    "«4,700» — это 4,7 или 4700? Пишите «4700», «4 700» или «4k7»; запятая у нас десятичная.";
// Given for the letter M after a prefix as well: 10kM.
inline const std::string kTwenty =
    "±20% — у такого резистора нет полосы допуска: выберите номинал без допуска и оставьте "
    "список допуска пустым.";
inline const std::string kNoSuchTolerance =
    "Такого допуска нет в цветах полос. Есть: ±0,05%, ±0,1%, ±0,2%, ±0,5%, ±1%, ±2%, ±5%, ±10%.";

}  // namespace colorcode::entry_testing
