// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog's module (libohmtrail_photodialog.so): the dialog, its
// view, the decoding and the photo module's loader, kept out of the program
// so that what they take of Qt costs the start-up nothing. Its one entry
// point, an extern "C" function of this type found by this name, asks the
// dialog (made on first use, as a child of `owner`) to read `photo`; true,
// with the bands to set in `bands`, where the user pressed Ok.
#pragma once

#include "photosource.h"
#include "reading.h"

class QWidget;

using AskPhotoFunction = bool (*)(QWidget *owner, const PhotoSource *photo,
                                  colorcode::Reading *bands);
inline constexpr char kAskPhotoSymbol[] = "ohmtrail_ask_photo";
