// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopplacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <optional>

#ifdef OHMTRAIL_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <cstdlib>
#include <cstring>

#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

enum class Fit { Keep, Fill };  // the window's size as it is, or filling the work area

// Places the window centred with the frame the manager gives it (in device
// pixels, as the manager speaks: rounded up to the window's own pixels, so
// that the whole frame lies where it is meant to), sized first where it is
// to fill the work area. The window's geometry, unlike its position, leaves
// the frame out, so the manager keeps it there.

void PlaceCentred(QWidget *window, const QMargins &deviceFrame, Fit fit = Fit::Keep) {
    const QScreen *screen = window->screen();
    if (!screen) return;
    const qreal scale = window->devicePixelRatioF();
    const auto up = [scale](int pixels) { return qCeil(pixels / scale); };
    const QMargins frame(up(deviceFrame.left()), up(deviceFrame.top()), up(deviceFrame.right()),
                         up(deviceFrame.bottom()));
    const QRect area = screen->availableGeometry();
    if (fit == Fit::Fill)
        window->resize(area.size().shrunkBy(frame).expandedTo(window->minimumSize()));
    QRect framed(QPoint(), window->size().grownBy(frame));
    framed.moveCenter(area.center());
    framed = OnWorkArea(framed, area);
    window->setGeometry(
        QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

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

// The frame the manager has said it gives the window; none before it has.
std::optional<QMargins> FrameSaid(xcb_connection_t *x, xcb_window_t window, xcb_atom_t extents) {
    const QList<uint32_t> frame = Property(x, window, extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4) return std::nullopt;  // left, right, top, bottom
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

// The windows placed before the manager said what frame it gives them,
// placed again when it does (in a PropertyNotify of _NET_FRAME_EXTENTS); the
// watch ends with the last. The manager answers the request before it maps
// the window, asked for after it, so no hand has moved the window by then.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    void Watch(QWidget *window, Fit fit) {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11) return;
        if (waiting_.isEmpty()) QCoreApplication::instance()->installNativeEventFilter(this);
        extents_ = Atom(x11->connection(), "_NET_FRAME_EXTENTS");
        waiting_.append({window, static_cast<xcb_window_t>(window->winId()), fit});
    }

    // The last frame the manager gave one of the program's windows.
    std::optional<QMargins> lastFrame;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        const auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->atom != extents_) return false;
        for (qsizetype i = 0; i < waiting_.size(); ++i) {
            const Waiting waiting = waiting_[i];
            if (waiting.id != change->window) continue;
            waiting_.removeAt(i);
            if (waiting_.isEmpty()) QCoreApplication::instance()->removeNativeEventFilter(this);
            const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            const auto frame =
                x11 ? FrameSaid(x11->connection(), waiting.id, extents_) : std::nullopt;
            if (!frame) return false;
            lastFrame = frame;
            if (waiting.window) PlaceCentred(waiting.window, *frame, waiting.fit);
            return false;
        }
        return false;
    }

private:
    struct Waiting {
        QPointer<QWidget> window;
        xcb_window_t id;
        Fit fit;
    };
    QList<Waiting> waiting_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
};

FrameWatch &Watch() {
    static FrameWatch watch;
    return watch;
}

// What frame to place a window with: the manager's, where it has said it;
// otherwise the frame it gave the last window, and its answer is coming.
struct FrameToUse {
    QMargins frame;
    bool answerComing = false;
};

// Asks the manager what frame it will give the window; none to use where it
// takes no such request. (Other platforms may answer for X11 too, the
// offscreen one without a connection.)
FrameToUse AskForFrame(QWidget *window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    if (!x) return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    if (!Property(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request)) return {};
    if (const auto frame = FrameSaid(x, id, extents)) return {*frame};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);
    return {Watch().lastFrame.value_or(QMargins()), true};
}
#endif

}  // namespace

QRect OnWorkArea(QRect rect, const QRect &area) {
    if (rect.width() > area.width()) rect.moveLeft(area.left());
    else if (rect.right() > area.right()) rect.moveRight(area.right());
    if (rect.left() < area.left()) rect.moveLeft(area.left());
    if (rect.height() > area.height()) rect.moveTop(area.top());
    else if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
    if (rect.top() < area.top()) rect.moveTop(area.top());
    return rect;
}

namespace {

void Place(QWidget *window, Fit fit) {
#ifdef OHMTRAIL_HAVE_XCB
    const FrameToUse frame = AskForFrame(window);
    PlaceCentred(window, frame.frame, fit);
    if (frame.answerComing) Watch().Watch(window, fit);
#else
    PlaceCentred(window, QMargins(), fit);
#endif
}

}  // namespace

void CentreOnDesktop(QWidget *window) { Place(window, Fit::Keep); }

void FillWorkArea(QWidget *window) { Place(window, Fit::Fill); }
