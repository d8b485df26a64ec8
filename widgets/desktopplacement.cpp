// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopplacement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QtMath>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <optional>

#ifdef OHMTRAIL_HAVE_XCB
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef OHMTRAIL_HAVE_XCB
xcb_atom_t Atom(xcb_connection_t *x, const char *name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(x, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The CARDINAL or ATOM values of a window's property; empty where it has none.
QList<uint32_t> Property(xcb_connection_t *x, xcb_window_t window, xcb_atom_t name,
                         xcb_atom_t type) {
    const auto cookie = xcb_get_property(x, 0, window, name, type, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x, cookie, nullptr);
    QList<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values = QList<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// The frame the window manager will give the window, as it estimates it
// when asked before the window is mapped; none without a manager that
// answers such a request.
std::optional<QMargins> EstimatedFrame(QWidget *window) {
    // (Other platforms may answer for X11 too, the offscreen one without a
    // connection.)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    if (!x) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    if (!Property(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);
    // A manager that lists the request answers within a round trip or two;
    // one that does not within half a second (a loaded machine) is not
    // waited for any longer.
    QElapsedTimer waited;
    waited.start();
    do {
        const QList<uint32_t> frame = Property(x, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4)  // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::usleep(500);
    } while (waited.elapsed() < 500);
    return std::nullopt;
}
#else
std::optional<QMargins> EstimatedFrame(QWidget *) { return std::nullopt; }
#endif

// The frame the window will have, in its own pixels: the manager speaks in
// device pixels, rounded up so that the whole frame lies where it is meant to.
QMargins FrameOf(QWidget *window) {
    const QMargins device = EstimatedFrame(window).value_or(QMargins());
    const qreal scale = window->devicePixelRatioF();
    const auto up = [scale](int pixels) { return qCeil(pixels / scale); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

// A frame larger than the work area (a high scale on a small screen) starts
// at its top-left corner, so that the title bar and the left edge are within
// reach; one that fits is moved onto it where it juts out.
QRect OnWorkArea(QRect framed, const QRect &area) {
    if (framed.width() > area.width()) framed.moveLeft(area.left());
    else if (framed.right() > area.right()) framed.moveRight(area.right());
    if (framed.left() < area.left()) framed.moveLeft(area.left());
    if (framed.height() > area.height()) framed.moveTop(area.top());
    else if (framed.bottom() > area.bottom()) framed.moveBottom(area.bottom());
    if (framed.top() < area.top()) framed.moveTop(area.top());
    return framed;
}

// Places the window inside `framed` (its geometry, unlike its position,
// leaves the frame out, so the manager keeps it there).
void PlaceInFrame(QWidget *window, const QRect &framed, const QMargins &frame) {
    window->setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

}  // namespace

void CentreOnDesktop(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen) return;
    const QMargins frame = FrameOf(window);
    QRect framed(QPoint(), window->size().grownBy(frame));
    const QRect area = screen->availableGeometry();
    framed.moveCenter(area.center());
    PlaceInFrame(window, OnWorkArea(framed, area), frame);
}

void KeepOnWorkArea(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen) return;
    const QMargins frame = FrameOf(window);
    const QRect framed(window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                       window->size().grownBy(frame));
    const QRect placed = OnWorkArea(framed, screen->availableGeometry());
    if (placed != framed) PlaceInFrame(window, placed, frame);
}

void FillWorkArea(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen) return;
    const QMargins frame = FrameOf(window);
    const QRect area = screen->availableGeometry();
    window->resize(area.size().shrunkBy(frame).expandedTo(window->minimumSize()));
    PlaceInFrame(window, OnWorkArea(QRect(area.topLeft(), window->size().grownBy(frame)), area),
                 frame);
}
