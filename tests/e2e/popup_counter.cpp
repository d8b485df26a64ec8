// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by the end-to-end tests: appends a line to the
// file OHMTRAIL_POPUP_LOG names at every QMenu::popup call, then makes the
// real call. A menu asked for twice shows once (a second popup() of an open
// menu only moves it), so only its calls tell how often it was asked for.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

class QAction;
class QPoint;

namespace {

void Log() {
    const char *path = std::getenv("OHMTRAIL_POPUP_LOG");
    if (!path) return;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) return;
    if (write(fd, "popup\n", 6) < 0) std::perror("popup_counter");
    close(fd);
}

}  // namespace

// void QMenu::popup(const QPoint &, QAction *), as Qt 6 exports it.
extern "C" void _ZN5QMenu5popupERK6QPointP7QAction(void *menu, const QPoint &at,
                                                     QAction *action) {
    using Popup = void (*)(void *, const QPoint &, QAction *);
    static const auto real =
        reinterpret_cast<Popup>(dlsym(RTLD_NEXT, "_ZN5QMenu5popupERK6QPointP7QAction"));
    Log();
    if (!real) {
        std::fprintf(stderr, "popup_counter: no QMenu::popup to call\n");
        std::abort();
    }
    real(menu, at, action);
}
