// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on its own, with no window, on virtual time: its timers, the fan-out to the channels, the repeat,
// the reload of list files that another program writes (on real time, as the writer's).
#include "model/errors.h"
#include "model/format_settings.h"
#include "model/reminder_line.h"
#include "scheduling/alarm_engine.h"
#include "scheduling_fixture.h"
#include "support/fake_clock.h"
#include "support/folder_location.h"
#include "support/recording_channel.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDate Thursday(2026, 12, 24);

struct TEngineRig {
    QTemporaryDir dir;
    TFakeClock clock{Thursday, TTime::fromHMS(10, 0, 0, 400)};
    TFormatSettings fs = TFormatSettings::example();
    TFolderLocation location{dir.path()};
    TRecordingChannel first{clock};
    TRecordingChannel second{clock};
    TAlarmEngine engine{TAlarmEngineContext{clock, fs, location, {&first, &second}}};

    void add(TReminderKind kind, const char* line) { engine.list(kind).Add(line); }
    QString file(TReminderKind kind) { return engine.list(kind).filePath(); }
    // The engine has seen the folder change and waits to read it.
    bool reloadPending() const { return engine.findChild<QTimer*>(QStringLiteral("listReload"))->isActive(); }
};

// Writes the file in place, as an editor that keeps its inode does: truncated, then written.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestAlarmEngine : public QObject {
    Q_OBJECT
private slots:
    void alertsReachEveryChannelInOrderAtTheirSecond();
    void laterAlertsNestInsideAChannelThatWaits();
    void repeatFollowsItsPeriod();
    void nothingRunsBeforeStart();
    void snoozeAddsAOneTimeLineThatComesAtItsMoment_data();
    void snoozeAddsAOneTimeLineThatComesAtItsMoment();
    void snoozeThatCannotBeSavedStillComes();
    void testAlertsHaveNoSnooze();
    void nextReminderFollowsTheListsAndTheClock();
    void editorsPauseAcrossADueSecond();
    void removedFileIsToldOnce();
};

void TestAlarmEngine::alertsReachEveryChannelInOrderAtTheirSecond() {
    TEngineRig rig;
    rig.add(rkOnce, "10:00:02 AM-12/24/26--Once");
    rig.add(rkWeekly, "10:00:02 AM-Thursday--Weekly");
    rig.add(rkWeekly, "10:00:02 AM-Friday--Not today");
    rig.engine.setHeldDayName(QStringLiteral("Thursday"));
    QStringList order;
    rig.first.whileOpen = [&](const TAlert& alert) { order << "first " + alert.text.section('\r', -1); };
    rig.second.whileOpen = [&](const TAlert& alert) { order << "second " + alert.text.section('\r', -1); };
    rig.engine.start();
    rig.clock.advance(5000);

    QCOMPARE(order, (QStringList{"first Once", "second Once", "first Weekly", "second Weekly"}));
    QCOMPARE(rig.first.told.size(), size_t(2));
    for (const TRecordingChannel::TTold& told : rig.first.told) {
        QCOMPARE(told.at.time.wholeSeconds(), 10 * 3600 + 2);
        // No window: no sound to play.
        QVERIFY(!told.alert.sound.plays());
    }
    QCOMPARE(rig.first.told[0].alert.kind, rkOnce);
    QCOMPARE(rig.first.told[1].alert.kind, rkWeekly);
    QVERIFY(rig.first.told[0].alert.id != rig.first.told[1].alert.id);
    QCOMPARE(rig.second.told[1].alert.id, rig.first.told[1].alert.id);
    // The first alert of the run was prepared a few seconds before its second.
    QCOMPARE(rig.first.prepared, 1);
}

void TestAlarmEngine::laterAlertsNestInsideAChannelThatWaits() {
    TEngineRig rig;
    rig.add(rkOnce, "10:00:02 AM-12/24/26--First");
    rig.add(rkOnce, "10:00:04 AM-12/24/26--Second");
    rig.add(rkDaily, "10:00:02 AM-12/1/26--Daily");
    // The first alert keeps its channel waiting for 5 s.
    rig.first.whileOpen = [&](const TAlert&) {
        if (rig.first.told.size() == 1)
            rig.clock.advance(5000);
    };
    rig.engine.start();
    rig.clock.advance(10'000);

    QCOMPARE(rig.first.messages(), (QStringList{"First", "Daily", "Second"}));
    QCOMPARE(rig.first.told[1].depth, 1);
    QCOMPARE(rig.first.told[1].at.time.wholeSeconds(), 10 * 3600 + 2);
    QCOMPARE(rig.first.told[2].depth, 1);
    QCOMPARE(rig.first.told[2].at.time.wholeSeconds(), 10 * 3600 + 4);
    // The second channel hears of each once its first is done with it.
    QCOMPARE(rig.second.messages(), (QStringList{"Daily", "Second", "First"}));
}

void TestAlarmEngine::repeatFollowsItsPeriod() {
    TEngineRig rig;
    rig.add(rkOnce, "9:00:00 AM-12/24/26--Past");
    rig.add(rkOnce, "11:00:00 AM-12/24/26--Later");
    rig.engine.setRepeatPeriod(2);
    rig.engine.start();
    rig.clock.advance(2 * 60'000 - 100);
    QVERIFY(rig.first.told.empty());
    rig.clock.advance(100);
    QCOMPARE(rig.first.messages(), QStringList{"Past"});
    // Repeated text: two line breaks before the message.
    QVERIFY(rig.first.told[0].alert.text.endsWith("\r\rPast"));
    // The same period again keeps the running interval; a changed one starts a full one.
    rig.clock.advance(60'000);
    rig.engine.setRepeatPeriod(2);
    rig.clock.advance(60'000);
    QCOMPARE(rig.first.told.size(), size_t(2));
    rig.clock.advance(30'000);
    rig.engine.setRepeatPeriod(1);
    rig.clock.advance(59'000);
    QCOMPARE(rig.first.told.size(), size_t(2));
    rig.clock.advance(1000);
    QCOMPARE(rig.first.told.size(), size_t(3));
    rig.engine.setRepeatPeriod(0);
    rig.clock.advance(10 * 60'000);
    QCOMPARE(rig.first.told.size(), size_t(3));
}

void TestAlarmEngine::nothingRunsBeforeStart() {
    TEngineRig rig;
    rig.add(rkOnce, "10:00:02 AM-12/24/26--Once");
    rig.clock.advance(5000);
    QVERIFY(rig.first.told.empty());
    QCOMPARE(rig.clock.activeTimers(), 0);
    // Started late, the seconds from the engine's creation on are still checked: nothing is lost.
    rig.engine.start();
    rig.clock.advance(1000);
    QCOMPARE(rig.first.messages(), QStringList{"Once"});
}

void TestAlarmEngine::snoozeAddsAOneTimeLineThatComesAtItsMoment_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QByteArray>("snoozed"); // the line the snooze adds
    QTest::addColumn<QDateTime>("again");    // when its alert comes
    QTest::newRow("ten minutes") << QByteArray("10:00:02 AM-12/24/26--Dentist") << 10
                                 << QByteArray("10:10:02 AM-12/24/26--Dentist")
                                 << QDateTime(Thursday, QTime(10, 10, 2));
    // A weekly line's snooze is a one-time line too; its message keeps its bytes.
    QTest::newRow("weekly, a message in other bytes")
        << QByteArray("10:00:02 AM-Thursday--Caf\xe9 -- at ten") << 1
        << QByteArray("10:01:02 AM-12/24/26--Caf\xe9 -- at ten") << QDateTime(Thursday, QTime(10, 1, 2));
    QTest::newRow("past midnight") << QByteArray("10:00:02 AM-12/1/26--Pills") << 14 * 60
                                   << QByteArray("12:00:02 AM-12/25/26--Pills")
                                   << QDateTime(Thursday.addDays(1), QTime(0, 0, 2));
}

// Snooze from the box: a one-time line at the moment the box was closed plus the minutes, in the list and its
// file, told to the window, and its alert comes at that second with the same message.
void TestAlarmEngine::snoozeAddsAOneTimeLineThatComesAtItsMoment() {
    QFETCH(QByteArray, line);
    QFETCH(int, minutes);
    QFETCH(QByteArray, snoozed);
    QFETCH(QDateTime, again);
    TEngineRig rig;
    const TReminderKind kind = line.contains("Thursday") ? rkWeekly : line.contains("12/1/26") ? rkDaily : rkOnce;
    rig.add(kind, line.constData());
    rig.engine.setHeldDayName(QStringLiteral("Thursday"));
    QList<TReminderKind> shown;
    connect(&rig.engine, &TAlarmEngine::listReloaded, this, [&](TReminderKind changed) { shown << changed; });
    rig.first.whileOpen = [&](const TAlert& alert) {
        QVERIFY(alert.snooze);
        if (rig.first.told.size() == 1) {
            rig.clock.advance(700); // the box is closed within the second
            alert.snooze(minutes);
        }
    };
    rig.engine.start();
    rig.clock.advance(3000);
    QCOMPARE(rig.engine.list(rkOnce).lines().last(), snoozed);
    QCOMPARE(shown, QList<TReminderKind>{rkOnce});
    QFile file(rig.engine.list(rkOnce).filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith(snoozed + "\r\n"));

    const QDateTime now(rig.clock.Now().date, rig.clock.Now().time.toQTime());
    rig.clock.advance(now.msecsTo(again) - 500);
    QCOMPARE(rig.first.told.size(), size_t(1));
    rig.clock.advance(1000);
    QCOMPARE(rig.first.told.size(), size_t(2));
    QCOMPARE(rig.first.told[1].alert.kind, rkOnce);
    QCOMPARE(rig.first.told[1].at.date, again.date());
    QCOMPARE(rig.first.told[1].at.time.wholeSeconds(), again.time().msecsSinceStartOfDay() / 1000);
    QCOMPARE(rig.first.told[1].alert.text.section('\r', -1), rig.first.told[0].alert.text.section('\r', -1));
}

// A list folder that cannot take the file: the snooze says why (it throws to the handler's guard), and the
// line, kept in the list, comes all the same.
void TestAlarmEngine::snoozeThatCannotBeSavedStillComes() {
    TEngineRig rig;
    QFile blocker(rig.dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.location.folder = blocker.fileName() + "/lists"; // under a file: even root cannot make it
    rig.add(rkOnce, "10:00:02 AM-12/24/26--Dentist");
    QString failure;
    rig.first.whileOpen = [&](const TAlert& alert) {
        if (rig.first.told.size() != 1)
            return;
        try {
            alert.snooze(1);
        } catch (const ETickwellError& error) {
            failure = error.message();
        }
    };
    rig.engine.start();
    rig.clock.advance(3000);
    QVERIFY2(failure.contains(rig.location.folder), qPrintable(failure));
    QCOMPARE(rig.engine.list(rkOnce).lines().last(), QByteArray("10:01:02 AM-12/24/26--Dentist"));
    rig.clock.advance(60'000);
    QCOMPARE(rig.first.messages(), (QStringList{"Dentist", "Dentist"}));
}

void TestAlarmEngine::testAlertsHaveNoSnooze() {
    TEngineRig rig;
    rig.add(rkWeekly, "10:00:02 AM-Friday--Gym");
    rig.engine.TestAlerts(rkWeekly);
    QCOMPARE(rig.first.told.size(), size_t(1));
    QVERIFY(!rig.first.told[0].alert.snooze);
}

// The tool tips' next reminder: found at the tick after a list or the day changed, or its moment came.
void TestAlarmEngine::nextReminderFollowsTheListsAndTheClock() {
    TEngineRig rig;
    QStringList told;
    connect(&rig.engine, &TAlarmEngine::nextReminderChanged, this, [&](const QString& text) { told << text; });
    rig.engine.start();
    rig.clock.advance(1000);
    QCOMPARE(rig.engine.nextReminder(), QString());
    QVERIFY(told.isEmpty());
    rig.add(rkOnce, "10:00:05 AM-12/24/26--Soon");
    rig.add(rkWeekly, "5:00:00 PM-Friday--Bins");
    rig.clock.advance(1000);
    QCOMPARE(told, QStringList{"10:00:05 Soon"});
    QCOMPARE(rig.engine.nextReminder(), "10:00:05 Soon");
    // Its moment comes: the next one, on another day, with its date.
    rig.clock.advance(3000);
    QCOMPARE(told.last(), "2026-12-25 17:00:00 Bins");
    rig.engine.list(rkWeekly).Delete(0);
    rig.clock.advance(1000);
    QCOMPARE(told.last(), QString());
    QCOMPARE(told.size(), 3);
    // The day changes: a daily line read anew for the new day.
    rig.add(rkDaily, "9:00:00 AM-12/1/26--Pills");
    rig.clock.advance(1000);
    QCOMPARE(told.last(), "2026-12-25 09:00:00 Pills");
    rig.clock.advance(14 * 3600'000);
    QCOMPARE(told.last(), "09:00:00 Pills");
}

// An editor saves in place: it truncates the file, pauses, then writes the lines. A line of the old file due
// during the pause is still shown, once; a line the new file brings, due during the pause, is shown when the
// file is read, once. The empty file in between is never taken as the list.
void TestAlarmEngine::editorsPauseAcrossADueSecond() {
    TEngineRig rig;
    const QByteArray held = "10:00:02 AM-12/24/26--Held";
    writeInPlace(rig.file(rkOnce), held + "\r\n");
    rig.engine.loadLists();
    rig.engine.start();
    rig.clock.advance(1000);

    writeInPlace(rig.file(rkOnce), {});
    QTRY_VERIFY_WITH_TIMEOUT(rig.reloadPending(), 10'000);
    // The seconds pass during the editor's pause, the old lines still the list's.
    rig.clock.advance(4000);
    QCOMPARE(rig.first.messages(), QStringList{"Held"});
    // The editor's pause, longer than the reload's wait for a writer's burst to end.
    QTest::qWait(1000);
    QCOMPARE(rig.engine.list(rkOnce).lines(), QList<QByteArray>{held});

    writeInPlace(rig.file(rkOnce), held + "\r\n10:00:03 AM-12/24/26--New\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine.list(rkOnce).Count(), 2, 10'000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.first.messages(), (QStringList{"Held", "New"}), 5000);
    // Late, when the file was read.
    QCOMPARE(rig.first.told[1].at.time.wholeSeconds(), 10 * 3600 + 5);
    rig.clock.advance(3000);
    QTest::qWait(100);
    QCOMPARE(rig.first.messages(), (QStringList{"Held", "New"}));
}

// rm of a list file while the program runs: the list follows it (empty), its lines kept beside it, the
// user told once where; nothing writes the old lines back, and no box comes for them.
void TestAlarmEngine::removedFileIsToldOnce() {
    TEngineRig rig;
    TFakeWindow window;
    rig.engine.setWindow(&window);
    const QByteArray lines = "10:00:05 AM-Thursday--Bins\r\n11:00:00 AM-Thursday--Call\r\n";
    writeInPlace(rig.file(rkWeekly), lines);
    rig.engine.setHeldDayName(QStringLiteral("Thursday"));
    rig.engine.loadLists();
    rig.engine.start();
    QCOMPARE(rig.engine.list(rkWeekly).Count(), 2);

    QProcess rm;
    rm.start("rm", {rig.file(rkWeekly)});
    QVERIFY(rm.waitForFinished());
    QCOMPARE(rm.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine.list(rkWeekly).Count(), 0, 10'000);
    QCOMPARE(window.errors.size(), 1);
    const QString backup = rig.file(rkWeekly) + ".bak";
    QVERIFY2(window.errors[0].contains("was removed outside Tickwell") && window.errors[0].contains(backup),
             qPrintable(window.errors[0]));
    QFile kept(backup);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), lines);

    rig.clock.advance(10'000);
    QVERIFY(rig.first.told.empty());
    // The exit's save: an empty list, not the old lines; and its own write is no news to tell.
    QCOMPARE(rig.engine.saveLists(), QStringList{});
    QCOMPARE(QFileInfo(rig.file(rkWeekly)).size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.reloadPending(), 10'000);
    QCOMPARE(window.errors.size(), 1);
}

QTEST_GUILESS_MAIN(TestAlarmEngine)
#include "test_alarm_engine.moc"
