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
// letter, decimal separator and digit groups as typed; the rest of the text
// as it stands); none where the text is refused or no value follows in the
// series that bands can write.
std::optional<std::string> SteppedText(std::string_view text, BandCount shown,
                                       std::optional<std::int32_t> keptTolerance, Step step);

}  // namespace colorcode
