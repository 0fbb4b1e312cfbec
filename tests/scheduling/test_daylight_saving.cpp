// SPDX-License-Identifier: GPL-3.0-or-later
// Runs in a zone with daylight-saving time (Europe/Berlin): the clock jumps an hour forward in spring
// and repeats an hour in autumn.
#include "scheduling_fixture.h"

#include <QTest>

Q_DECLARE_METATYPE(TReminderKind)

class TestDaylightSaving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shownOnceAcrossTheChange_data();
    void shownOnceAcrossTheChange();
};

void TestDaylightSaving::initTestCase() {
    // Without the zone's rules this test would prove nothing.
    QCOMPARE(QDateTime(QDate(2026, 3, 29), QTime(1, 0)).offsetFromUtc(), 3600);
    QCOMPARE(QDateTime(QDate(2026, 3, 29), QTime(4, 0)).offsetFromUtc(), 7200);
}

void TestDaylightSaving::shownOnceAcrossTheChange_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QByteArray>("whenOnce");
    QTest::addColumn<QByteArray>("dayName");
    QTest::addColumn<QByteArray>("dayOfMonth");
    QTest::addColumn<qint64>("changeUtc");
    QTest::addColumn<bool>("spring");
    const qint64 spring = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 autumn = QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("spring forward") << QDate(2026, 3, 29) << QByteArray("3/29/26") << QByteArray("Sunday")
                                    << QByteArray("29") << spring << true;
    QTest::newRow("autumn back") << QDate(2026, 10, 25) << QByteArray("10/25/26") << QByteArray("Sunday")
                                 << QByteArray("25") << autumn << false;
}

void TestDaylightSaving::shownOnceAcrossTheChange() {
    QFETCH(QDate, day);
    QFETCH(QByteArray, whenOnce);
    QFETCH(QByteArray, dayName);
    QFETCH(QByteArray, dayOfMonth);
    QFETCH(qint64, changeUtc);
    QFETCH(bool, spring);

    // Started the evening before; the clock runs in real time, read as local wall time.
    TSchedulingRig rig(day.addDays(-1), TTime::fromHMS(22, 0, 0));
    const TFormatSettings& fs = rig.fs;
    const QByteArray halfPastTwo = timeText(2, 30, 0, fs);
    rig.add(rkOnce, halfPastTwo, whenOnce, "once");
    rig.add(rkWeekly, halfPastTwo, dayName, "weekly");
    rig.add(rkDaily, halfPastTwo, "1/1/26", "daily");
    rig.add(rkMonthly, halfPastTwo, dayOfMonth, "monthly");
    rig.add(rkOnce, timeText(1, 59, 59, fs), whenOnce, "before");
    rig.add(rkOnce, timeText(3, 0, 0, fs), whenOnce, "three");
    const qint64 endUtc = changeUtc + 3 * 3'600'000;
    int step = 0;
    while (rig.clock.utcMSecs() < endUtc) {
        rig.clock.advance(600 + (step++ * 373) % 1000);
        rig.tickAll();
    }

    QStringList seen = rig.presenter.boxMessages();
    seen.sort();
    // The daily line is due on the evening's next day only: it began long before.
    QCOMPARE(seen, (QStringList{"before", "daily", "monthly", "once", "three", "weekly"}));
    for (const auto& box : rig.presenter.ofType(TRecordingPresenter::Box)) {
        const QString message = TRecordingPresenter::messageOf(box.text);
        if (message == "before" || message == "three")
            continue;
        // In spring 2:30 never comes: shown at the jump. In autumn at its first coming, an hour before the change.
        const qint64 expectedUtc = spring ? changeUtc : changeUtc - 30 * 60'000;
        QVERIFY2(
            box.atUtcMSecs >= expectedUtc && box.atUtcMSecs < expectedUtc + 1700,
            qPrintable(message + " at " + QDateTime::fromMSecsSinceEpoch(box.atUtcMSecs).toString(Qt::ISODateWithMs)));
    }
}

QTEST_APPLESS_MAIN(TestDaylightSaving)
#include "test_daylight_saving.moc"
