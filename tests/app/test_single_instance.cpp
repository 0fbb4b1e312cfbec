// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"
#include "app/window_raiser.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>

// The test binary doubles as a stand-in instance: "--hold <folder>" claims and waits to be killed.
static int holdInstance(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (!instance.claim())
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondClaimGivesWayAndRaisesFirst() {
        QTemporaryDir dir;
        TSingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy raised(&first, &TSingleInstance::raiseRequested);

        TSingleInstance second(dir.path());
        QVERIFY(!second.claim());
        QTRY_COMPARE(raised.count(), 1);
    }

    void socketIsTheUsersAlone() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(instance.socketPath()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_mode & (S_IRWXG | S_IRWXO), 0u);
    }

    void killedInstanceDoesNotBlock() {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), dir.path()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QVERIFY(holder.readAllStandardOutput().contains("ready"));
        {
            // While it runs it holds the place.
            TSingleInstance blocked(dir.path());
            QVERIFY(!blocked.claim());
        }
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/tickwell.socket")));

        TSingleInstance next(dir.path());
        QVERIFY(next.claim());
        QSignalSpy raised(&next, &TSingleInstance::raiseRequested);
        TSingleInstance later(dir.path());
        QVERIFY(!later.claim());
        QTRY_COMPARE(raised.count(), 1);
    }

    void garbageOnTheSocketRaisesNothing() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QSignalSpy raised(&instance, &TSingleInstance::raiseRequested);
        QLocalSocket socket;
        socket.connectToServer(instance.socketPath());
        QVERIFY(socket.waitForConnected());
        socket.write(QByteArray(4096, 'x'));
        socket.write("raise\n");
        QVERIFY(socket.waitForBytesWritten());
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(raised.count(), 0);
    }

    void raiserRestoresTheLastActiveWindow() {
        QWindow first;
        QWindow second;
        first.show();
        second.show();
        second.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        TWindowRaiser raiser;
        first.requestActivate();
        QTRY_COMPARE(raiser.lastActive(), &first);
        first.setWindowStates(Qt::WindowMinimized);
        second.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        // The last active window is now the second; minimise it and ask for it.
        second.setWindowStates(Qt::WindowMinimized);
        raiser.bringForward();
        QVERIFY(!(second.windowStates() & Qt::WindowMinimized));
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        QVERIFY(first.windowStates() & Qt::WindowMinimized);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdInstance(argc, argv);
    QGuiApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
