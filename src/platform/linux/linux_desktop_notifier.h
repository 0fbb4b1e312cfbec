// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <optional>

// org.freedesktop.Notifications on the given bus, called without waiting for its answers. The server's
// capabilities are asked once per server (again when another one takes the name), before its first
// notification; one notification per tag is up at a time, a later one replacing it.
class TLinuxDesktopNotifier final : public QObject, public TDesktopNotifier {
    Q_OBJECT
public:
    explicit TLinuxDesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                   QObject* parent = nullptr);
    quint64 notify(TNotification notification) override;
    void withdraw(quint64 ticket) override;

    // A server that does not tell its capabilities within this gets plain text.
    static constexpr int CapabilitiesTimeoutMs = 3000;

private slots:
    // Slots by name: the bus connects its signals only so.
    void actionInvoked(uint id, const QString& actionKey, const QDBusMessage& message);
    void notificationClosed(uint id, uint reason, const QDBusMessage& message);

private:
    struct TTicketed {
        quint64 ticket = 0;
        TNotification notification;
    };
    // The notifications of one tag: the one up, the one sent and not yet answered, and the newest waiting
    // for that answer (or for the capabilities). Those in between are never sent.
    struct TTag {
        uint id = 0; // the server's id of the one up; 0 when none is
        TTicketed up;
        std::optional<TTicketed> sent;
        bool closeWhenAnswered = false;
        std::optional<TTicketed> next;
    };
    enum TCapabilities { cUnasked, cAsking, cKnown };

    void ownerChanged(const QString& owner);
    bool fromServer(const QDBusMessage& message);
    void askCapabilities();
    void sendNext(const QByteArray& tag);
    void answered(const QByteArray& tag, const QDBusMessage& reply);
    void close(TTag& tag);
    void forgetIfIdle(const QByteArray& tag);

    QDBusConnection m_bus;
    std::optional<QString> m_owner; // the server's unique name, once known; empty while none runs
    quint64 m_ownerChanges = 0;
    TCapabilities m_capabilities = cUnasked;
    bool m_markup = false; // the server reads the body as markup
    quint64 m_tickets = 0;
    QHash<QByteArray, TTag> m_tags;
    QHash<uint, QByteArray> m_tagOfId; // of the notifications up
};
