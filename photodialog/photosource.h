// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A photo to read as it comes: a file, an image's bytes from the clipboard or
// a drop, or an image already decoded; what the main window needs to hand
// one to the photo dialog, which it loads on first use (photodialogmodule.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "reading.h"

class QMimeData;
class QWidget;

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

// The photo dialog over `owner` (the main window) reading `photo`, from its
// module, loaded the first time; the bands to set once the user presses Ok,
// none otherwise. Where the module can't be loaded, a message says so.
std::optional<colorcode::Reading> AskPhotoDialog(QWidget *owner, const PhotoSource &photo);
