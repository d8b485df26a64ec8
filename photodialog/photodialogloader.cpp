// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog's module, loaded the first time a photo is to be read.
#include <QCoreApplication>
#include <QLibrary>
#include <QMessageBox>

#include "photodialogmodule.h"
#include "photosource.h"

namespace {

struct Dialog {
    AskPhotoFunction ask = nullptr;
    QString path;
};

// The module lies beside the photo module, found from the program's folder
// in the installed tree and the build tree alike; it stays loaded.
Dialog LoadDialog() {
    static QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(OHMTRAIL_PHOTO_DIALOG_MODULE));
    return {reinterpret_cast<AskPhotoFunction>(module.resolve(kAskPhotoSymbol)), module.fileName()};
}

}  // namespace

std::optional<colorcode::Reading> AskPhotoDialog(QWidget *owner, const PhotoSource &photo) {
    static const Dialog dialog = LoadDialog();
    if (!dialog.ask) {
        QMessageBox::warning(owner, QStringLiteral("Прочесть по фото"),
                             QStringLiteral("Модуль окна «Прочесть по фото» не загрузить (%1): "
                                            "прочесть фото нельзя.")
                                 .arg(dialog.path));
        return std::nullopt;
    }
    colorcode::Reading bands;
    if (!dialog.ask(owner, &photo, &bands)) return std::nullopt;
    return bands;
}
