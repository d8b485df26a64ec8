// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11keyboard.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef OHMTRAIL_HAVE_XCB
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The program's top-level window of that X id, while it has one.
QWindow *TopLevel(xcb_window_t id) {
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == id) return window;
    return nullptr;
}

// The program's top-level window of that X id that the modal window blocks;
// none for another window, the modal one or one of its own (a menu of its).
QWindow *BlockedWindow(xcb_window_t id, const QWindow *modal) {
    QWindow *window = TopLevel(id);
    for (const QWindow *up = window; up; up = up->transientParent())
        if (up == modal) return nullptr;
    return window;
}

// Sends an event of 32 bytes to the program itself, after what the server
// has queued for it already.
void SendToSelf(xcb_connection_t *x, xcb_window_t window, const void *event, std::size_t size) {
    char bytes[32] = {};
    memcpy(bytes, event, size);
    bytes[0] = static_cast<char>(bytes[0] & 0x7f);
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, bytes);
}

// Qt sends a key to the window it last saw take the focus, and drops it
// there while a modal window blocks that window. Such a key goes back
// through the server after a FocusIn of the modal window (which makes the
// modal window Qt's keyboard window), addressed to the modal window; the
// key comes back marked as sent, and passes. Until it is back, the keys
// that follow it go the same way, whatever window they are for: on a busy
// machine the server has queued them (after the window manager focused the
// modal window) before the program gets to the first, and they would
// overtake it ("4k7" typed would read "k47").
class BlockedKeysFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        const uint8_t kind = event->response_type;  // not sent: the top bit clear
        if ((kind & 0x7f) != XCB_KEY_PRESS && (kind & 0x7f) != XCB_KEY_RELEASE) return false;
        if (beforeNextKey) std::exchange(beforeNextKey, nullptr)();
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) {
            if (keysAway > 0) --keysAway;
            return false;
        }
        xcb_connection_t *x = Connection();
        if (!x) return false;
        auto key = *reinterpret_cast<xcb_key_press_event_t *>(event);
        const QWindow *modal = QGuiApplication::modalWindow();
        if (modal && modal->handle() && BlockedWindow(key.event, modal)) {
            const auto target = static_cast<xcb_window_t>(modal->winId());
            xcb_focus_in_event_t focus{};
            focus.response_type = XCB_FOCUS_IN;
            focus.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
            focus.event = target;
            focus.mode = XCB_NOTIFY_MODE_NORMAL;
            SendToSelf(x, target, &focus, sizeof focus);
            key.event = target;
            key.child = XCB_WINDOW_NONE;
        } else if (keysAway == 0 || !TopLevel(key.event)) {
            return false;  // (sent to a window gone, it would never come back)
        }
        SendToSelf(x, key.event, &key, sizeof key);
        xcb_flush(x);
        ++keysAway;
        return true;
    }

    std::function<void()> beforeNextKey;

private:
    int keysAway = 0;  // sent back through the server, not yet come back
};

BlockedKeysFilter &Filter() {
    static BlockedKeysFilter filter;
    return filter;
}

}  // namespace

bool HoldsX11InputFocus(const QWidget *window) {
    xcb_connection_t *x = Connection();
    if (!x || !window->internalWinId()) return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const bool held = reply && reply->focus == static_cast<xcb_window_t>(window->internalWinId());
    free(reply);
    return held;
}

void HandBlockedKeysToModal() {
    static bool installed = false;
    if (installed || !Connection()) return;
    installed = true;
    QCoreApplication::instance()->installNativeEventFilter(&Filter());
}

void BeforeNextKey(std::function<void()> run) { Filter().beforeNextKey = std::move(run); }
#else
bool HoldsX11InputFocus(const QWidget *) { return false; }
void HandBlockedKeysToModal() {}
void BeforeNextKey(std::function<void()>) {}
#endif
