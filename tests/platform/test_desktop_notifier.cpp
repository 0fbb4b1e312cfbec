// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notifier against the tests' notification server on a private session bus, fresh for each test:
// what it calls and when, with what, and what the server's signals do; servers that never answer, go away
// and are replaced.
#include "platform/linux/linux_desktop_notifier.h"
#include "support/notification_server.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
const QString NotifierConnection = QStringLiteral("notifier");
const QString Service = QStringLiteral("org.freedesktop.Notifications");
} // namespace

class TestDesktopNotifier : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_server = std::make_unique<TNotificationServer>();
        m_bus = std::make_unique<TNotificationBus>(*m_server);
        QVERIFY(m_bus->isReady());
        m_connection =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_bus->address(), NotifierConnection));
        QVERIFY(m_connection->isConnected());
        m_notifier = std::make_unique<TLinuxDesktopNotifier>(*m_connection);
        m_ran.clear();
    }
    void cleanup() {
        m_notifier.reset();
        m_connection.reset();
        QDBusConnection::disconnectFromBus(NotifierConnection);
        m_bus.reset();
        m_server.reset();
    }

    // Asked before the first notification and not again, however many follow; a server that takes the name
    // later is asked anew.
    void capabilitiesAskedOncePerServer() {
        for (const char* tag : {"a", "b", "c"})
            m_notifier->notify(notification(tag, "Rent"));
        QTRY_COMPARE(m_server->calls.size(), 3);
        QCOMPARE(m_server->capabilityCalls, 1);

        TNotificationServer next;
        replaceServer(next);
        m_notifier->notify(notification("a", "Rent"));
        QTRY_COMPARE(next.calls.size(), 1);
        QCOMPARE(next.capabilityCalls, 1);
        // The first server's ids mean nothing to this one.
        QCOMPARE(next.calls[0].replacesId, 0u);
        QCOMPARE(m_server->capabilityCalls, 1);
    }

    void bodyEscapedForAServerThatReadsMarkup_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        const QStringList plain{"actions", "body"};
        QTest::newRow("plain") << plain << "Stand-up & <b>review</b> \"now\" 'or' later";
        QTest::newRow("body-markup") << (QStringList(plain) << "body-markup")
                                     << "Stand-up &amp; &lt;b&gt;review&lt;/b&gt; &quot;now&quot; &apos;or&apos; later";
    }
    void bodyEscapedForAServerThatReadsMarkup() {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        m_server->capabilities = capabilities;
        m_notifier->notify(notification("a", "Stand-up & <b>review</b> \"now\" 'or' later"));
        QTRY_COMPARE(m_server->calls.size(), 1);
        QCOMPARE(m_server->calls[0].body, body);
        // The summary is plain text for every server.
        QCOMPARE(m_server->calls[0].summary, QStringLiteral("WEEKLY <REMINDER> & more"));
    }

    // One notification up per tag: each later one of the tag replaces it, and of several that come before the
    // server has answered only the last is sent.
    void laterNotificationOfATagReplacesTheOneUp() {
        m_notifier->notify(notification("other line", "other"));
        QTRY_COMPARE(m_server->calls.size(), 1);
        for (const char* body : {"first", "second", "third"})
            m_notifier->notify(notification("line", body));
        QTRY_COMPARE(m_server->calls.size(), 3);
        QTRY_COMPARE(m_server->up.size(), 2);
        QCOMPARE(bodies(), (QStringList{"other", "first", "third"}));
        const uint first = m_server->calls[1].id;
        QCOMPARE(m_server->calls[1].replacesId, 0u);
        QCOMPARE(m_server->calls[2].replacesId, first);

        m_notifier->notify(notification("line", "fourth"));
        QTRY_COMPARE(m_server->calls.size(), 4);
        QCOMPARE(m_server->calls[3].replacesId, first);
        QCOMPARE(m_server->up.size(), 2);
    }

    // A ticket's withdrawal closes its notification while it is up, as soon as the server has answered; a
    // notification that a later one replaced, or that the user closed, is not the ticket's any more.
    void withdrawClosesTheTicketsNotification_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("closes");
        QTest::newRow("up") << "" << true;
        QTest::newRow("not answered yet") << "held" << true;
        QTest::newRow("replaced") << "replaced" << false;
        QTest::newRow("closed by the user") << "dismissed" << false;
    }
    void withdrawClosesTheTicketsNotification() {
        QFETCH(QString, before);
        QFETCH(bool, closes);
        m_server->answers = before != "held";
        const quint64 ticket = m_notifier->notify(notification("line", "Rent"));
        QTRY_COMPARE(m_server->calls.size(), 1);
        if (before == "replaced") {
            QTRY_COMPARE(m_server->up.size(), 1);
            m_notifier->notify(notification("line", "Rent again"));
            QTRY_COMPARE(m_server->calls.size(), 2);
        } else if (before == "dismissed") {
            QTRY_COMPARE(m_server->up.size(), 1);
            m_server->dismiss(m_server->calls[0].id);
            settle();
        }
        m_notifier->withdraw(ticket);
        if (before == "held") {
            m_server->answers = true;
            m_server->answerHeld(m_bus->connection());
        }
        if (closes) {
            QTRY_COMPARE(m_server->closeCalls, QList<uint>{1});
        } else {
            settle();
            QCOMPARE(m_server->closeCalls, QList<uint>{});
        }
        if (before == "replaced") {
            QVERIFY(m_server->up.contains(1));
            return;
        }
        // Gone from the desktop and forgotten: the next one of the line starts anew.
        QVERIFY(!m_server->up.contains(1));
        m_notifier->notify(notification("line", "Rent"));
        QTRY_COMPARE(m_server->calls.last().body, QStringLiteral("Rent"));
        QCOMPARE(m_server->calls.last().replacesId, 0u);
    }

    // A click on the notification and its actions run the action of that key, when the server sends it; the
    // same signal from another program on the bus, an unknown key or a notification closed run nothing.
    void actionsRunAsTheServerSays() {
        m_notifier->notify(notification("line", "Rent"));
        QTRY_COMPARE(m_server->up.size(), 1);
        const uint id = m_server->calls[0].id;
        QCOMPARE(m_server->calls[0].actions, (QStringList{"default", "Show", "show", "Show"}));
        m_server->invoke(id, QStringLiteral("default"));
        QTRY_COMPARE(m_ran, QStringList{"default"});
        m_server->invoke(id, QStringLiteral("show"));
        QTRY_COMPARE(m_ran, (QStringList{"default", "show"}));

        QDBusConnection stranger = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("stranger"));
        const auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("stranger")); });
        QDBusMessage invoked = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"), Service,
                                                          QStringLiteral("ActionInvoked"));
        invoked << id << QStringLiteral("show");
        QVERIFY(stranger.send(invoked));
        // Through the bus before what the server sends next.
        QVERIFY(stranger.interface()->isServiceRegistered(Service).value());
        m_server->invoke(id, QStringLiteral("no such action"));
        m_server->dismiss(id);
        m_server->invoke(id, QStringLiteral("show"));
        settle();
        QCOMPARE(m_ran, (QStringList{"default", "show", "mark"}));
    }

    // What the desktop shows with it: the urgency, the program's name and icon, its desktop entry.
    void hintsAndIcon_data() {
        QTest::addColumn<bool>("critical");
        QTest::newRow("normal") << false;
        QTest::newRow("critical") << true;
    }
    void hintsAndIcon() {
        QFETCH(bool, critical);
        QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Entry"));
        TNotification sent = notification("line", "Rent");
        sent.critical = critical;
        m_notifier->notify(std::move(sent));
        QTRY_COMPARE(m_server->calls.size(), 1);
        const TNotificationServer::TCall& call = m_server->calls[0];
        QCOMPARE(call.appName, QStringLiteral("Tickwell"));
        QCOMPARE(call.icon, QStringLiteral("tickwell"));
        QCOMPARE(call.hints.value("urgency").toInt(), critical ? 2 : 1);
        QCOMPARE(call.hints.value("desktop-entry").toString(), QStringLiteral("com.example.Entry"));
        QCOMPARE(call.timeout, -1);
    }

    // A server that never tells its capabilities holds the notification no longer than the bounded wait; it
    // goes out as plain text, and the server is not asked again.
    void serverThatNeverTellsItsCapabilities() {
        m_server->answersCapabilities = false;
        m_server->capabilities << QStringLiteral("body-markup");
        QElapsedTimer waited;
        waited.start();
        m_notifier->notify(notification("line", "A & B"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->calls.size(), 1, TLinuxDesktopNotifier::CapabilitiesTimeoutMs + 10000);
        qInfo("sent %lld ms after the notification came", waited.elapsed());
        QCOMPARE(m_server->calls[0].body, QStringLiteral("A & B"));
        m_notifier->notify(notification("other line", "C"));
        QTRY_COMPARE(m_server->calls.size(), 2);
        QCOMPARE(m_server->capabilityCalls, 1);
    }

    // The server goes away (its process ends) and another takes its place: that one is asked for its
    // capabilities, and nothing of the first one's is closed or replaced there.
    void serverThatGoesAway() {
        const quint64 ticket = m_notifier->notify(notification("line", "Rent"));
        QTRY_COMPARE(m_server->up.size(), 1);
        TNotificationServer next;
        replaceServer(next);
        m_notifier->withdraw(ticket);
        m_notifier->notify(notification("line", "Rent again"));
        QTRY_COMPARE(next.calls.size(), 1);
        QCOMPARE(next.calls[0].body, QStringLiteral("Rent again"));
        QCOMPARE(next.calls[0].replacesId, 0u);
        QCOMPARE(next.capabilityCalls, 1);
        QVERIFY(next.closeCalls.isEmpty());
        QCOMPARE(m_server->calls.size(), 1);
    }

    // No server runs: notifications go nowhere and hold nothing; the first server that comes is asked for its
    // capabilities and shows what follows.
    void noServerUntilLater() {
        QSignalSpy owners(watcher(), &QDBusServiceWatcher::serviceOwnerChanged);
        m_bus->leave();
        QTRY_COMPARE(owners.size(), 1);
        m_notifier->notify(notification("line", "Rent while none runs"));
        m_notifier->notify(notification("other line", "Mark while none runs"));
        TNotificationServer next;
        replaceServer(next);
        m_notifier->notify(notification("third line", "After"));
        QTRY_VERIFY(!next.calls.isEmpty() && next.calls.last().body == QLatin1String("After"));
        QCOMPARE(next.capabilityCalls, 1);
        // What had not gone out by the time it came goes to it, as new notifications.
        for (const TNotificationServer::TCall& call : next.calls)
            QCOMPARE(call.replacesId, 0u);
    }

private:
    TNotification notification(const char* tag, const QString& body) {
        std::vector<TNotificationAction> actions;
        for (const char* key : {"default", "show"})
            actions.push_back({QLatin1String(key), QStringLiteral("Show"), [this, key] { m_ran << key; }});
        return {tag, QStringLiteral("WEEKLY <REMINDER> & more"), body, false, std::move(actions)};
    }
    // Everything the server sent before has reached the notifier once an action of a notification sent now
    // has run (which puts "mark" in m_ran).
    void settle() {
        const QString body = QStringLiteral("Mark %1").arg(++m_marks);
        m_notifier->notify({body.toUtf8(),
                            QStringLiteral("Mark"),
                            body,
                            false,
                            {{QStringLiteral("default"), QStringLiteral("Show"), [this] { m_ran << "mark"; }}}});
        QTRY_VERIFY(!m_server->calls.isEmpty() && m_server->calls.last().body == body &&
                    m_server->calls.last().id != 0);
        const int ran = m_ran.size();
        m_server->invoke(m_server->calls.last().id, QStringLiteral("default"));
        QTRY_COMPARE(m_ran.size(), ran + 1);
    }
    QStringList bodies() const {
        QStringList all;
        for (const TNotificationServer::TCall& call : m_server->calls)
            all << call.body;
        return all;
    }
    // Told on the notifier's own connection, so its watcher has been told too.
    QDBusServiceWatcher* watcher() {
        return new QDBusServiceWatcher(Service, *m_connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    }
    // The present server leaves, the next takes the name, and the notifier has been told.
    void replaceServer(TNotificationServer& next) {
        QSignalSpy owners(watcher(), &QDBusServiceWatcher::serviceOwnerChanged);
        QVERIFY(m_bus->serve(next));
        QTRY_VERIFY(!owners.isEmpty() && !owners.last().at(2).toString().isEmpty());
    }

    std::unique_ptr<TNotificationServer> m_server;
    std::unique_ptr<TNotificationBus> m_bus;
    std::unique_ptr<QDBusConnection> m_connection;
    std::unique_ptr<TLinuxDesktopNotifier> m_notifier;
    QStringList m_ran;
    uint m_marks = 0;
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "test_desktop_notifier.moc"
