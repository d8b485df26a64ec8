// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by the end-to-end tests, it logs to the file
// OHMTRAIL_POPUP_LOG names:
//   "popup" at every QMenu::popup call the program makes, before the real
//   call. A menu asked for twice shows once (a second popup() of an open
//   menu only moves it), so only its calls tell how often it was asked for.
//   "shown: Копировать номинал|Цвета по номиналу…" when any menu shows,
//   Qt's own too (a field's context menu): Qt lists no pop-up to a screen
//   reader, so only here are a menu's texts read.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

void Log(const QByteArray &line) {
    QFile log(qEnvironmentVariable("OHMTRAIL_POPUP_LOG"));
    if (log.open(QIODevice::Append)) log.write(line + '\n');
}

class ShownMenus : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (const auto *menu = qobject_cast<QMenu *>(watched)) {
                QStringList entries;
                for (const QAction *entry : menu->actions())
                    if (!entry->isSeparator())  // without the mnemonics' &
                        entries << entry->text().remove(QLatin1Char('&'));
                Log("shown: " + entries.join(QLatin1Char('|')).toUtf8());
            }
        return false;
    }
};

void WatchMenus() { qApp->installEventFilter(new ShownMenus); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchMenus)

// Takes the place of Qt's own, which it calls. (Qt's calls from inside its
// own library do not come here, only the program's.)
void QMenu::popup(const QPoint &at, QAction *action) {
    using Popup = void (*)(QMenu *, const QPoint &, QAction *);
    static const auto real =
        reinterpret_cast<Popup>(dlsym(RTLD_NEXT, "_ZN5QMenu5popupERK6QPointP7QAction"));
    if (!real) {
        std::fprintf(stderr, "popup_log: no QMenu::popup to call\n");
        std::abort();
    }
    Log("popup");
    real(this, at, action);
}
