// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget/tray_icon.h"

#include "platform/status_notifier.h"
#include "platform/x_tray_watch.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {
// The tray gives a place in the screen's own pixels; Qt places windows in pixels scaled by each screen's
// ratio from that screen's corner.
QPoint fromScreenPixels(const QPoint& at) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(logical.topLeft(), logical.size() * ratio).contains(at))
            return logical.topLeft() + (QPointF(at - logical.topLeft()) / ratio).toPoint();
    }
    return at;
}
} // namespace

TTrayIcon::TTrayIcon(TStatusNotifier& statusNotifier, const QIcon& icon, const QString& toolTip, QObject* parent)
    : QObject(parent), m_statusNotifier(statusNotifier), m_icon(icon), m_toolTip(toolTip) {
    setObjectName(QStringLiteral("imgTrayIcon"));
    m_statusNotifier.setIcon(icon, toolTip);
    m_statusNotifier.setHandlers({[this] { emit activated(); },
                                  [this](const QPoint& at) { emit menuRequested(fromScreenPixels(at)); },
                                  [this] {
                                      update();
                                      emit presenceChanged();
                                  }});
}

TTrayIcon::~TTrayIcon() {
    m_statusNotifier.setHandlers({});
    m_statusNotifier.setShown(false);
}

void TTrayIcon::show() {
    m_wanted = true;
    update();
}

void TTrayIcon::hide() {
    m_wanted = false;
    update();
}

void TTrayIcon::setToolTip(const QString& toolTip) {
    if (toolTip == m_toolTip)
        return;
    m_toolTip = toolTip;
    m_statusNotifier.setIcon(m_icon, toolTip);
    if (m_xTrayIcon)
        m_xTrayIcon->setToolTip(toolTip);
}

bool TTrayIcon::usesStatusNotifier() const {
    return m_statusNotifier.state() != TStatusNotifier::snNoWatcher;
}

void TTrayIcon::update() {
    m_statusNotifier.setShown(m_wanted);
    const bool inXTray = m_wanted && !usesStatusNotifier();
    if (inXTray && !m_xTrayIcon) {
        m_xTrayIcon = new QSystemTrayIcon(m_icon, this);
        m_xTrayIcon->setObjectName(QStringLiteral("xTrayIcon"));
        m_xTrayIcon->setToolTip(m_toolTip);
        connect(m_xTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick)
                emit activated();
            else if (reason == QSystemTrayIcon::Context)
                emit menuRequested(QCursor::pos());
        });
        m_xTrayWatch = std::make_unique<TXTrayWatch>([this] { xTrayMayHaveChanged(); });
    }
    if (m_xTrayIcon)
        m_xTrayIcon->setVisible(inXTray);
    m_inXTray = inXTray && isShown();
}

void TTrayIcon::xTrayMayHaveChanged() {
    if (!m_wanted || usesStatusNotifier() || isShown() == m_inXTray)
        return;
    m_inXTray = !m_inXTray;
    emit presenceChanged();
}

bool TTrayIcon::isShown() const {
    if (!m_wanted)
        return false;
    // Qt's question is asked only while no watcher is on the bus: with one there, Qt would ask it and wait.
    if (!usesStatusNotifier())
        return m_xTrayIcon && m_xTrayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
    return m_statusNotifier.state() == TStatusNotifier::snShown;
}

bool TTrayIcon::isPending() const {
    return m_wanted && m_statusNotifier.state() == TStatusNotifier::snPending;
}
