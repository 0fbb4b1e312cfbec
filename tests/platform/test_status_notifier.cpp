// SPDX-License-Identifier: GPL-3.0-or-later
// The status notifier item on a private session bus, with the tests' own watcher and host: what the host
// reads of the icon, what it calls, and watchers that come late, restart, are replaced, never answer or have
// no host to show the icon.
#include "platform/linux/linux_status_notifier.h"
#include "support/tray_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <memory>

class TestStatusNotifier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!TTrayHost::program().isEmpty(), "TICKWELL_TRAY_HOST names the tests' tray"); }

    void init() {
        m_bus = std::make_unique<TPrivateBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("program")));
        QVERIFY(m_connection->isConnected());
        m_notifier = std::make_unique<TLinuxStatusNotifier>(*m_connection);
        m_changes = 0;
        m_calls.clear();
        m_notifier->setHandlers(
            {[this] { m_calls << QStringLiteral("activated"); },
             [this](const QPoint& at) { m_calls << QStringLiteral("menu %1 %2").arg(at.x()).arg(at.y()); },
             [this] { ++m_changes; }});
        QIcon icon;
        for (int size : {16, 32}) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(size == 16 ? QColor(10, 20, 30) : QColor(40, 50, 60));
            icon.addPixmap(QPixmap::fromImage(image));
        }
        m_notifier->setIcon(icon, QStringLiteral("Tickwell: Right Click for Menu"));
    }
    void cleanup() {
        m_notifier.reset();
        m_connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        m_bus.reset();
    }

    void theHostReadsTheIconAndCallsIt() {
        TTrayHost tray(m_bus->address());
        QVERIFY(tray.start());
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snHidden);
        const int changes = m_changes;
        m_notifier->setShown(true);
        QCOMPARE(m_notifier->state(), TStatusNotifier::snPending);
        const QString registered = tray.waitFor(QStringLiteral("registered"));
        const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
        QVERIFY2(registered.startsWith(QStringLiteral("registered ") + name), qPrintable(registered));
        QVERIFY(registered.endsWith(QLatin1String(" /StatusNotifierItem")));
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snShown);
        QCOMPARE(m_changes, changes + 1);

        const QStringList item = tray.waitFor(QStringLiteral("item ")).split(QLatin1Char(' '));
        // The pictures' first pixels: alpha, red, green, blue, in the protocol's byte order.
        for (const char* field : {"Id=tickwell", "Title=Tickwell", "Category=ApplicationStatus", "Status=Active",
                                  "ItemIsMenu=false", "Menu=/NO_DBUSMENU", "IconName=",
                                  "IconPixmap=16x16:ff0a141e,32x32:ff28323c", "ToolTip=Tickwell:_Right_Click_for_Menu"})
            QVERIFY2(item.contains(QLatin1String(field)), qPrintable(field + (" in " + item.join(' '))));

        // The handlers run after the host's call has been answered.
        for (const char* command : {"activate 10 20", "menu 300 400", "secondary 1 1", "scroll 120 vertical"})
            tray.send(QLatin1String(command));
        for (const char* method : {"Activate", "ContextMenu", "SecondaryActivate", "Scroll"})
            QCOMPARE(tray.waitFor(QStringLiteral("called")), QStringLiteral("called ") + method);
        QTRY_COMPARE(m_calls, (QStringList{"activated", "menu 300 400"}));

        // Taken out, the icon's name goes: the host drops it.
        m_notifier->setShown(false);
        QCOMPARE(tray.waitFor(QStringLiteral("unregistered")),
                 QStringLiteral("unregistered ") + registered.section(QLatin1Char(' '), 1, 1));
        QCOMPARE(m_notifier->state(), TStatusNotifier::snHidden);
    }

    // A panel that starts after the program, one that crashes and starts again, one that another takes
    // over from: each gets the icon.
    void everyWatcherThatComesGetsTheIcon() {
        m_notifier->setShown(true);
        QCOMPARE(m_notifier->state(), TStatusNotifier::snNoWatcher);

        TTrayHost late(m_bus->address());
        QVERIFY(late.start());
        QVERIFY(!late.waitFor(QStringLiteral("registered")).isEmpty());
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snShown);

        late.kill();
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snNoWatcher);
        TTrayHost restarted(m_bus->address());
        QVERIFY(restarted.start());
        QVERIFY(!restarted.waitFor(QStringLiteral("registered")).isEmpty());
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snShown);

        const int changes = m_changes;
        TTrayHost successor(m_bus->address());
        QVERIFY(successor.start({QStringLiteral("--replace")}));
        QVERIFY(!successor.waitFor(QStringLiteral("registered")).isEmpty());
        QCOMPARE(restarted.waitFor(QStringLiteral("lost")), QStringLiteral("lost"));
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snShown);
        QVERIFY(m_changes > changes); // pending while the new watcher had not answered
    }

    // A watcher that holds the registration never holds the program: its timers keep running, and once the
    // time to answer is over the icon counts as refused. So does one with no host to show icons.
    void aWatcherThatDoesNotShowTheIcon_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("never answers") << "--hold";
        QTest::newRow("no host") << "--no-host";
    }
    void aWatcherThatDoesNotShowTheIcon() {
        QFETCH(QString, option);
        TTrayHost tray(m_bus->address());
        QVERIFY(tray.start({option}));
        QTRY_COMPARE(m_notifier->state(), TStatusNotifier::snHidden);
        const int changes = m_changes;
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(100);
        QElapsedTimer since;
        since.start();
        m_notifier->setShown(true);
        QCOMPARE(m_notifier->state(), TStatusNotifier::snPending);
        QVERIFY(since.elapsed() < 1000);
        QTRY_COMPARE_WITH_TIMEOUT(m_notifier->state(), TStatusNotifier::snRefused,
                                  TLinuxStatusNotifier::AnswerTimeoutMs + 5000);
        if (option == QLatin1String("--hold")) {
            QVERIFY(!tray.waitFor(QStringLiteral("held")).isEmpty());
            QVERIFY2(ticks >= TLinuxStatusNotifier::AnswerTimeoutMs / 100 / 2, qPrintable(QString::number(ticks)));
        }
        QCOMPARE(m_changes, changes + 1);
    }

private:
    std::unique_ptr<TPrivateBus> m_bus;
    std::unique_ptr<QDBusConnection> m_connection;
    std::unique_ptr<TLinuxStatusNotifier> m_notifier;
    int m_changes = 0;
    QStringList m_calls;
};

QTEST_MAIN(TestStatusNotifier)
#include "test_status_notifier.moc"
