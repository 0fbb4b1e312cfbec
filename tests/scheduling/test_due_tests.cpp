// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time_text.h"
#include "model/errors.h"
#include "scheduling/due_tests.h"
#include "scheduling/repeat_interval.h"

#include <QTest>

Q_DECLARE_METATYPE(TReminderKind)

namespace {

const TFormatSettings Fs = TFormatSettings::example();
// A Thursday in a month of 30 days.
const QDate Today(2026, 4, 30);

} // namespace

class TestDueTests : public QObject {
    Q_OBJECT
private slots:
    void exactCheck_data();
    void exactCheck();
    void exactCheckFailsOnDateThatDoesNotConvert_data();
    void exactCheckFailsOnDateThatDoesNotConvert();
    void repeat_data();
    void repeat();
    void repeatFailsOnTextThatDoesNotConvert();
    void catchUp_data();
    void catchUp();
    void catchUpConvertsDatesEvenWhenClosedToday();
    void repeatIntervalAndPeriod_data();
    void repeatIntervalAndPeriod();
};

void TestDueTests::exactCheck_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QString>("dayStr");
    QTest::addColumn<bool>("due");

    const QByteArray five = "5:00:00 PM";
    QTest::newRow("once today") << rkOnce << QByteArray("5:00:00 PM-4/30/26--x") << five << "Thursday" << true;
    QTest::newRow("once, same date written otherwise")
        << rkOnce << QByteArray("5:00:00 PM-04/30/2026--x") << five << "Thursday" << true;
    QTest::newRow("once yesterday") << rkOnce << QByteArray("5:00:00 PM-4/29/26--x") << five << "Thursday" << false;
    QTest::newRow("once, next second") << rkOnce << QByteArray("5:00:00 PM-4/30/26--x") << QByteArray("5:00:01 PM")
                                       << "Thursday" << false;
    QTest::newRow("once, same time in other text")
        << rkOnce << QByteArray("05:00:00 PM-4/30/26--x") << five << "Thursday" << false;
    QTest::newRow("weekly") << rkWeekly << QByteArray("5:00:00 PM-Thursday--x") << five << "Thursday" << true;
    QTest::newRow("weekly lower case") << rkWeekly << QByteArray("5:00:00 PM-thursday--x") << five << "Thursday"
                                       << false;
    QTest::newRow("weekly empty day part") << rkWeekly << QByteArray("5:00:00 PM---x") << five << "Thursday" << false;
    QTest::newRow("weekly against the held day")
        << rkWeekly << QByteArray("5:00:00 PM-Wednesday--x") << five << "Wednesday" << true;
    QTest::newRow("daily begun earlier") << rkDaily << QByteArray("5:00:00 PM-1/1/20--x") << five << "Thursday" << true;
    QTest::newRow("daily begun today") << rkDaily << QByteArray("5:00:00 PM-4/30/26--x") << five << "Thursday" << true;
    QTest::newRow("daily begun in the future")
        << rkDaily << QByteArray("5:00:00 PM-5/1/26--x") << five << "Thursday" << false;
    QTest::newRow("daily, other second") << rkDaily << QByteArray("5:00:00 PM-1/1/20--x") << QByteArray("4:59:59 PM")
                                         << "Thursday" << false;
    QTest::newRow("monthly") << rkMonthly << QByteArray("5:00:00 PM-30--x") << five << "Thursday" << true;
    QTest::newRow("monthly 31 in a month of 30")
        << rkMonthly << QByteArray("5:00:00 PM-31--x") << five << "Thursday" << false;
    QTest::newRow("monthly leading zero")
        << rkMonthly << QByteArray("5:00:00 PM-030--x") << five << "Thursday" << false;
}

void TestDueTests::exactCheck() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, now);
    QFETCH(QString, dayStr);
    QFETCH(bool, due);
    QCOMPARE(IsDueAtTick(kind, ParseLine(line), Today, now, dayReferencesOf(dayStr, "30"), Fs), due);
}

void TestDueTests::exactCheckFailsOnDateThatDoesNotConvert_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("now");
    // The date is tested first, whatever the time.
    QTest::newRow("once, its second") << rkOnce << QByteArray("5:00:00 PM");
    QTest::newRow("once, another second") << rkOnce << QByteArray("9:00:00 AM");
    QTest::newRow("daily, its second") << rkDaily << QByteArray("5:00:00 PM");
}

void TestDueTests::exactCheckFailsOnDateThatDoesNotConvert() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, now);
    const TReminderLine line = ParseLine("5:00:00 PM-13/45/26--x");
    try {
        IsDueAtTick(kind, line, Today, now, dayReferencesOf("Thursday", "30"), Fs);
        QFAIL("no error");
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), "'13/45/26' is not a valid date");
    }
}

void TestDueTests::repeat_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("nowMSecs");
    QTest::addColumn<bool>("due");
    const int tenAm = 10 * 3600'000;
    QTest::newRow("time has come") << QByteArray("9:00:00 AM-4/30/26--x") << tenAm << true;
    QTest::newRow("its own second") << QByteArray("10:00:00 AM-4/30/26--x") << tenAm + 400 << true;
    QTest::newRow("one second early") << QByteArray("10:00:01 AM-4/30/26--x") << tenAm + 999 << false;
    // Compared as times, not as texts: "9:..." sorts after "10:..." as text.
    QTest::newRow("later as text, earlier as time") << QByteArray("10:00:00 AM-4/30/26--x") << 9 * 3600'000 << false;
    QTest::newRow("afternoon against morning text") << QByteArray("1:00:00 PM-4/30/26--x") << tenAm << false;
    QTest::newRow("yesterday") << QByteArray("9:00:00 AM-4/29/26--x") << tenAm << false;
    QTest::newRow("tomorrow") << QByteArray("9:00:00 AM-5/1/26--x") << tenAm << false;
}

void TestDueTests::repeat() {
    QFETCH(QByteArray, line);
    QFETCH(int, nowMSecs);
    QFETCH(bool, due);
    QCOMPARE(isDueForRepeat(ParseLine(line), Today, TTime::fromMSecs(nowMSecs), Fs), due);
}

void TestDueTests::repeatFailsOnTextThatDoesNotConvert() {
    const TTime now = TTime::fromHMS(10, 0, 0);
    QVERIFY_THROWS_EXCEPTION(EConvertError, isDueForRepeat(ParseLine("9:00:00 AM-4/31/26--x"), Today, now, Fs));
    QVERIFY_THROWS_EXCEPTION(EConvertError, isDueForRepeat(ParseLine("9 o'clock-4/30/26--x"), Today, now, Fs));
    // The time of a line of another day is never read.
    QVERIFY(!isDueForRepeat(ParseLine("9 o'clock-4/29/26--x"), Today, now, Fs));
}

void TestDueTests::catchUp_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("startMSecs");
    QTest::addColumn<int>("currentMSecs");
    QTest::addColumn<QString>("lastClose");
    QTest::addColumn<bool>("repeatOn");
    QTest::addColumn<bool>("due");

    // Started on Monday 4/27/26 at 10:00; day references "Monday" and "27".
    const int ten = 10 * 3600'000;
    const QString earlier = "4/26/26";
    QTest::newRow("weekly before start") << rkWeekly << QByteArray("9:59:59 AM-Monday--x") << ten << ten << earlier
                                         << false << true;
    QTest::newRow("weekly at a start of exactly 10:00:00")
        << rkWeekly << QByteArray("10:00:00 AM-Monday--x") << ten << ten << earlier << false << false;
    QTest::newRow("weekly 10:00:00, started 1 ms later")
        << rkWeekly << QByteArray("10:00:00 AM-Monday--x") << ten + 1 << ten + 1 << earlier << false << true;
    QTest::newRow("weekly after start") << rkWeekly << QByteArray("10:00:01 AM-Monday--x") << ten + 999 << ten + 999
                                        << earlier << false << false;
    QTest::newRow("weekly of yesterday") << rkWeekly << QByteArray("9:00:00 AM-Sunday--x") << ten << ten << earlier
                                         << false << false;
    QTest::newRow("weekly lower case") << rkWeekly << QByteArray("9:00:00 AM-monday--x") << ten << ten << earlier
                                       << false << false;
    QTest::newRow("weekly, first start ever")
        << rkWeekly << QByteArray("9:00:00 AM-Monday--x") << ten << ten << "" << false << true;
    QTest::newRow("weekly, closed today")
        << rkWeekly << QByteArray("9:00:00 AM-Monday--x") << ten << ten << "4/27/26" << false << false;
    QTest::newRow("weekly, today written otherwise")
        << rkWeekly << QByteArray("9:00:00 AM-Monday--x") << ten << ten << "04/27/26" << false << true;
    QTest::newRow("daily begun") << rkDaily << QByteArray("9:00:00 AM-1/5/26--x") << ten << ten << earlier << false
                                 << true;
    QTest::newRow("daily begun today") << rkDaily << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << earlier
                                       << false << true;
    QTest::newRow("daily begun in the future")
        << rkDaily << QByteArray("9:00:00 AM-4/28/26--x") << ten << ten << earlier << false << false;
    QTest::newRow("daily later today") << rkDaily << QByteArray("11:00:00 AM-1/5/26--x") << ten << ten << earlier
                                       << false << false;
    QTest::newRow("monthly") << rkMonthly << QByteArray("9:00:00 AM-27--x") << ten << ten << earlier << false << true;
    QTest::newRow("monthly other day") << rkMonthly << QByteArray("9:00:00 AM-28--x") << ten << ten << earlier << false
                                       << false;
    QTest::newRow("monthly after start") << rkMonthly << QByteArray("10:30:00 AM-27--x") << ten << ten << earlier
                                         << false << false;
    QTest::newRow("once today") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << earlier << false
                                << true;
    QTest::newRow("once, repeat on") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << earlier << true
                                     << false;
    QTest::newRow("once yesterday") << rkOnce << QByteArray("9:00:00 AM-4/26/26--x") << ten << ten << earlier << false
                                    << false;
    QTest::newRow("once, closed today") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << "4/27/26"
                                        << false << false;
    QTest::newRow("once 10:00:00 at 10:00:00.999")
        << rkOnce << QByteArray("10:00:00 AM-4/27/26--x") << ten << ten + 999 << earlier << false << false;
    QTest::newRow("once 10:00:00 at 10:00:01")
        << rkOnce << QByteArray("10:00:00 AM-4/27/26--x") << ten << ten + 1000 << earlier << false << true;
}

void TestDueTests::catchUp() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(int, startMSecs);
    QFETCH(int, currentMSecs);
    QFETCH(QString, lastClose);
    QFETCH(bool, repeatOn);
    QFETCH(bool, due);
    const QDate monday(2026, 4, 27);
    const TCatchUpContext context{TTime::fromMSecs(startMSecs),
                                  lastClose,
                                  monday,
                                  DateToStr(monday, Fs),
                                  dayReferencesOf("Monday", "27"),
                                  repeatOn,
                                  TTime::fromMSecs(currentMSecs)};
    QCOMPARE(IsDueForCatchUp(kind, ParseLine(line), context, Fs), due);
}

void TestDueTests::catchUpConvertsDatesEvenWhenClosedToday() {
    const QDate monday(2026, 4, 27);
    const TCatchUpContext closedToday{
        TTime::fromHMS(10, 0, 0), "4/27/26", monday, "4/27/26", dayReferencesOf("Monday", "27"), false,
        TTime::fromHMS(10, 0, 0)};
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             IsDueForCatchUp(rkDaily, ParseLine("9:00:00 AM-2/30/26--x"), closedToday, Fs));
    QVERIFY_THROWS_EXCEPTION(EConvertError, IsDueForCatchUp(rkOnce, ParseLine("9:00:00 AM-x--x"), closedToday, Fs));
    // Weekly and monthly times are read only after the last-close test.
    QVERIFY(!IsDueForCatchUp(rkWeekly, ParseLine("nine-Monday--x"), closedToday, Fs));
    TCatchUpContext open = closedToday;
    open.lastCloseDate = "4/26/26";
    QVERIFY_THROWS_EXCEPTION(EConvertError, IsDueForCatchUp(rkWeekly, ParseLine("nine-Monday--x"), open, Fs));
}

void TestDueTests::repeatIntervalAndPeriod_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("periodMSecs");
    QTest::newRow("off") << 0 << 0 << 0 << 0;
    QTest::newRow("five minutes") << 0 << 5 << 5 << 300'000;
    QTest::newRow("1 h 60 min is 2 h") << 1 << 60 << 120 << 7'200'000;
    QTest::newRow("largest") << 24 << 60 << 1500 << 90'000'000;
    QTest::newRow("beyond the boxes") << 30 << 99 << 1500 << 90'000'000;
    QTest::newRow("negative") << -2 << 10 << 10 << 600'000;
}

void TestDueTests::repeatIntervalAndPeriod() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, interval);
    QFETCH(int, periodMSecs);
    QCOMPARE(repeatInterval(hours, minutes), interval);
    QCOMPARE(repeatPeriodMSecs(interval), periodMSecs);
    // A stored interval may hold anything; the period stays within the timer's range.
    QCOMPARE(repeatPeriodMSecs(1'000'000), 90'000'000);
    QCOMPARE(repeatPeriodMSecs(-1), 0);
}

QTEST_APPLESS_MAIN(TestDueTests)
#include "test_due_tests.moc"
