// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The readout texts of the main window: the nominal value ("4,7 кОм") and the
// tolerance ("±5%"), composed from the stored band values. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colorcode {

// The band-count choice; the values are the radio group's item indexes.
enum class BandCount { Four = 0, Five = 1 };

struct Readout {
    std::optional<std::string> value;  // none: leave the value readout as it is
    std::string tolerance;             // always given; empty until picked
};

// Composes the readout from the band state without arithmetic: the decimal
// renderings of the digits placed into the fixed pattern that the multiplier
// code selects. A multiplier code outside 1..12 (0 = not picked) gives no
// value text. The tolerance is the text stored for the current band count.
//   Four bands: `band3Code` is the multiplier code; `band4Code` is unused.
//   Five bands: `band3Code` is the third digit, `band4Code` the multiplier code.
Readout ComposeNominal(BandCount bandCount, std::int32_t digit1, std::int32_t digit2,
                       std::int32_t band3Code, std::int32_t band4Code,
                       std::string_view tolerance4Text, std::string_view tolerance5Text);

}  // namespace colorcode
