// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "photomodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// In the program's library folder, which the installed tree and the build
// tree both lay out alike: found from the program's folder.
QString ModulePath() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QLatin1String(OHMTRAIL_PHOTO_MODULE);
}

PhotoReader Load() {
    static QLibrary module;
    module.setFileName(ModulePath());
    if (!module.load())
        return {nullptr, QStringLiteral("Модуль чтения фото не загрузить (%1): прочесть фото нельзя.")
                             .arg(module.fileName())};
    const auto read =
        reinterpret_cast<photo::ReadPhotoFunction>(module.resolve(photo::kReadPhotoSymbol));
    if (!read)
        return {nullptr, QStringLiteral("Модуль чтения фото (%1) не тот: в нём нет %2.")
                             .arg(module.fileName(), QLatin1String(photo::kReadPhotoSymbol))};
    return {read, {}};
}

}  // namespace

PhotoReader LoadPhotoModule() {
    static const PhotoReader reader = Load();
    return reader;
}
