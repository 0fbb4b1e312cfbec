// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The desktop's notification server, as a test plays it on a private session bus: it records every call
// (Notify with the moment it came), keeps the notifications up as a server does (a replaces_id still up
// keeps its id), sends the signals of the user's clicks and closes, and can hold its answers.
class TNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct TCall {
        QString appName;
        uint replacesId;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
        qint64 receivedAtMSecs; // QDateTime::currentMSecsSinceEpoch() as it came
        uint id;                // answered, or to be answered
    };
    bool answers = true;             // Notify; else held in unanswered until answerHeld()
    bool answersCapabilities = true; // else never answered
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

    QList<TCall> calls;
    int capabilityCalls = 0;
    QList<uint> closeCalls;
    QSet<uint> up;
    QList<QDBusMessage> unanswered;

    // The user's click on a notification ("default") or on one of its actions.
    void invoke(uint id, const QString& actionKey) { emit ActionInvoked(id, actionKey); }
    // The user closes a notification.
    void dismiss(uint id) {
        up.remove(id);
        emit NotificationClosed(id, 2);
    }
    // Answers the Notify calls held so far.
    void answerHeld(const QDBusConnection& bus) {
        for (const QDBusMessage& call : std::exchange(unanswered, {}))
            if (call.member() == QLatin1String("Notify"))
                bus.send(call.createReply(QVariant::fromValue(show(call.arguments().at(1).toUInt()))));
    }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout,
                const QDBusMessage& message) {
        calls << TCall{
            appName, replacesId, icon, summary, body, actions, hints, timeout, QDateTime::currentMSecsSinceEpoch(), 0};
        if (!answers) {
            message.setDelayedReply(true);
            unanswered << message;
            return 0;
        }
        return calls.last().id = show(replacesId);
    }
    void CloseNotification(uint id) {
        closeCalls << id;
        if (up.remove(id))
            emit NotificationClosed(id, 3);
    }
    QStringList GetCapabilities(const QDBusMessage& message) {
        ++capabilityCalls;
        if (!answersCapabilities) {
            message.setDelayedReply(true);
            unanswered << message;
            return {};
        }
        return capabilities;
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    uint show(uint replacesId) {
        const uint id = up.contains(replacesId) ? replacesId : ++m_lastId;
        up.insert(id);
        return id;
    }
    uint m_lastId = 0;
};

// A session bus of the test's own (a dbus-daemon, ended with this object) on which a server answers as the
// desktop's notification service; it may leave, and another one take its place.
class TNotificationBus {
public:
    explicit TNotificationBus(TNotificationServer& server) {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_ready = !m_address.isEmpty() && serve(server);
    }
    ~TNotificationBus() {
        leave();
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    TNotificationBus(const TNotificationBus&) = delete;
    TNotificationBus& operator=(const TNotificationBus&) = delete;

    // The bus runs and the server is registered on it.
    bool isReady() const { return m_ready; }
    // For DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    // The present server's own connection.
    QDBusConnection connection() const { return QDBusConnection::connectToBus(m_address, m_connectionName); }

    // The server on a connection of its own takes the service's name, after the one before has left.
    bool serve(TNotificationServer& server) {
        leave();
        static int connections = 0;
        m_connectionName = QStringLiteral("notification-server-%1").arg(++connections);
        QDBusConnection bus = connection();
        return bus.isConnected() &&
               bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // The server's connection closes, as when it exits: its name goes with it.
    void leave() {
        if (!m_connectionName.isEmpty())
            QDBusConnection::disconnectFromBus(std::exchange(m_connectionName, QString()));
    }

private:
    QProcess m_daemon;
    QString m_address;
    QString m_connectionName;
    bool m_ready = false;
};
