// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo module's entry point, the one symbol it exports.
#include <string_view>
#include <type_traits>

#include "photoreading.h"

extern "C" __attribute__((visibility("default"))) void ohmtrail_read_photo(
    const photo::Request *request, photo::Result *result)
{
    if (request && result)
        *result = photo::ReadPhoto(*request);
}

// The loader finds it by the interface's name and calls it by its type.
static_assert(std::string_view(photo::kReadPhotoSymbol) == "ohmtrail_read_photo");
static_assert(std::is_same_v<decltype(&ohmtrail_read_photo), photo::ReadPhotoFunction>);
