// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a Wayland compositor with no X display (weston, headless): it runs, a second start
// reaches it, an end from outside ends it with everything saved, and the places it cannot know there are
// never written over the stored ones.
#include "e2e/x_session.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

class TestEndToEndWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_builtExe = builtProgram();
        QVERIFY2(!m_builtExe.isEmpty(), "TICKWELL_EXE names the built program");
        QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY"),
                 "runs on a Wayland compositor without X (tests/e2e/with-weston)");
    }

    void storedPlacesSurviveARun() {
        TProgramCopy copy = copyProgram(m_builtExe);
        QVERIFY(!copy.exe.isEmpty());
        copy.env.insert("QT_QPA_PLATFORM", "wayland");
        // The program's runtime folder is its own: the compositor's socket is named by its full path.
        copy.env.insert("WAYLAND_DISPLAY",
                        qEnvironmentVariable("XDG_RUNTIME_DIR") + "/" + qEnvironmentVariable("WAYLAND_DISPLAY"));
        copy.env.remove("DISPLAY");
        const QString ini = copy.root->path() + "/home/.config/Orvanesoft/Tickwell.conf";
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue("Tray/Position/Left", "500");
            settings.setValue("Tray/Position/Top", "300");
            settings.setValue("Events/Position/Left", "200");
            settings.setValue("Events/Position/Top", "100");
        }
        TProgramProcess program(copy.exe, copy.env);
        // Started once the widget's creation has written the program's path, after the instance guard.
        QDeadlineTimer deadline(30000);
        while (!QSettings(ini, QSettings::IniFormat).contains("Current Version/PathName") && !deadline.hasExpired() &&
               program.process().state() != QProcess::NotRunning)
            QTest::qWait(100);
        QVERIFY2(program.running(), "the program runs on the compositor");
        QVERIFY(!deadline.hasExpired());

        // Its loop runs, the end signals handled, once it answers a command from a later start.
        QProcess list;
        list.setProcessEnvironment(copy.env);
        list.start(copy.exe, {"--list"});
        QVERIFY(list.waitForFinished(30000));
        QCOMPARE(list.exitCode(), 0);
        // A second start reaches the first (and opens its main window) and ends.
        TProgramProcess second(copy.exe, copy.env);
        QCOMPARE(second.waitExit(), 0);
        QVERIFY(program.running());

        // The session's end: everything is saved as by Exit, the places as they were stored.
        ::kill(pid_t(program.pid()), SIGTERM);
        QCOMPARE(program.waitExit(), 0);
        QSettings settings(ini, QSettings::IniFormat);
        QCOMPARE(settings.value("Tray/Position/Left").toString(), QStringLiteral("500"));
        QCOMPARE(settings.value("Tray/Position/Top").toString(), QStringLiteral("300"));
        QCOMPARE(settings.value("Events/Position/Left").toString(), QStringLiteral("200"));
        QCOMPARE(settings.value("Events/Position/Top").toString(), QStringLiteral("100"));
        QVERIFY(settings.contains("Events/Last Boot/ Date"));
    }

private:
    QString m_builtExe;
};

QTEST_GUILESS_MAIN(TestEndToEndWayland)
#include "test_e2e_wayland.moc"
