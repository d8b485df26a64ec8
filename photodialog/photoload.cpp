// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photoload.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>
#include <cmath>
#include <span>

#include "exifmodel.h"

namespace {

// Where a JPEG's EXIF block lies: in its first segments, at most 64 KiB each.
constexpr qint64 kExifReach = 256 * 1024;

struct FailureRow {
    LoadFailure failure;
    const char *file;    // %1: the file's name
    const char *pasted;  // for an image without a file
};
constexpr std::array<FailureRow, 3> kFailureTexts = {{
    {LoadFailure::NoFile, "Файл «%1» не открыть: его нет или он не читается.",
     "Изображение не прочесть."},
    {LoadFailure::NotAnImage, "Файл «%1» — не изображение или испорчен: его не прочесть.",
     "Изображение испорчено или в незнакомом формате: его не прочесть."},
    {LoadFailure::TooLarge, "Файл «%1» слишком велик: уменьшите фото и откройте снова.",
     "Изображение слишком велико: уменьшите его и вставьте снова."},
}};

// The size to decode at: the photo's own, or scaled down to kMostPixels.
QSize DecodedSize(const QSize &size) {
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= kMostPixels) return size;
    const double scale = std::sqrt(double(kMostPixels) / double(pixels));
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

QImage Upright(QImage image) {
    if (image.isNull()) return image;
    if (qint64(image.width()) * image.height() > kMostPixels)
        image = image.scaled(DecodedSize(image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB888);
}

LoadedPhoto Decode(QIODevice &device) {
    LoadedPhoto photo;
    const QByteArray head = device.peek(kExifReach);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(head.constData());
    photo.camera = photo::CameraModel(std::span(bytes, std::size_t(head.size()))).value_or("");
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid()) {
        photo.failure = LoadFailure::NotAnImage;
        return photo;
    }
    // Scaled as it is decoded (a JPEG decodes at the smaller size itself);
    // what can't be decoded within Qt's memory limit is too large.
    if (DecodedSize(size) != size) reader.setScaledSize(DecodedSize(size));
    QImage image = reader.read();
    if (image.isNull()) {
        photo.failure = qint64(size.width()) * size.height() > kMostPixels ? LoadFailure::TooLarge
                                                                            : LoadFailure::NotAnImage;
        return photo;
    }
    photo.image = Upright(std::move(image));
    return photo;
}

}  // namespace

LoadedPhoto LoadPhoto(const PhotoSource &source) {
    if (!source.file.isEmpty()) {
        QFile file(source.file);
        if (!file.open(QIODevice::ReadOnly)) return {{}, {}, LoadFailure::NoFile};
        return Decode(file);
    }
    if (!source.encoded.isEmpty()) {
        QBuffer buffer;
        buffer.setData(source.encoded);
        buffer.open(QIODevice::ReadOnly);
        return Decode(buffer);
    }
    LoadedPhoto photo;
    photo.image = Upright(source.image);
    if (photo.image.isNull()) photo.failure = LoadFailure::NotAnImage;
    return photo;
}

QString LoadFailureText(LoadFailure failure, const QString &name) {
    for (const FailureRow &row : kFailureTexts)
        if (row.failure == failure)
            return name.isEmpty() ? QString::fromUtf8(row.pasted) : QString::fromUtf8(row.file).arg(name);
    return {};
}
