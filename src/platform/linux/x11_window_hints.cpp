// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_hints.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct TFree {
    void operator()(void* p) const { std::free(p); }
};

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, TFree> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using TReply = std::unique_ptr<xcb_get_property_reply_t, TFree>;

TReply property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t longs) {
    return TReply(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, longs), nullptr));
}

const uint32_t* longs(const TReply& reply, xcb_atom_t type, int count) {
    if (!reply || reply->type != type || reply->format != 32 || xcb_get_property_value_length(reply.get()) < count * 4)
        return nullptr;
    return static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

void keepOffTaskbarAndPager(QWindow* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;

    if (!window->isVisible()) {
        // Not mapped yet: the window manager reads the states when it maps the window (and Qt adds its
        // own to what is there).
        std::vector<xcb_atom_t> states;
        const TReply reply = property(c, id, state, XCB_ATOM_ATOM, 1024);
        if (const uint32_t* data = longs(reply, XCB_ATOM_ATOM, 0))
            states.assign(data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
        for (const xcb_atom_t s : skip)
            if (std::find(states.begin(), states.end(), s) == states.end())
                states.push_back(s);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.data());
    } else {
        // A mapped window asks the window manager.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = 1; // add
        message.data.data32[1] = skip[0];
        message.data.data32[2] = skip[1];
        message.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
}

bool mapAgain(QWindow* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window)
        return false;
    // A window manager sees a new map request of a window it has not managed yet; one that did meanwhile
    // takes it for a request to show what is shown.
    xcb_map_window(c, xcb_window_t(window->winId()));
    xcb_flush(c);
    return true;
}

std::optional<QMargins> reportedFrame(QWindow* window) {
    if (!window)
        return std::nullopt;
    xcb_connection_t* c = x11Connection();
    if (!c)
        return window->frameMargins();
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return window->frameMargins();
    const TReply frame = property(c, xcb_window_t(window->winId()), extents, XCB_ATOM_CARDINAL, 4);
    if (const uint32_t* f = longs(frame, XCB_ATOM_CARDINAL, 4)) // left, right, top, bottom
        return QMargins(int(f[0]), int(f[2]), int(f[1]), int(f[3]));
    // A window manager that says it reports frames has not framed the window yet.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const TReply supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (const uint32_t* atoms = longs(supported, XCB_ATOM_ATOM, 0)) {
        const uint32_t* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
        if (std::find(atoms, end, extents) != end)
            return std::nullopt;
    }
    return window->frameMargins();
}

// Qt listens for the properties of its windows; the filter sees their changes before Qt handles them, and
// the call runs after.
class TXFrameWatch::TFilter : public QAbstractNativeEventFilter {
public:
    TFilter(xcb_atom_t extents, std::function<void()> changed) : m_extents(extents), m_changed(std::move(changed)) {
        m_call.setSingleShot(true);
        m_call.setInterval(0);
        QObject::connect(&m_call, &QTimer::timeout, &m_call, [this] { m_changed(); });
    }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_extents)
            m_call.start();
        return false;
    }

private:
    xcb_atom_t m_extents;
    std::function<void()> m_changed;
    QTimer m_call;
};

TXFrameWatch::TXFrameWatch(std::function<void()> changed) {
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return;
    m_filter = std::make_unique<TFilter>(extents, std::move(changed));
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

TXFrameWatch::~TXFrameWatch() {
    if (m_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}
