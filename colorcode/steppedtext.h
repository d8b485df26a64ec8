// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Up and Down in the value field: the typed text rewritten with the next
// standard value. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nearest.h"
#include "reading.h"

namespace colorcode {

// The text with its value replaced by the next standard value above or below
// it in the series of its tolerance (SeriesOfTolerance: the tolerance typed,
// else `keptTolerance`), written the same way (the unit, prefix or RKM
// letter, decimal separator and digit groups as typed; where the value has
// no separator of its own, `separator`, else a point in a text written the
// English way, else a comma; the rest of the text as it stands, after a space
// where the new value would run into it); none where the text is refused,
// no value follows in the series that bands can write, or the new text would
// read otherwise or be longer than is read.
std::optional<std::string> SteppedText(std::string_view text, BandCount shown,
                                       std::optional<std::int32_t> keptTolerance, Step step,
                                       char separator = 0);

// The decimal separator of the text's value as typed ('.' or ','); 0 for
// none, or a text not read. (Up and Down keep it for the whole stepping.)
char DecimalSeparator(std::string_view text);

}  // namespace colorcode
