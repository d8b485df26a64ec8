// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo module (the reading itself, with OpenCV), loaded on first use so
// that the program starts without it: from the program's own library folder
// (lib/…/ohmtrail/), found from the program's folder in the installed tree
// and in the build tree alike.
#pragma once

#include <QString>

#include "photoreading.h"

// What reads photos: the module's entry point, or none and why.
struct PhotoReader {
    photo::ReadPhotoFunction read = nullptr;
    QString missing;  // the line the dialog shows where `read` is none
};

// Loads the module the first time (later calls give the same); it stays
// loaded until the program ends.
PhotoReader LoadPhotoModule();
