// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on its own, with no window, on virtual time: its timers, the fan-out to the channels, the repeat,
// the reload of list files that another program writes (on real time, as the writer's).
#include "model/format_settings.h"
#include "model/reminder_line.h"
#include "scheduling/alarm_engine.h"
#include "scheduling_fixture.h"
#include "support/fake_clock.h"
#include "support/folder_location.h"
#include "support/recording_channel.h"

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
