// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A photo as it comes (a file, an image's bytes from the clipboard or a drop,
// or an image already decoded) turned into the image the reader reads:
// decoded with its orientation, scaled down before decoding where it is
// large, memory bounded, and the camera its EXIF block names. No widgets: it
// runs on a worker thread.
#pragma once

#include <QImage>

#include <string>

#include "photosource.h"

// The most pixels a photo is read at: larger ones are scaled down as they are
// decoded (a 12-megapixel phone photo is read whole).
inline constexpr qint64 kMostPixels = 12'600'000;

// Why a photo could not be decoded.
enum class LoadFailure { None, NoFile, NotAnImage, TooLarge };

struct LoadedPhoto {
    QImage image;        // RGB888, upright, at most kMostPixels; null on a failure
    std::string camera;  // the EXIF model, or empty
    LoadFailure failure = LoadFailure::None;
};

// Decodes the photo. Safe on any thread.
LoadedPhoto LoadPhoto(const PhotoSource &source);

// The line the dialog shows for a failure ("Файл «x.jpg» не открыть: …");
// `name` is the file's name, or empty for a pasted image.
QString LoadFailureText(LoadFailure failure, const QString &name);
