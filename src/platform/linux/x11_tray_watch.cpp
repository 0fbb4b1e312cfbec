// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x_tray_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>

// Qt's X connection already listens for the tray's end (it selects the tray window's structure events) and
// for a new tray's MANAGER message on the root window; the filter sees those events before Qt handles them,
// and the check runs after Qt has.
class TXTrayWatch::TFilter : public QAbstractNativeEventFilter {
public:
    explicit TFilter(std::function<void()> changed) : m_changed(std::move(changed)) {
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        QObject::connect(&m_check, &QTimer::timeout, &m_check, [this] { m_changed(); });
    }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const uint8_t type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type == XCB_DESTROY_NOTIFY || type == XCB_CLIENT_MESSAGE)
            m_check.start();
        return false;
    }

private:
    std::function<void()> m_changed;
    QTimer m_check;
};

TXTrayWatch::TXTrayWatch(std::function<void()> changed) {
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    m_filter = std::make_unique<TFilter>(std::move(changed));
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

TXTrayWatch::~TXTrayWatch() {
    if (m_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}
