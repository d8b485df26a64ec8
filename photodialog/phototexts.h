// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What the photo dialog says of a reading, in words: why nothing was read,
// how sure the reading is and which bands are in doubt, a reading as one
// line, the sixth band's temperature coefficient. Data in, text out; UTF-8.
// Toolkit-free.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "photoreading.h"

namespace photo {

// A band is in doubt where another colour holds at least this chance.
inline constexpr float kDoubtfulChance = 0.15f;

// Why nothing was read ("Резистор на фото не найден: …"); empty for None.
std::string_view FailureText(Failure failure);

// The doubt about `result`'s reading number `which` (0: the likeliest): none
// where the result is sure of it; otherwise a line beginning "Не уверен:" that says whether
// the colours of the bands it is read from are unlike any known and names each band in doubt, by its
// place in the reading, with its likely colours ("полоса 2 — красная или
// коричневая?").
std::optional<std::string> DoubtLine(const Result &result, std::size_t which);

// "Желтый Фиолетовый Красный Золотистый — 4,7 кОм ±5%": the bands' names and
// the reading as the readout writes it ("— 4,7 кОм, без допуска" without a
// tolerance band; the names alone where no value).
std::string ReadingWords(const colorcode::Reading &reading);

// "Шестая полоса — ТКС 50 ppm/K" for a sixth band read as the temperature
// coefficient; none without one or for a colour that stands for none.
std::optional<std::string> TemperatureLine(const Candidate &candidate);

}  // namespace photo
