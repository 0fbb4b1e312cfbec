// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusMessage>
#include <QHash>
#include <QObject>

// org.freedesktop.Notifications on the session bus, called without waiting for its answer.
class TLinuxDesktopNotifier final : public QObject, public TDesktopNotifier {
    Q_OBJECT
public:
    explicit TLinuxDesktopNotifier(QObject* parent = nullptr);
    void notify(const TNotification& notification, std::function<void()> onShow) override;

private slots:
    // Slots by name: the bus connects its signals only so.
    void actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message);
    void notificationClosed(uint id, uint reason);

private:
    bool m_listening = false;
    struct TShown {
        QString server; // the unique bus name that answered the call
        std::function<void()> onShow;
    };
    QHash<uint, TShown> m_onShow; // by the server's id, while the notification is up
};
