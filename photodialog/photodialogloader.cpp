// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog's module, loaded the first time a photo is to be read.
#include <QCoreApplication>
#include <QLibrary>
#include <QMessageBox>

#include "photodialogmodule.h"
#include "photosource.h"

namespace {

// The module lies beside the photo module, found from the program's folder
// in the installed tree and the build tree alike; it stays loaded.
AskPhotoFunction LoadDialog(QString &path) {
    static QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(OHMTRAIL_PHOTO_DIALOG_MODULE));
    path = module.fileName();
    return reinterpret_cast<AskPhotoFunction>(module.resolve(kAskPhotoSymbol));
}

}  // namespace

std::optional<colorcode::Reading> AskPhotoDialog(QWidget *owner, const PhotoSource &photo) {
    QString path;
    static const AskPhotoFunction ask = LoadDialog(path);
    if (!ask) {
        QMessageBox::warning(owner, QStringLiteral("Прочесть по фото"),
                             QStringLiteral("Модуль чтения фото не загрузить (%1): прочесть фото "
                                            "нельзя.")
                                 .arg(path.isEmpty() ? QLatin1String(OHMTRAIL_PHOTO_DIALOG_MODULE) : path));
        return std::nullopt;
    }
    colorcode::Reading bands;
    if (!ask(owner, &photo, &bands)) return std::nullopt;
    return bands;
}
