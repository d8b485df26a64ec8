// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog's module's entry point, the one symbol it exports.
#include <string_view>
#include <type_traits>

#include "photodialogmodule.h"
#include "tform4.h"

extern "C" __attribute__((visibility("default"))) bool ohmtrail_ask_photo(
    QWidget *owner, const PhotoSource *photo, colorcode::Reading *bands) {
    if (!photo || !bands) return false;
    const auto read = Form4For(owner).Ask(*photo);
    if (read) *bands = *read;
    return read.has_value();
}

static_assert(std::string_view(kAskPhotoSymbol) == "ohmtrail_ask_photo");
static_assert(std::is_same_v<decltype(&ohmtrail_ask_photo), AskPhotoFunction>);
