// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ShowAction = QStringLiteral("show");
// A server that never answers is given up after this; the box never waits for it anyway.
constexpr int AnswerTimeoutMs = 10'000;
} // namespace

TLinuxDesktopNotifier::TLinuxDesktopNotifier(QObject* parent) : QObject(parent) {}

void TLinuxDesktopNotifier::notify(const TNotification& notification, std::function<void()> onShow) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_listening) {
        // Matched by path and interface, not by the service's name: the bus would first have to tell its
        // owner, and a signal that came before would be lost. The sender is checked in the slot instead.
        m_listening = bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(actionInvoked(uint, QString, QDBusMessage))) &&
                      bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                                  SLOT(notificationClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(notification.critical ? 2 : 1))},
                            {QStringLiteral("desktop-entry"), QStringLiteral("com.orvanesoft.Tickwell")}};
    call << QStringLiteral("Tickwell") << uint(0) << QStringLiteral("tickwell") << notification.summary
         << notification.body
         << QStringList{ShowAction, tr("Show", "the notification's action that brings the box to the front")} << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, onShow = std::move(onShow)](QDBusPendingCallWatcher*) {
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                // The connection that answered is the only one whose Show is taken for this id.
                if (reply.isValid())
                    m_onShow.insert(reply.value(), {reply.reply().service(), onShow});
            });
}

void TLinuxDesktopNotifier::actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message) {
    const auto found = m_onShow.constFind(id);
    if (found != m_onShow.constEnd() && actionKey == ShowAction && message.service() == found->server)
        found->onShow();
}

void TLinuxDesktopNotifier::notificationClosed(uint id, uint) {
    m_onShow.remove(id);
}
