// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

Q_DECLARE_METATYPE(TReminderKind)

namespace {

// Thursday, the last day of a month of 30 days.
const QDate Thursday(2026, 4, 30);
const QDate Friday(2026, 5, 1);

TTime at(int h, int m, int s, int ms = 0) {
    return TTime::fromHMS(h, m, s, ms);
}

} // namespace

class TestReminderScheduler : public QObject {
    Q_OBJECT
private slots:
    void everySecondOnceHoweverTheTicksFall_data();
    void everySecondOnceHoweverTheTicksFall();
    void clockGoneBackChecksNothingUntilItPassesTheLastSecond();
    void clockSetBackAcrossMidnight();
    void clockSetBackByDaysAndRestored_data();
    void clockSetBackByDaysAndRestored();
    void startsWithTheSecondOfCreation();
    void longGapIsCheckedInListOrder();
    void nestedTickOfTheSameKindShowsOnlyLaterSeconds();
    void alertTextIsComposedWhenRaised();
    void listChangedWhileABoxIsOpen_data();
    void listChangedWhileABoxIsOpen();
    void listChangedBetweenTicks_data();
    void listChangedBetweenTicks();
    void planAgreesWithTheKindsRules_data();
    void planAgreesWithTheKindsRules();
    void firstBoxIsPreparedSecondsAhead_data();
    void firstBoxIsPreparedSecondsAhead();
    void quietSecondsSeeWhatChangedMeanwhile_data();
    void quietSecondsSeeWhatChangedMeanwhile();
    void quietSecondsAmongManyLinesOfOtherDays();
    void manyLinesAddedBetweenTicks();
    void lineUnderEditIsStillChecked();
    void lineThatDoesNotConvertIsReportedOnceAndSkipped();
    void unreadLinesOfOneListAreOneReport();
    void rollsOverAtTheFirstTickOfEveryDate_data();
    void rollsOverAtTheFirstTickOfEveryDate();
    void tickLateAcrossMidnightChecksTheEndOfYesterday();
    void twentyFourHourFormKeepsTheDaysAcrossMidnights();
    void lastDayOfMonthThroughTheMonths();
    void lastDayOfMonthAtTheCatchUp();
    void clockTickSetsTheLabels();
    void soundBeforeTheBox_data();
    void soundBeforeTheBox();
    void testAlertsShowEveryLineInOrder();
    void testShowsTheListWhileALineIsOutForEditing();
    void repeatShowsTodaysLinesWhoseTimeHasCome();
    void catchUpOrderAndConditions();
    void catchUpShowsNothingWhenClosedToday();
    void catchUpAndExactChecksNeverShowALineTwice_data();
    void catchUpAndExactChecksNeverShowALineTwice();
    void catchUpJustAfterMidnightKeepsTheEndOfYesterday();
    void catchUpGoesOnAfterALineThatDoesNotConvert();
    void catchUpReadsEveryLine_data();
    void catchUpReadsEveryLine();
    void lateBoxesAfterASuspendSayWhenTheyWereDue();
    void lateBoxesOfEveryOccasion_data();
    void lateBoxesOfEveryOccasion();
};

void TestReminderScheduler::everySecondOnceHoweverTheTicksFall_data() {
    QTest::addColumn<QList<int>>("tickMSecs"); // after 17:00:00 - 2 s
    QTest::newRow("regular") << QList<int>{700, 1700, 2700, 3700, 4700};
    QTest::newRow("twice in a second") << QList<int>{1900, 2050, 2300, 2990, 3600};
    QTest::newRow("a second stepped over") << QList<int>{1950, 3050, 4600};
    QTest::newRow("held up by seconds") << QList<int>{1200, 6800};
}

void TestReminderScheduler::everySecondOnceHoweverTheTicksFall() {
    QFETCH(QList<int>, tickMSecs);
    TSchedulingRig rig(Thursday, at(16, 59, 57));
    // Two lines in one second are both shown, in list order.
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Thursday", "A");
    rig.add(rkWeekly, timeText(16, 59, 59, rig.fs), "Thursday", "before");
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Thursday", "B");
    rig.add(rkWeekly, timeText(17, 0, 1, rig.fs), "Thursday", "C");
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Wednesday", "other day");
    for (const int ms : tickMSecs) {
        rig.setLocal(Thursday, at(16, 59, 58, ms));
        rig.scheduler->CheckAtTick(rkWeekly, rig.clock.Now());
    }
    QStringList seen = rig.presenter.boxMessages();
    seen.sort();
    QCOMPARE(seen, (QStringList{"A", "B", "C", "before"}));
    const QStringList order = rig.presenter.boxMessages();
    QVERIFY(order.indexOf("A") < order.indexOf("B"));
}

void TestReminderScheduler::clockGoneBackChecksNothingUntilItPassesTheLastSecond() {
    TSchedulingRig rig(Thursday, at(16, 59, 59, 500));
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "1/1/26", "five");
    rig.add(rkDaily, timeText(17, 0, 3, rig.fs), "1/1/26", "later");
    rig.setLocal(Thursday, at(17, 0, 2, 100));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), QStringList{"five"});
    for (const TTime& back : {at(16, 59, 59, 100), at(17, 0, 0, 200), at(17, 0, 2, 900)}) {
        rig.setLocal(Thursday, back);
        rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    }
    QCOMPARE(rig.presenter.boxMessages(), QStringList{"five"});
    rig.setLocal(Thursday, at(17, 0, 3, 50));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"five", "later"}));
}

void TestReminderScheduler::clockSetBackAcrossMidnight() {
    TSchedulingRig rig(Friday, at(0, 0, 0, 100));
    rig.add(rkDaily, timeText(0, 0, 20, rig.fs), "1/1/26", "twenty past");
    rig.add(rkDaily, timeText(23, 59, 55, rig.fs), "1/1/26", "before midnight");
    rig.add(rkDaily, timeText(12, 0, 0, rig.fs), "1/1/26", "noon");
    rig.setLocal(Friday, at(0, 0, 30));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    // An adjustment sets the clock back 40 seconds, across midnight.
    for (int s = 50; s < 60; ++s) {
        rig.setLocal(Thursday, at(23, 59, s));
        rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    }
    for (int s = 0; s <= 40; ++s) {
        rig.setLocal(Friday, at(0, 0, s));
        rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    }
    // Thursday's 23:59:55 was never checked before, yet lies behind the last checked second.
    QCOMPARE(rig.presenter.boxMessages(), QStringList{"twenty past"});
    // Days back, the checks start afresh with the second of the first tick rather than wait for days.
    rig.setLocal(Thursday.addDays(-3), at(12, 0, 0, 300));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    rig.setLocal(Thursday.addDays(-3), at(23, 59, 56));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"twenty past", "noon", "before midnight"}));
}

// The clock is set to another day for a while, a minute passing at each tick, and then perhaps set again.
// What was shown before is not shown again; what fell due in the time that truly passed is shown once.
void TestReminderScheduler::clockSetBackByDaysAndRestored_data() {
    QTest::addColumn<QDate>("startDate");
    QTest::addColumn<QDate>("setDate");
    QTest::addColumn<QTime>("setTime");
    QTest::addColumn<int>("minutes");        // ticks of one minute at the set clock
    QTest::addColumn<QDate>("restoredDate"); // null: left as set
    QTest::addColumn<QTime>("restoredTime");
    QTest::addColumn<QStringList>("shown");
    const QDate days3Back = Thursday.addDays(-3);
    QTest::newRow("three days back for five minutes")
        << Thursday << days3Back << QTime(10, 0, 1) << 5 << Thursday << QTime(10, 5, 1) << QStringList{"10:02"};
    QTest::newRow("back across a midnight of its own")
        << Thursday << days3Back << QTime(23, 58, 1) << 5 << Thursday << QTime(10, 5, 1) << QStringList{"10:02"};
    // The clock was three days ahead and is put right: when those days come, their reminders show.
    QTest::newRow("ahead by days and corrected")
        << Thursday.addDays(3) << Thursday << QTime(10, 0, 1) << 3 * 24 * 60 + 5 << QDate() << QTime()
        << QStringList{"10:02", "later day 09:00", "later day 10:02"};
}

void TestReminderScheduler::clockSetBackByDaysAndRestored() {
    QFETCH(QDate, startDate);
    QFETCH(QDate, setDate);
    QFETCH(QTime, setTime);
    QFETCH(int, minutes);
    QFETCH(QDate, restoredDate);
    QFETCH(QTime, restoredTime);
    QFETCH(QStringList, shown);
    TSchedulingRig rig(startDate, at(10, 0, 0, 500));
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), dateText(Thursday, rig.fs), "09:00");
    rig.add(rkOnce, timeText(10, 2, 0, rig.fs), dateText(Thursday, rig.fs), "10:02");
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), dateText(Thursday.addDays(3), rig.fs), "later day 09:00");
    rig.add(rkOnce, timeText(10, 2, 0, rig.fs), dateText(Thursday.addDays(3), rig.fs), "later day 10:02");
    rig.setLocal(startDate, at(10, 0, 1));
    rig.scheduler->CheckAtTick(rkOnce, rig.clock.Now());
    rig.setLocal(setDate, TTime::fromQTime(setTime));
    rig.scheduler->CheckAtTick(rkOnce, rig.clock.Now());
    for (int minute = 0; minute < minutes; ++minute) {
        rig.clock.advance(60'000);
        rig.scheduler->CheckAtTick(rkOnce, rig.clock.Now());
    }
    if (restoredDate.isValid()) {
        rig.setLocal(restoredDate, TTime::fromQTime(restoredTime));
        for (int second = 0; second < 40 * 60; ++second) {
            rig.scheduler->CheckAtTick(rkOnce, rig.clock.Now());
            rig.clock.advance(1000);
        }
    }
    QCOMPARE(rig.presenter.boxMessages(), shown);
}

void TestReminderScheduler::startsWithTheSecondOfCreation() {
    TSchedulingRig rig(Thursday, at(9, 0, 0, 300));
    rig.add(rkMonthly, timeText(8, 59, 59, rig.fs), "30", "before");
    rig.add(rkMonthly, timeText(9, 0, 0, rig.fs), "30", "its second");
    rig.add(rkMonthly, timeText(9, 0, 1, rig.fs), "30", "next");
    rig.setLocal(Thursday, at(9, 0, 1, 200));
    rig.scheduler->CheckAtTick(rkMonthly, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"its second", "next"}));
}

void TestReminderScheduler::longGapIsCheckedInListOrder() {
    TSchedulingRig rig(Thursday, at(1, 0, 0));
    rig.add(rkOnce, timeText(3, 30, 0, rig.fs), "4/30/26", "half past three");
    rig.add(rkOnce, timeText(0, 59, 59, rig.fs), "4/30/26", "before the gap");
    rig.add(rkOnce, timeText(1, 0, 1, rig.fs), "4/30/26", "first second");
    rig.add(rkOnce, timeText(4, 0, 0, rig.fs), "4/30/26", "last second");
    rig.add(rkOnce, timeText(4, 0, 1, rig.fs), "4/30/26", "after");
    rig.add(rkOnce, timeText(2, 0, 0, rig.fs), "5/1/26", "tomorrow");
    rig.setLocal(Thursday, at(4, 0, 0, 600));
    rig.scheduler->clockTick(rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"half past three", "first second", "last second"}));
    rig.setLocal(Thursday, at(4, 0, 1, 600));
    rig.scheduler->clockTick(rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages().size(), 4);
}

void TestReminderScheduler::nestedTickOfTheSameKindShowsOnlyLaterSeconds() {
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Thursday", "A");
    rig.add(rkWeekly, timeText(17, 0, 3, rig.fs), "Thursday", "nested");
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Thursday", "C");
    int depth = 0;
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString& text) {
        if (depth > 0 || TRecordingPresenter::messageOf(text) != "A")
            return;
        ++depth;
        // Ticks of every kind, this one included, run inside the open box.
        for (int s = 1; s <= 5; ++s) {
            rig.clock.advance(1000);
            rig.tickAll();
        }
        --depth;
    };
    rig.setLocal(Thursday, at(17, 0, 0, 400));
    rig.scheduler->CheckAtTick(rkWeekly, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"A", "nested", "C"}));
    rig.clock.advance(1000);
    rig.tickAll();
    QCOMPARE(rig.presenter.boxMessages().size(), 3);
}

void TestReminderScheduler::alertTextIsComposedWhenRaised() {
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "4/1/26", "first");
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "4/1/26", "second");
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString&) { rig.clock.advance(3 * 60'000); };
    rig.setLocal(Thursday, at(17, 0, 0, 100));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    const auto boxes = rig.presenter.ofType(TRecordingPresenter::Box);
    QCOMPARE(boxes.size(), size_t(2));
    QCOMPARE(boxes[0].text, ComposeAlertText(rkDaily, aoExactCheck, "first", {Thursday, at(17, 0, 0)}, rig.fs));
    // Shown three minutes after its second: it says so.
    QCOMPARE(boxes[1].text, ComposeAlertText(rkDaily, aoExactCheck, "second", {Thursday, at(17, 3, 0)}, rig.fs,
                                             TDateTime{Thursday, at(17, 0, 0)}));
    QVERIFY(boxes[1].text.contains("\r It was due at 5:00:00 PM.\r\r"));
}

void TestReminderScheduler::listChangedWhileABoxIsOpen_data() {
    QTest::addColumn<QString>("openBox");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    // Lines A, B, C, D, all due in the same second.
    QTest::newRow("shown line removed") << "A"
                                        << "remove 0" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("first and last two removed") << "A"
                                                << "remove 3 2 0" << QStringList{"A", "B"};
    QTest::newRow("line ahead removed") << "A"
                                        << "remove 2" << QStringList{"A", "B", "D"};
    QTest::newRow("last line moved to the top") << "A"
                                                << "move 3 0" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("shown line moved to the bottom") << "B"
                                                    << "move 0 3" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("shown line edited and added back") << "B"
                                                      << "edit 0" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("line added after its second") << "A"
                                                 << "add" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("emptied") << "B"
                             << "clear" << QStringList{"A", "B"};
}

void TestReminderScheduler::listChangedWhileABoxIsOpen() {
    QFETCH(QString, openBox);
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    for (const char* message : {"A", "B", "C", "D"})
        rig.add(rkMonthly, timeText(17, 0, 0, rig.fs), "30", message);
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString& text) {
        if (TRecordingPresenter::messageOf(text) != openBox)
            return;
        TReminderList& list = rig.list(rkMonthly);
        const QStringList words = change.split(' ');
        if (words[0] == "remove") {
            for (const QString& position : words.mid(1))
                list.Delete(position.toInt());
        } else if (words[0] == "move") {
            list.Move(words[1].toInt(), words[2].toInt());
        } else if (words[0] == "edit") {
            const QByteArray line = list.line(words[1].toInt());
            list.takeOutForEdit(words[1].toInt());
            list.endEdit();
            list.Add(line);
        } else if (words[0] == "add") {
            rig.add(rkMonthly, timeText(17, 0, 0, rig.fs), "30", "E");
        } else {
            list.clear();
        }
    };
    rig.setLocal(Thursday, at(17, 0, 0, 100));
    rig.scheduler->CheckAtTick(rkMonthly, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), shown);
}

void TestReminderScheduler::listChangedBetweenTicks_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    // A is due first, B and C one second later; the change comes after the tick of A.
    QTest::newRow("none") << "" << QStringList{"A", "B", "C"};
    QTest::newRow("line added") << "add" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("two lines added") << "add add" << QStringList{"A", "B", "C", "D", "D"};
    QTest::newRow("added, then the first removed") << "add remove 0" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("added while an edit is open") << "edit 1 add" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("line above removed") << "remove 0" << QStringList{"A", "B", "C"};
    QTest::newRow("due line removed") << "remove 1" << QStringList{"A", "C"};
    QTest::newRow("moved to the top") << "move 2 0" << QStringList{"A", "C", "B"};
    QTest::newRow("taken out for editing") << "edit 1" << QStringList{"A", "B", "C"};
    QTest::newRow("edit ended") << "edit 1 end" << QStringList{"A", "C"};
    QTest::newRow("read from the file") << "load" << QStringList{"A", "B2"};
    QTest::newRow("emptied") << "clear" << QStringList{"A"};
}

// Every change of a list, by any path, is seen by the next tick: nothing stale is shown, nothing new missed.
void TestReminderScheduler::listChangedBetweenTicks() {
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    QTemporaryDir folder;
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    for (const auto& [message, second] : {std::pair{"A", 0}, {"B", 1}, {"C", 1}})
        rig.add(rkWeekly, timeText(17, 0, second, rig.fs), "Thursday", message);
    rig.setLocal(Thursday, at(17, 0, 0, 100));
    rig.tickAll();

    TReminderList& list = rig.list(rkWeekly);
    // Steps one after another: "add", "remove n", "move n m", "edit n" (then "end"), "load", "clear".
    QStringList words = change.split(' ', Qt::SkipEmptyParts);
    while (!words.isEmpty()) {
        const QString step = words.takeFirst();
        if (step == "add") {
            rig.add(rkWeekly, timeText(17, 0, 1, rig.fs), "Thursday", "D");
        } else if (step == "remove") {
            list.Delete(words.takeFirst().toInt());
        } else if (step == "move") {
            const int from = words.takeFirst().toInt();
            list.Move(from, words.takeFirst().toInt());
        } else if (step == "edit") {
            list.takeOutForEdit(words.takeFirst().toInt());
        } else if (step == "end") {
            list.endEdit();
        } else if (step == "load") {
            const QString file = folder.filePath(QStringLiteral("DayMessage.lst"));
            QFile lines(file);
            QVERIFY(lines.open(QIODevice::WriteOnly));
            lines.write(ComposeLine(timeText(9, 0, 0, rig.fs), "Thursday", "not now") + "\r\n" +
                        ComposeLine(timeText(17, 0, 1, rig.fs), "Thursday", "B2") + "\r\n");
            lines.close();
            list.LoadFromFile(file);
        } else if (step == "clear") {
            list.clear();
        }
    }
    rig.setLocal(Thursday, at(17, 0, 1, 100));
    rig.tickAll();
    QCOMPARE(rig.presenter.boxMessages(), shown);
}

void TestReminderScheduler::planAgreesWithTheKindsRules_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("when");
    QTest::addColumn<QDate>("day");       // the line's second comes at 17:00:00 of it, a tick before that
    QTest::addColumn<QString>("heldDay"); // set between the two ticks; empty: as the rollover set it
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("reported");
    QTest::newRow("once, today") << rkOnce << QByteArray("4/30/26") << Thursday << "" << true << false;
    QTest::newRow("once, today written otherwise")
        << rkOnce << QByteArray("04/30/2026") << Thursday << "" << true << false;
    QTest::newRow("once, yesterday") << rkOnce << QByteArray("4/29/26") << Thursday << "" << false << false;
    QTest::newRow("once, no such date") << rkOnce << QByteArray("4/31/26") << Thursday << "" << false << true;
    QTest::newRow("once, day and month only, after New Year")
        << rkOnce << QByteArray("1/1") << QDate(2027, 1, 1) << "" << true << false;
    QTest::newRow("daily, begins today") << rkDaily << QByteArray("4/30/26") << Thursday << "" << true << false;
    QTest::newRow("daily, begins tomorrow") << rkDaily << QByteArray("5/1/26") << Thursday << "" << false << false;
    QTest::newRow("daily, no date") << rkDaily << QByteArray("soon") << Thursday << "" << false << true;
    QTest::newRow("weekly, today") << rkWeekly << QByteArray("Thursday") << Thursday << "" << true << false;
    QTest::newRow("weekly, lower case") << rkWeekly << QByteArray("thursday") << Thursday << "" << true << false;
    QTest::newRow("weekly, no day name") << rkWeekly << QByteArray("Thu") << Thursday << "" << false << true;
    QTest::newRow("monthly, leading zero") << rkMonthly << QByteArray("030") << Thursday << "" << true << false;
    QTest::newRow("weekly, held day changed")
        << rkWeekly << QByteArray("Friday") << Thursday << "Friday" << true << false;
    QTest::newRow("monthly, today") << rkMonthly << QByteArray("30") << Thursday << "" << true << false;
    QTest::newRow("monthly, another day") << rkMonthly << QByteArray("31") << Thursday << "" << false << false;
    QTest::newRow("monthly, held day changed") << rkMonthly << QByteArray("29") << Thursday << "29" << true << false;
}

// The plan tells lines of other days apart before their second; what it passes over is exactly what the
// kind's rule finds not due, and a line that does not read is reported when the list is first read.
void TestReminderScheduler::planAgreesWithTheKindsRules() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, when);
    QFETCH(QDate, day);
    QFETCH(QString, heldDay);
    QFETCH(bool, shown);
    QFETCH(bool, reported);
    TSchedulingRig rig(day.addDays(-1), at(17, 0, 1, 500));
    rig.add(kind, timeText(17, 0, 0, rig.fs), when, "line");
    rig.setLocal(day.addDays(-1), at(17, 0, 2));
    rig.tickAll(); // reads the lists, the day before, after the line's second
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(reported ? 1 : 0));
    rig.setLocal(day, at(16, 59, 59, 500));
    rig.tickAll(); // the day's plan; the second not yet come
    // The held day of the kind's own sort: a day name for weekly lines, a day of the month for monthly ones.
    if (!heldDay.isEmpty())
        (kind == rkMonthly ? rig.state.heldDayOfMonth : rig.state.heldDayName) = heldDay;
    rig.setLocal(day, at(17, 0, 0, 100));
    rig.tickAll();
    QCOMPARE(rig.presenter.boxMessages(), shown ? QStringList{"line"} : QStringList{});
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(reported ? 1 : 0));
}

// Lines appended in their hundreds after the index was built, some at a time text no line had before, are
// all seen, in list order.
void TestReminderScheduler::manyLinesAddedBetweenTicks() {
    TSchedulingRig rig(Thursday, at(16, 59, 58));
    rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Thursday", "first");
    rig.tickAll();
    QStringList expected{"first"};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 150; ++i) {
            const QByteArray message = QByteArray::number(round) + "/" + QByteArray::number(i);
            const bool due = i % 40 == 7;
            rig.add(rkWeekly, timeText(due ? 17 : 16, 0, due ? round : i % 60, rig.fs), "Thursday", message);
            if (due)
                expected << message;
        }
        rig.add(rkWeekly, timeText(17, 0, round, rig.fs), "Wednesday", "other day");
        rig.setLocal(Thursday, at(17, 0, round, 100));
        rig.tickAll();
    }
    QCOMPARE(rig.presenter.boxMessages(), expected);
}

// A line whose edit is still open when its second comes is shown all the same.
void TestReminderScheduler::lineUnderEditIsStillChecked() {
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "4/1/26", "under edit");
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "4/1/26", "next");
    rig.list(rkDaily).takeOutForEdit(0);
    rig.setLocal(Thursday, at(17, 0, 0, 100));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"under edit", "next"}));
}

void TestReminderScheduler::lineThatDoesNotConvertIsReportedOnceAndSkipped() {
    TSchedulingRig rig(Thursday, at(16, 59, 59));
    rig.add(rkOnce, timeText(17, 0, 0, rig.fs), "4/31/26", "bad");
    rig.add(rkOnce, timeText(17, 0, 0, rig.fs), "4/30/26", "good");
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "someday", "bad daily");
    rig.add(rkDaily, timeText(17, 0, 0, rig.fs), "4/30/26", "good daily");
    // A tick nested in the error box does not report the line again.
    rig.presenter.whileErrorOpen = [&] { rig.tickAll(); };
    rig.setLocal(Thursday, at(17, 0, 0, 100));
    rig.tickAll();
    rig.setLocal(Friday, at(17, 0, 0, 100));
    rig.tickAll();
    QStringList errors;
    for (const auto& event : rig.presenter.ofType(TRecordingPresenter::Error))
        errors << event.text;
    const QString once = QString::fromLatin1(ComposeLine(timeText(17, 0, 0, rig.fs), "4/31/26", "bad"));
    const QString daily = QString::fromLatin1(ComposeLine(timeText(17, 0, 0, rig.fs), "someday", "bad daily"));
    QCOMPARE(errors, (QStringList{"A line of Message.lst cannot be read and is skipped: \"" + once +
                                      "\" ('4/31/26' is not a valid date)",
                                  "A line of DailyMessage.lst cannot be read and is skipped: \"" + daily +
                                      "\" ('someday' is not a valid date)"}));
    // The report comes after the scan's boxes; the daily tick nested in it shows its good line.
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"good", "good daily", "good daily"}));
}

// Forty lines in another locale's date form and a long garbage line: one box per list at start, naming how
// many and the first, and the good lines between them are still shown.
void TestReminderScheduler::unreadLinesOfOneListAreOneReport() {
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    for (int i = 0; i < 40; ++i)
        rig.add(rkOnce, timeText(9, 0, 0, rig.fs), "27.04.2026", "foreign " + QByteArray::number(i));
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), dateText(monday, rig.fs), "once");
    const QByteArray garbage(300, '\x7f');
    rig.list(rkWeekly).Add(garbage);
    rig.list(rkWeekly).Add(garbage + 'x');
    rig.add(rkWeekly, timeText(9, 0, 0, rig.fs), "Monday", "weekly");
    rig.setLocal(monday, at(10, 5, 0));
    rig.scheduler->CatchUpMissed();
    QStringList errors;
    for (const auto& event : rig.presenter.ofType(TRecordingPresenter::Error))
        errors << event.text;
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith("2 lines of DayMessage.lst cannot be read and are skipped, the first: \"" +
                                  QString(80, QChar(0x7f)) + "...\" ("),
             qPrintable(errors[0]));
    const QString firstForeign = QString::fromLatin1(ComposeLine(timeText(9, 0, 0, rig.fs), "27.04.2026", "foreign 0"));
    QCOMPARE(errors[1], "40 lines of Message.lst cannot be read and are skipped, the first: \"" + firstForeign +
                            "\" ('27.04.2026' is not a valid date)");
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"weekly", "once"}));
    // Still once per run: the next scans report none of them again.
    rig.scheduler->repeatTick();
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(2));
}

void TestReminderScheduler::rollsOverAtTheFirstTickOfEveryDate_data() {
    QTest::addColumn<bool>("twentyFourHours");
    QTest::addColumn<int>("firstTickMSecs");
    QTest::addColumn<TReminderKind>("firstKind");
    QTest::newRow("12-hour, tick at 12:00:01 AM") << false << 1200 << rkOnce;
    QTest::newRow("12-hour, no tick at 12:00:01 AM") << false << 2300 << rkOnce;
    QTest::newRow("24-hour") << true << 1200 << rkOnce;
    QTest::newRow("weekly tick first") << false << 300 << rkWeekly;
    QTest::newRow("monthly tick first, 24-hour") << true << 300 << rkMonthly;
}

void TestReminderScheduler::rollsOverAtTheFirstTickOfEveryDate() {
    QFETCH(bool, twentyFourHours);
    QFETCH(int, firstTickMSecs);
    QFETCH(TReminderKind, firstKind);
    TFormatSettings fs = TFormatSettings::example();
    if (twentyFourHours)
        fs.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, false, false);
    TSchedulingRig rig(Thursday, at(23, 59, 59), fs);
    rig.add(rkWeekly, timeText(0, 0, 0, rig.fs), "Friday", "friday midnight");
    rig.add(rkWeekly, timeText(0, 0, 0, rig.fs), "Thursday", "thursday midnight");
    rig.add(rkMonthly, timeText(0, 0, 0, rig.fs), "1", "first");
    rig.add(rkMonthly, timeText(0, 0, 0, rig.fs), "31", "thirty-first");
    rig.setLocal(Friday, TTime::fromMSecs(firstTickMSecs));
    if (firstKind == rkOnce)
        rig.scheduler->clockTick(rig.clock.Now());
    else
        rig.scheduler->CheckAtTick(firstKind, rig.clock.Now());
    QCOMPARE(rig.window.calls, (QStringList{"dates=2026-05-01", "cbDay=Friday", "cbDays=1"}));
    QCOMPARE(rig.state.heldDayName, "Friday");
    QCOMPARE(rig.state.heldDayOfMonth, "1");
    rig.clock.advance(1000);
    rig.tickAll();
    QCOMPARE(rig.window.calls.size(), 3);
    QStringList seen = rig.presenter.boxMessages();
    seen.sort();
    QCOMPARE(seen, (QStringList{"first", "friday midnight"}));
}

void TestReminderScheduler::tickLateAcrossMidnightChecksTheEndOfYesterday() {
    TSchedulingRig rig(Thursday, at(23, 59, 58, 100));
    rig.add(rkWeekly, timeText(23, 59, 59, rig.fs), "Thursday", "thursday night");
    rig.add(rkWeekly, timeText(23, 59, 59, rig.fs), "Friday", "friday night");
    rig.add(rkMonthly, timeText(23, 59, 59, rig.fs), "30", "the 30th");
    rig.add(rkOnce, timeText(23, 59, 59, rig.fs), "4/30/26", "once thursday");
    rig.add(rkDaily, timeText(23, 59, 59, rig.fs), "5/1/26", "daily from friday");
    rig.setLocal(Thursday, at(23, 59, 58, 900));
    rig.tickAll();
    rig.setLocal(Friday, at(0, 0, 0, 400));
    rig.tickAll();
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"once thursday", "thursday night", "the 30th"}));
}

void TestReminderScheduler::twentyFourHourFormKeepsTheDaysAcrossMidnights() {
    TFormatSettings fs = TFormatSettings::example();
    fs.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, false, false);
    TSchedulingRig rig(Thursday, at(23, 59, 40), fs);
    QCOMPARE(timeText(0, 0, 1, rig.fs), "00:00:01");
    for (const QString& day : WeekdayNames) {
        rig.add(rkWeekly, "00:00:00", toListText(day), toListText(day + " begins"));
        rig.add(rkWeekly, "23:59:59", toListText(day), toListText(day + " ends"));
    }
    for (const char* dayOfMonth : {"30", "1", "2", "3", "31"})
        rig.add(rkMonthly, "00:00:00", dayOfMonth, QByteArray("day ") + dayOfMonth);
    // Each night ticked second by second around midnight; the days in between pass in one tick.
    for (int night = 0; night < 3; ++night) {
        const QDate evening = Thursday.addDays(night);
        rig.setLocal(evening, at(23, 59, 50));
        for (int i = 0; i < 20; ++i) {
            rig.tickAll();
            rig.clock.advance(1000);
        }
    }
    QCOMPARE(rig.presenter.boxMessages(),
             (QStringList{"Thursday ends", "Friday begins", "day 1", "Friday ends", "Saturday begins", "day 2",
                          "Saturday ends", "Sunday begins", "day 3"}));
    QCOMPARE(rig.state.heldDayName, "Sunday");
    QCOMPARE(rig.state.heldDayOfMonth, "3");
}

// Every day from January to May of a leap year, ticked around the line's second: the boxes come on the
// months' last days only.
void TestReminderScheduler::lastDayOfMonthThroughTheMonths() {
    TSchedulingRig rig(QDate(2028, 1, 1), at(0, 0, 0));
    rig.add(rkMonthly, timeText(9, 0, 0, rig.fs), "Last", "last");
    rig.add(rkMonthly, timeText(9, 0, 0, rig.fs), "31", "the 31st");
    QStringList expected;
    for (QDate date(2028, 1, 1); date <= QDate(2028, 5, 1); date = date.addDays(1)) {
        const qsizetype before = rig.presenter.boxMessages().size();
        for (const TTime& time : {at(8, 59, 59), at(9, 0, 0), at(9, 0, 1)}) {
            rig.setLocal(date, time);
            rig.tickAll();
        }
        const QStringList shown = rig.presenter.boxMessages().mid(before);
        QStringList due;
        if (date.day() == date.daysInMonth())
            due << "last";
        if (date.day() == 31)
            due << "the 31st";
        QVERIFY2(shown == due, qPrintable(date.toString(Qt::ISODate) + ": " + shown.join(", ")));
        expected += due;
    }
    QCOMPARE(expected.count("last"), 4);
}

// Started on a month's last day after the line's time: the catch-up shows it; on the day before it does not.
void TestReminderScheduler::lastDayOfMonthAtTheCatchUp() {
    for (const auto& [date, due] : {std::pair{QDate(2027, 2, 28), true}, std::pair{QDate(2028, 2, 28), false},
                                    std::pair{QDate(2028, 2, 29), true}, std::pair{QDate(2027, 4, 30), true}}) {
        TSchedulingRig rig(date, at(9, 30, 0));
        rig.add(rkMonthly, timeText(9, 0, 0, rig.fs), "Last", "last");
        rig.add(rkMonthly, timeText(10, 0, 0, rig.fs), "Last", "later");
        rig.scheduler->CatchUpMissed();
        QCOMPARE(rig.presenter.boxMessages(), due ? QStringList{"last"} : QStringList{});
        QVERIFY(rig.presenter.ofType(TRecordingPresenter::Error).empty());
        // The later line comes at its second, once.
        rig.setLocal(date, at(10, 0, 0));
        rig.tickAll();
        QCOMPARE(rig.presenter.boxMessages().count("later"), due ? 1 : 0);
    }
}

void TestReminderScheduler::clockTickSetsTheLabels() {
    TSchedulingRig rig(Thursday, at(9, 0, 0));
    rig.setLocal(Thursday, at(9, 30, 5, 999));
    rig.tick(rkOnce, rig.clock.Now());
    QCOMPARE(rig.window.clockLabels, "9:30:05 AM");
    QVERIFY(rig.window.calls.isEmpty());
    // Labels nobody can see are left alone; they are set when shown.
    rig.window.labelsShown = false;
    rig.setLocal(Thursday, at(9, 30, 6));
    rig.tick(rkOnce, rig.clock.Now());
    QCOMPARE(rig.window.clockLabels, "9:30:05 AM");
}

void TestReminderScheduler::soundBeforeTheBox_data() {
    QTest::addColumn<bool>("playOn");
    QTest::addColumn<QString>("waveFile");
    QTest::addColumn<bool>("played");
    QTest::newRow("on with a file") << true << "/sounds/bell.wav" << true;
    QTest::newRow("on without a file") << true << "" << false;
    QTest::newRow("off with a file") << false << "/sounds/bell.wav" << false;
}

void TestReminderScheduler::soundBeforeTheBox() {
    QFETCH(bool, playOn);
    QFETCH(QString, waveFile);
    QFETCH(bool, played);
    TSchedulingRig rig(Thursday, at(9, 0, 0));
    rig.window.sounds[rkDaily] = {waveFile, playOn};
    rig.window.sounds[rkWeekly] = {"/sounds/other.wav", true};
    rig.scheduler->RaiseAlert(rkDaily, "9:00:00 AM-3/5/26--text", "text", {});
    const auto& events = rig.presenter.events;
    QCOMPARE(events.size(), size_t(played ? 2 : 1));
    if (played) {
        QCOMPARE(events[0].type, TRecordingPresenter::Sound);
        QCOMPARE(events[0].text, waveFile);
    }
    QCOMPARE(events.back().type, TRecordingPresenter::Box);
    QCOMPARE(events.back().text, "text");
}

void TestReminderScheduler::testAlertsShowEveryLineInOrder() {
    TSchedulingRig rig(Thursday, at(9, 0, 0));
    rig.scheduler->TestAlerts(rkOnce);
    QVERIFY(rig.presenter.events.empty());
    rig.window.sounds[rkOnce] = {"/sounds/bell.wav", true};
    rig.list(rkOnce).Add("garbage");
    rig.add(rkOnce, "never", "4/31/26", "Call Ann -- not Bob");
    rig.add(rkOnce, timeText(8, 0, 0, rig.fs), "1/1/99", "old");
    rig.scheduler->TestAlerts(rkOnce);
    const auto& events = rig.presenter.events;
    QCOMPARE(events.size(), size_t(6));
    for (size_t i = 0; i < events.size(); ++i)
        QCOMPARE(events[i].type, i % 2 == 0 ? TRecordingPresenter::Sound : TRecordingPresenter::Box);
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"arbage", "Call Ann -- not Bob", "old"}));
    QCOMPARE(events[1].text, ComposeAlertText(rkOnce, aoTest, "arbage", {Thursday, at(9, 0, 0)}, rig.fs));
}

// The Test shows what the list shows; the line out for editing is still written back by every save.
void TestReminderScheduler::testShowsTheListWhileALineIsOutForEditing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TSchedulingRig rig(Thursday, at(9, 0, 0));
    rig.location.folder = folder.path();
    rig.window.sounds[rkWeekly] = {"/sounds/bell.wav", true};
    for (const char* message : {"A", "B", "C"})
        rig.add(rkWeekly, timeText(17, 0, 0, rig.fs), "Friday", message);
    TReminderList& list = rig.list(rkWeekly);
    const QList<QByteArray> all = list.lines();
    list.takeOutForEdit(1);

    rig.scheduler->TestAlerts(rkWeekly);
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"A", "C"}));
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Sound).size(), size_t(2));

    // C is removed while the box of A is open: the file keeps B at its place, and C is not shown.
    rig.presenter.events.clear();
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString& text) {
        if (TRecordingPresenter::messageOf(text) == "A")
            removeLine(list, 1);
    };
    rig.scheduler->TestAlerts(rkWeekly);
    QCOMPARE(rig.presenter.boxMessages(), QStringList{"A"});
    QFile file(list.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), composeListFile({all[0], all[1]}));
    QCOMPARE(list.lines(), QList<QByteArray>{all[0]});
    QVERIFY(list.editOpen());
}

void TestReminderScheduler::repeatShowsTodaysLinesWhoseTimeHasCome() {
    TSchedulingRig rig(Thursday, at(9, 0, 0));
    rig.add(rkOnce, timeText(8, 0, 0, rig.fs), "4/30/26", "passed");
    rig.add(rkOnce, timeText(10, 0, 0, rig.fs), "4/30/26", "not yet");
    rig.add(rkOnce, timeText(8, 0, 0, rig.fs), "4/29/26", "yesterday");
    rig.add(rkOnce, "eight", "4/30/26", "bad time");
    rig.add(rkOnce, timeText(9, 59, 0, rig.fs), "4/30/26", "comes while the first box is open");
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString& text) {
        if (TRecordingPresenter::messageOf(text) == "passed")
            rig.clock.advance(59 * 60'000);
    };
    rig.setLocal(Thursday, at(9, 0, 0));
    rig.scheduler->repeatTick();
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"passed", "comes while the first box is open"}));
    rig.presenter.whileBoxOpen = nullptr;
    rig.scheduler->repeatTick();
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"passed", "comes while the first box is open", "passed",
                                                       "comes while the first box is open"}));
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(1));
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Box)[0].text,
             ComposeAlertText(rkOnce, aoIntervalRepeat, "passed", {Thursday, at(9, 0, 0)}, rig.fs));
}

void TestReminderScheduler::catchUpOrderAndConditions() {
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    rig.window.lastClose = "4/26/26";
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), "4/27/26", "once");
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), "4/26/26", "once yesterday");
    rig.add(rkMonthly, timeText(9, 0, 0, rig.fs), "27", "monthly");
    rig.add(rkDaily, timeText(9, 30, 0, rig.fs), "4/1/26", "daily");
    rig.add(rkDaily, timeText(9, 0, 0, rig.fs), "4/28/26", "daily from tomorrow");
    rig.add(rkWeekly, timeText(9, 59, 59, rig.fs), "Monday", "weekly 2");
    rig.add(rkWeekly, timeText(9, 0, 0, rig.fs), "Sunday", "sunday");
    rig.add(rkWeekly, timeText(10, 0, 0, rig.fs), "Monday", "at start");
    rig.add(rkWeekly, timeText(8, 0, 0, rig.fs), "Monday", "weekly 3");
    rig.setLocal(monday, at(10, 0, 0, 250));
    rig.scheduler->CatchUpMissed();
    QCOMPARE(rig.presenter.boxMessages(),
             (QStringList{"weekly 2", "at start", "weekly 3", "daily", "monthly", "once"}));
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Box)[0].text,
             ComposeAlertText(rkWeekly, aoCatchUp, "weekly 2", {monday, at(10, 0, 0, 250)}, rig.fs));

    TSchedulingRig repeating(monday, at(10, 0, 0));
    repeating.state.repeatOn = true;
    repeating.add(rkOnce, timeText(9, 0, 0, repeating.fs), "4/27/26", "once");
    repeating.setLocal(monday, at(10, 0, 1));
    repeating.scheduler->CatchUpMissed();
    QVERIFY(repeating.presenter.events.empty());
}

void TestReminderScheduler::catchUpShowsNothingWhenClosedToday() {
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    rig.window.lastClose = "4/27/26";
    rig.add(rkWeekly, timeText(9, 0, 0, rig.fs), "Monday", "weekly");
    rig.add(rkDaily, timeText(9, 0, 0, rig.fs), "2/30/26", "bad daily");
    rig.scheduler->CatchUpMissed();
    // The daily date is still read, and reported once.
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(1));
    QVERIFY(rig.presenter.boxMessages().isEmpty());
}

void TestReminderScheduler::catchUpAndExactChecksNeverShowALineTwice_data() {
    QTest::addColumn<int>("createdMSecs");
    QTest::addColumn<int>("startMSecs");
    const int ten = 10 * 3600'000;
    QTest::newRow("start a second after creation") << ten - 1100 << ten + 300;
    QTest::newRow("start in the second of creation") << ten + 200 << ten + 500;
    QTest::newRow("start on the second") << ten << ten;
}

void TestReminderScheduler::catchUpAndExactChecksNeverShowALineTwice() {
    QFETCH(int, createdMSecs);
    QFETCH(int, startMSecs);
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, TTime::fromMSecs(createdMSecs));
    rig.window.lastClose = "4/26/26";
    QStringList messages;
    for (const auto& [kind, when] : {std::pair{rkWeekly, "Monday"}, std::pair{rkOnce, "4/27/26"},
                                     std::pair{rkDaily, "4/1/26"}, std::pair{rkMonthly, "27"}}) {
        for (const TTime& time : {at(9, 0, 0), at(9, 59, 59), at(10, 0, 0), at(10, 0, 1), at(10, 0, 30)}) {
            const QString message = QString("%1 %2").arg(int(kind)).arg(time.toQTime().toString());
            rig.add(kind, toListText(TimeToStr(time, rig.fs)), when, toListText(message));
            messages << message;
        }
    }
    // The first catch-up box stays open two minutes, with ticks of every kind inside it.
    bool nested = false;
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString&) {
        if (nested)
            return;
        nested = true;
        for (int i = 0; i < 120; ++i) {
            rig.clock.advance(1000);
            rig.tickAll();
        }
        nested = false;
    };
    rig.setLocal(monday, TTime::fromMSecs(startMSecs));
    rig.scheduler->CatchUpMissed();
    for (int i = 0; i < 5; ++i) {
        rig.clock.advance(1000);
        rig.tickAll();
    }
    QStringList seen = rig.presenter.boxMessages();
    seen.sort();
    messages.sort();
    QCOMPARE(seen, messages);
}

// Created just before midnight, caught up just after: the last second of yesterday is still checked.
void TestReminderScheduler::catchUpJustAfterMidnightKeepsTheEndOfYesterday() {
    TSchedulingRig rig(Thursday, at(23, 59, 59, 300));
    rig.window.lastClose = "4/29/26";
    rig.add(rkWeekly, timeText(23, 59, 59, rig.fs), "Thursday", "thursday night");
    rig.add(rkWeekly, timeText(0, 0, 0, rig.fs), "Friday", "friday midnight");
    rig.add(rkWeekly, timeText(0, 0, 1, rig.fs), "Friday", "friday first second");
    rig.presenter.whileBoxOpen = [&](TReminderKind, const QString&) {
        rig.clock.advance(1000);
        rig.tickAll();
    };
    rig.setLocal(Friday, at(0, 0, 0, 200));
    rig.scheduler->CatchUpMissed();
    for (int i = 0; i < 3; ++i) {
        rig.clock.advance(1000);
        rig.tickAll();
    }
    QStringList seen = rig.presenter.boxMessages();
    seen.sort();
    QCOMPARE(seen, (QStringList{"friday first second", "friday midnight", "thursday night"}));
}

void TestReminderScheduler::catchUpGoesOnAfterALineThatDoesNotConvert() {
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    rig.add(rkWeekly, "nine", "Monday", "bad weekly time");
    rig.add(rkDaily, timeText(9, 0, 0, rig.fs), "4/1/26", "daily");
    rig.add(rkDaily, timeText(9, 0, 0, rig.fs), "4/31/26", "bad daily");
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), "4/27/26", "once");
    rig.setLocal(monday, at(10, 5, 0));
    rig.scheduler->CatchUpMissed();
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(2));
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"daily", "once"}));
}

void TestReminderScheduler::catchUpReadsEveryLine_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("when");
    QTest::addColumn<bool>("closedToday");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("reported");
    // Started Monday 4/27/26 at 10:05:00.
    QTest::newRow("weekly, no time, closed today")
        << rkWeekly << QByteArray("nine") << QByteArray("Monday") << true << false << false << true;
    QTest::newRow("weekly, no time") << rkWeekly << QByteArray("nine") << QByteArray("Sunday") << false << false
                                     << false << true;
    QTest::newRow("weekly, time in another form")
        << rkWeekly << QByteArray("09:00") << QByteArray("Monday") << false << false << true << false;
    QTest::newRow("daily, no date, closed today")
        << rkDaily << QByteArray("9:00:00 AM") << QByteArray("4/31/26") << true << false << false << true;
    QTest::newRow("daily, no time, not begun")
        << rkDaily << QByteArray("nine") << QByteArray("4/28/26") << false << false << false << true;
    QTest::newRow("daily, no time, begun")
        << rkDaily << QByteArray("nine") << QByteArray("4/27/26") << false << false << false << true;
    QTest::newRow("daily, later today") << rkDaily << QByteArray("11:00:00 AM") << QByteArray("4/1/26") << false
                                        << false << false << false;
    QTest::newRow("monthly, time in another form")
        << rkMonthly << QByteArray("9:00:00.500") << QByteArray("27") << false << false << true << false;
    QTest::newRow("monthly, another day")
        << rkMonthly << QByteArray("nine") << QByteArray("26") << false << false << false << true;
    QTest::newRow("once, no date, repeat on")
        << rkOnce << QByteArray("9:00:00 AM") << QByteArray("someday") << false << true << false << true;
    QTest::newRow("once, no time, another day")
        << rkOnce << QByteArray("nine") << QByteArray("4/26/26") << false << false << false << true;
    QTest::newRow("once, no time, today")
        << rkOnce << QByteArray("nine") << QByteArray("4/27/26") << false << false << false << true;
    QTest::newRow("once, today written otherwise")
        << rkOnce << QByteArray("9:00:00 AM") << QByteArray("04/27/2026") << false << false << true << false;
}

// The catch-up shows a line by its moment, whatever form its texts are in; a line that does not read is
// reported, whatever the day or the other conditions.
void TestReminderScheduler::catchUpReadsEveryLine() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, when);
    QFETCH(bool, closedToday);
    QFETCH(bool, repeat);
    QFETCH(bool, shown);
    QFETCH(bool, reported);
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    rig.window.lastClose = closedToday ? "4/27/26" : "4/26/26";
    rig.state.repeatOn = repeat;
    rig.add(kind, time, when, "line");
    rig.setLocal(monday, at(10, 5, 0));
    rig.scheduler->CatchUpMissed();
    QCOMPARE(rig.presenter.boxMessages(), shown ? QStringList{"line"} : QStringList{});
    QCOMPARE(rig.presenter.ofType(TRecordingPresenter::Error).size(), size_t(reported ? 1 : 0));
}

void TestReminderScheduler::lateBoxesAfterASuspendSayWhenTheyWereDue() {
    // Seven reminders fall in a night's suspend, one in the second of waking; the late ones keep list order.
    TSchedulingRig rig(Thursday, at(23, 0, 0));
    const QList<std::pair<TTime, QString>> lines{
        {at(23, 30, 0), "b"}, {at(23, 10, 0), "a"}, {at(23, 59, 59), "c"}, {at(7, 0, 0), "woken"},
        {at(0, 0, 0), "d"},   {at(6, 58, 0), "e"},  {at(1, 0, 0), "f"},    {at(6, 59, 30), "g"},
    };
    for (const auto& [time, message] : lines)
        rig.add(rkDaily, toListText(TimeToStr(time, rig.fs)), "4/1/26", message.toUtf8());
    rig.setLocal(Friday, at(7, 0, 0, 300));
    rig.scheduler->CheckAtTick(rkDaily, rig.clock.Now());

    const auto boxes = rig.presenter.ofType(TRecordingPresenter::Box);
    QCOMPARE(rig.presenter.boxMessages(), (QStringList{"b", "a", "c", "woken", "d", "e", "f", "g"}));
    const QStringList lateLines{" It was due at 11:30:00 PM on 4/30/26.",
                                " It was due at 11:10:00 PM on 4/30/26.",
                                " It was due at 11:59:59 PM on 4/30/26.",
                                "",
                                " It was due at 12:00:00 AM.",
                                " It was due at 6:58:00 AM.",
                                " It was due at 1:00:00 AM.",
                                ""};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QStringList shownLines = boxes[i].text.split('\r');
        // The line after "The Time is... 7:00 AM", or the empty line before the message when on time.
        QCOMPARE(shownLines.at(4), lateLines.at(qsizetype(i)));
        QVERIFY(shownLines.at(3).startsWith(" The Time is... 7:00 AM"));
    }
}

void TestReminderScheduler::lateBoxesOfEveryOccasion_data() {
    QTest::addColumn<int>("occasion");
    QTest::addColumn<bool>("saysLate");
    QTest::newRow("catch-up") << int(aoCatchUp) << true;
    QTest::newRow("interval repeat") << int(aoIntervalRepeat) << false;
    QTest::newRow("test") << int(aoTest) << false;
}

void TestReminderScheduler::lateBoxesOfEveryOccasion() {
    QFETCH(int, occasion);
    QFETCH(bool, saysLate);
    // A one-time line of 9:00 seen at 10:00: the catch-up shows it late; a repeat or a Test has no due second.
    const QDate monday(2026, 4, 27);
    TSchedulingRig rig(monday, at(10, 0, 0));
    rig.window.lastClose = "4/26/26";
    rig.add(rkOnce, timeText(9, 0, 0, rig.fs), "4/27/26", "once");
    switch (TAlertOccasion(occasion)) {
    case aoCatchUp:
        rig.scheduler->CatchUpMissed();
        break;
    case aoIntervalRepeat:
        rig.scheduler->repeatTick();
        break;
    default:
        rig.scheduler->TestAlerts(rkOnce);
        break;
    }
    const auto boxes = rig.presenter.ofType(TRecordingPresenter::Box);
    QCOMPARE(boxes.size(), size_t(1));
    const QString written = ComposeAlertText(rkOnce, TAlertOccasion(occasion), "once", {monday, at(10, 0, 0)}, rig.fs);
    QCOMPARE(boxes[0].text, saysLate ? ComposeAlertText(rkOnce, aoCatchUp, "once", {monday, at(10, 0, 0)}, rig.fs,
                                                        TDateTime{monday, at(9, 0, 0)})
                                     : written);
    QCOMPARE(boxes[0].text.contains("It was due at 9:00:00 AM."), saysLate);
}
void TestReminderScheduler::firstBoxIsPreparedSecondsAhead_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("when");
    QTest::addColumn<bool>("boxAt17");
    QTest::newRow("one-time, today") << rkOnce << QByteArray("4/30/26") << true;
    QTest::newRow("one-time, tomorrow") << rkOnce << QByteArray("5/1/26") << false;
    QTest::newRow("daily, begun") << rkDaily << QByteArray("1/1/26") << true;
    QTest::newRow("daily, not begun") << rkDaily << QByteArray("5/1/26") << false;
    QTest::newRow("weekly, today") << rkWeekly << QByteArray("Thursday") << true;
    QTest::newRow("weekly, another day") << rkWeekly << QByteArray("Friday") << false;
    QTest::newRow("monthly, today") << rkMonthly << QByteArray("30") << true;
    QTest::newRow("monthly, another day") << rkMonthly << QByteArray("31") << false;
}

// A line that may fall due within the next seconds has the presenter prepare the first box once, before
// the box; a line that cannot fall due today, by its date or its day, prepares nothing.
void TestReminderScheduler::firstBoxIsPreparedSecondsAhead() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, when);
    QFETCH(bool, boxAt17);
    TSchedulingRig rig(Thursday, at(16, 59, 50, 5));
    rig.add(kind, timeText(17, 0, 0, rig.fs), when, "due");
    rig.add(kind, timeText(17, 0, 2, rig.fs), when, "also due");
    for (int s = 50; s < 60; ++s) {
        rig.setLocal(Thursday, at(16, 59, s, 5));
        rig.tickAll();
    }
    const qint64 beforeBox = rig.clock.utcMSecs();
    QCOMPARE(rig.presenter.boxMessages().isEmpty(), true);
    for (int s = 0; s < 5; ++s) {
        rig.setLocal(Thursday, at(17, 0, s, 5));
        rig.tickAll();
    }
    QCOMPARE(rig.presenter.boxMessages().size(), boxAt17 ? 2 : 0);
    if (!boxAt17) {
        QCOMPARE(rig.presenter.preparedAt.size(), size_t(0));
        return;
    }
    QCOMPARE(rig.presenter.preparedAt.size(), size_t(1));
    // Within the three seconds before the first due second, never at or after it.
    QVERIFY(rig.presenter.preparedAt[0] <= beforeBox);
    QVERIFY(rig.presenter.preparedAt[0] >= beforeBox - 3000);
}

void TestReminderScheduler::quietSecondsSeeWhatChangedMeanwhile_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QDate>("day"); // of the ticks after the change
    QTest::addColumn<QByteArray>("when");
    QTest::addColumn<QStringList>("shown");
    // A line "far" at 8 PM keeps each list from being empty; "due" is at 5:00:05 PM.
    QTest::newRow("one-time line added") << rkOnce << "add" << Thursday << QByteArray("4/30/26") << QStringList{"due"};
    QTest::newRow("daily line added") << rkDaily << "add" << Thursday << QByteArray("1/1/26") << QStringList{"due"};
    QTest::newRow("weekly line added") << rkWeekly << "add" << Thursday << QByteArray("Thursday") << QStringList{"due"};
    QTest::newRow("monthly line added") << rkMonthly << "add" << Thursday << QByteArray("30") << QStringList{"due"};
    QTest::newRow("read from the file") << rkOnce << "load" << Thursday << QByteArray("4/30/26") << QStringList{"due"};
    // Written in the 24-hour form: no second of the 12-hour form has that text.
    QTest::newRow("time form changed") << rkWeekly << "form" << Thursday << QByteArray("Thursday")
                                       << QStringList{"due"};
    QTest::newRow("one-time, the next day")
        << rkOnce << "next day" << Friday << QByteArray("5/1/26") << QStringList{"far", "due"};
    QTest::newRow("daily, begun the next day")
        << rkDaily << "next day" << Friday << QByteArray("5/1/26") << QStringList{"due"};
    QTest::newRow("clock set forward past a line")
        << rkMonthly << "forward" << Thursday << QByteArray("30") << QStringList{"far"};
    QTest::newRow("set back by days, a line added, set right")
        << rkDaily << "back" << Thursday << QByteArray("1/1/26") << QStringList{"due"};
}

// Seconds with nothing due pass without reading the list; whatever changed meanwhile (the list, its file,
// the time form, the day, the clock) is seen at the next second.
void TestReminderScheduler::quietSecondsSeeWhatChangedMeanwhile() {
    QFETCH(TReminderKind, kind);
    QFETCH(QString, change);
    QFETCH(QDate, day);
    QFETCH(QByteArray, when);
    QFETCH(QStringList, shown);
    QTemporaryDir folder;
    TSchedulingRig rig(Thursday, at(16, 59, 50, 5));
    rig.window.labelsShown = false;
    rig.add(kind, timeText(20, 0, 0, rig.fs), kind == rkOnce ? "4/30/26" : when, "far");
    if (change == "form" || change == "next day")
        rig.add(kind, change == "form" ? "17:00:05" : timeText(17, 0, 5, rig.fs), when, "due");
    for (int s = 50; s <= 55; ++s) {
        rig.setLocal(Thursday, at(16, 59, s, 5));
        // The first reads the list; the others pass.
        if (s == 50)
            rig.tick(kind, rig.clock.Now());
        else
            QVERIFY(rig.scheduler->passQuietSecond(kind, rig.clock.Now()));
    }
    if (change == "add") {
        rig.add(kind, timeText(17, 0, 5, rig.fs), when, "due");
    } else if (change == "load") {
        const QString file = folder.filePath(QStringLiteral("Message.lst"));
        QFile lines(file);
        QVERIFY(lines.open(QIODevice::WriteOnly));
        lines.write(ComposeLine(timeText(17, 0, 5, rig.fs), when, "due") + "\r\n");
        lines.close();
        rig.list(kind).LoadFromFile(file);
    } else if (change == "form") {
        rig.fs.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, false, false);
    } else if (change == "next day") {
        rig.setLocal(Friday, at(16, 59, 55, 5));
        rig.tick(kind, rig.clock.Now());
    } else if (change == "forward") {
        rig.setLocal(Thursday, at(20, 0, 3, 5));
        rig.tick(kind, rig.clock.Now());
    } else if (change == "back") {
        rig.setLocal(Thursday.addDays(-3), at(10, 0, 0, 5));
        rig.tick(kind, rig.clock.Now());
        rig.add(kind, timeText(17, 0, 5, rig.fs), when, "due");
    }
    for (int s = 56; s <= 70; ++s) {
        rig.setLocal(day, at(16, 59 + s / 60, s % 60, 5));
        rig.tick(kind, rig.clock.Now());
    }
    QCOMPARE(rig.presenter.boxMessages(), shown);
}

// Seconds pass quietly between the due lines of a long list, and each due line is shown once at its second.
void TestReminderScheduler::quietSecondsAmongManyLinesOfOtherDays() {
    TSchedulingRig rig(Thursday, at(16, 59, 59, 5));
    rig.window.labelsShown = false;
    // Tomorrow's lines at every second, today's far apart: the quiet seconds read ahead many lines at a time.
    for (int second = 0; second < 1800; ++second)
        for (int i = 0; i < 4; ++i)
            rig.add(rkOnce, timeText(17, second / 60, second % 60, rig.fs), "5/1/26", "tomorrow");
    std::mt19937 random(13);
    std::uniform_int_distribution<int> gap(40, 100);
    std::vector<int> dueSeconds;
    for (int second = 5; second < 1800; second += gap(random))
        dueSeconds.push_back(second);
    QStringList expected;
    for (const int second : dueSeconds) {
        const QByteArray message = "due at " + QByteArray::number(second);
        rig.add(rkOnce, timeText(17, second / 60, second % 60, rig.fs), "4/30/26", message);
        expected << message;
    }
    int quiet = 0;
    for (int second = 0; second < 1800; ++second) {
        rig.setLocal(Thursday, at(17, second / 60, second % 60, 5));
        const TDateTime now = rig.clock.Now();
        if (rig.scheduler->passQuietSecond(rkOnce, now))
            ++quiet;
        else
            rig.scheduler->clockTick(now);
    }
    QCOMPARE(rig.presenter.boxMessages(), expected);
    // Most seconds have nothing due; they pass without a scan.
    QVERIFY(quiet >= 1800 - 2 * int(dueSeconds.size()));
}

QTEST_APPLESS_MAIN(TestReminderScheduler)
#include "test_reminder_scheduler.moc"
