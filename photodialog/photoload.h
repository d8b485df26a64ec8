// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A photo as it comes (a file, an image's bytes from the clipboard or a drop,
// or an image already decoded) turned into the image the reader reads:
// decoded with its orientation, scaled down before decoding where it is
// large, memory bounded, and the camera its EXIF block names. No widgets: it
// runs on a worker thread.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

class QMimeData;

struct PhotoSource {
    QString file;        // a local file, or empty
    QByteArray encoded;  // a file's bytes as pasted or dropped, or empty
    QImage image;        // an image already decoded, or null
    bool IsEmpty() const { return file.isEmpty() && encoded.isEmpty() && image.isNull(); }
};

// The photo `mime` holds, if any: a local image file it names, else an
// image's encoded bytes (JPEG first: it may name the camera), else its image.
PhotoSource PhotoIn(const QMimeData &mime);

// Whether `mime` holds a photo to read (PhotoIn would find one).
bool HoldsPhoto(const QMimeData &mime);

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
