// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photosource.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// The image formats pasted or dropped images come as, the ones that may name
// a camera first.
constexpr std::array kImageTypes = {"image/jpeg", "image/png", "image/webp", "image/bmp",
                                    "image/gif",  "image/tiff"};

bool IsImageFile(const QUrl &url) {
    if (!url.isLocalFile()) return false;
    const QByteArray suffix = QFileInfo(url.toLocalFile()).suffix().toLower().toLatin1();
    return QImageReader::supportedImageFormats().contains(suffix);
}

// The first local image file `mime` names, or empty.
QString ImageFileIn(const QMimeData &mime) {
    if (!mime.hasUrls()) return {};
    for (const QUrl &url : mime.urls())
        if (IsImageFile(url)) return url.toLocalFile();
    return {};
}

}  // namespace

PhotoSource PhotoIn(const QMimeData &mime) {
    PhotoSource source;
    source.file = ImageFileIn(mime);
    if (!source.file.isEmpty()) return source;
    for (const char *type : kImageTypes)
        if (mime.hasFormat(QLatin1String(type))) {
            source.encoded = mime.data(QLatin1String(type));
            if (!source.encoded.isEmpty()) return source;
        }
    if (mime.hasImage()) source.image = qvariant_cast<QImage>(mime.imageData());
    return source;
}

bool HoldsPhoto(const QMimeData &mime) {
    return mime.hasImage() || !ImageFileIn(mime).isEmpty() ||
           std::any_of(kImageTypes.begin(), kImageTypes.end(),
                       [&](const char *type) { return mime.hasFormat(QLatin1String(type)); });
}

