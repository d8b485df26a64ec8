// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application object, its title, the main window first (so that
// closing it ends the event loop), the hidden About dialog, the event loop;
// the value dialog and the parts list are made on first use, and the photo
// dialog too, from a module loaded then (with the photo module it loads).
// Exit status: 0 when the main window is closed, 1 from its "Exit" button.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ohmtrail_config.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "photosource.h"
#include "tform5.h"

int main(int argc, char *argv[]) {
    // The program takes no arguments, and none of Qt's either (-reverse,
    // -stylesheet, -platform, -display…): Qt is given the program's name
    // alone. Its environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR…)
    // still apply.
    static char fallbackName[] = "ohmtrail";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication application(qtArgc, qtArgv);
    // The name the desktop and Qt's own message boxes show for the program.
    // (An application display name would also be appended to every window
    // caption, which must stay as the layouts word it.)
    QApplication::setApplicationName(QLatin1String(ohmtrail::kTitle));
    QApplication::setApplicationVersion(QLatin1String(ohmtrail::kVersion));
    // Ties the windows to the installed menu entry and its icon (Wayland
    // takes the window icon from there).
    QGuiApplication::setDesktopFileName(QLatin1String(ohmtrail::kAppId));

    // Qt's own texts (a field's context menu: Отменить, Вставить…) in Russian,
    // as every text the program shows; Qt's English where the translation
    // (qt6-translations-l10n) is not installed.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    TForm1 form1;
    Form1 = &form1;
    // The main window's own icon: the About dialog has a frame without one.
    form1.setWindowIcon(QIcon(QStringLiteral(":/ohmtrail.png")));
    TForm2 form2(&form1);
    Form2 = &form2;
    form1.SetAboutDialog(&form2);
    // The value dialog is made when first asked for, not at start-up.
    form1.SetValueDialog([&form1](const colorcode::Reading &shown, const QString &text,
                                  std::optional<colorcode::Marking> marking) {
        return Form3For(&form1).Ask(shown, text, marking);
    });
    form1.SetPhotoDialog(
        [&form1](const PhotoSource &photo) { return AskPhotoDialog(&form1, photo); });

    // So is the parts list, which hands a row's bands to the main window.
    form1.SetPartsList([&form1](colorcode::BandCount shown) {
        Form5For(&form1).Open(shown,
                              [&form1](const colorcode::Reading &bands) { form1.ApplyBands(bands); });
    });

    form1.show();
    return QApplication::exec();
}
