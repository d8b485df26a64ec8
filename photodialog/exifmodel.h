// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The camera a JPEG names: the Model tag of its EXIF block (APP1), read from
// the file's bytes alone. Toolkit-free.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace photo {

// The EXIF Model tag of the JPEG in `bytes` ("RP_imx219"), trailing NULs and
// blanks cut; none where the bytes are no JPEG, hold no EXIF block or no
// model, or are cut short.
std::optional<std::string> CameraModel(std::span<const std::uint8_t> bytes);

}  // namespace photo
