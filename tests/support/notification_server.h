// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The desktop's notification server, as a test plays it on a private session bus: it records each Notify
// call with the moment it came, and answers it, or holds every call unanswered.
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
    };
    bool answers = true;
    QList<TCall> calls;
    QList<QDBusMessage> unanswered;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout,
                const QDBusMessage& message) {
        calls << TCall{
            appName, replacesId, icon, summary, body, actions, hints, timeout, QDateTime::currentMSecsSinceEpoch()};
        if (!answers) {
            message.setDelayedReply(true);
            unanswered << message;
            return 0;
        }
        return uint(calls.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

// A session bus of the test's own (a dbus-daemon, ended with this object) on which a server answers as the
// desktop's notification service.
class TNotificationBus {
public:
    explicit TNotificationBus(TNotificationServer& server) {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QDBusConnection bus = connection();
        m_ready = !m_address.isEmpty() && bus.isConnected() &&
                  bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                     QDBusConnection::ExportAllSlots) &&
                  bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~TNotificationBus() {
        QDBusConnection::disconnectFromBus(ConnectionName);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    TNotificationBus(const TNotificationBus&) = delete;
    TNotificationBus& operator=(const TNotificationBus&) = delete;

    // The bus runs and the server is registered on it.
    bool isReady() const { return m_ready; }
    // For DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    // The server's own connection.
    QDBusConnection connection() const { return QDBusConnection::connectToBus(m_address, ConnectionName); }

private:
    static inline const QString ConnectionName = QStringLiteral("notification-server");
    QProcess m_daemon;
    QString m_address;
    bool m_ready = false;
};
