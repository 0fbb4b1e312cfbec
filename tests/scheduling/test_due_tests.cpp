// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time_text.h"
#include "model/line_moment.h"
#include "scheduling/due_tests.h"
#include "scheduling/repeat_interval.h"

#include <QTest>

Q_DECLARE_METATYPE(TReminderKind)
Q_DECLARE_METATYPE(TFormatSettings)

namespace {

const TFormatSettings Fs = TFormatSettings::example();
// A Thursday in a month of 30 days.
const QDate Today(2026, 4, 30);

TLineMoment momentOf(TReminderKind kind, const QByteArray& line, const QDate& today = Today,
                     const TFormatSettings& fs = Fs) {
    return readLineMoment(kind, splitLine(line), fs, today);
}

// Forms with a date order and separators of their own: "dd.mm.yy", a 24-hour "hh:mm:ss".
TFormatSettings dottedForms() {
    TFormatSettings fs = TFormatSettings::posix();
    fs.shortDateFormat = "dd/mm/yy";
    fs.dateSeparator = u'.';
    return fs;
}

// Day first with "/", as in Britain.
TFormatSettings dayFirstForms() {
    TFormatSettings fs = TFormatSettings::example();
    fs.shortDateFormat = "dd/mm/yyyy";
    return fs;
}

} // namespace

class TestDueTests : public QObject {
    Q_OBJECT
private slots:
    void exactCheck_data();
    void exactCheck();
    void lineReadsInEveryKnownForm_data();
    void lineReadsInEveryKnownForm();
    void lineThatNoFormReadsIsUnread_data();
    void lineThatNoFormReadsIsUnread();
    void lastDayOfMonth_data();
    void lastDayOfMonth();
    void repeat_data();
    void repeat();
    void catchUp_data();
    void catchUp();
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
    QTest::newRow("once tomorrow") << rkOnce << QByteArray("5:00:00 PM-5/1/26--x") << five << "Thursday" << false;
    QTest::newRow("once, next second") << rkOnce << QByteArray("5:00:00 PM-4/30/26--x") << QByteArray("5:00:01 PM")
                                       << "Thursday" << false;
    QTest::newRow("once, same time written otherwise")
        << rkOnce << QByteArray("05:00:00 PM-4/30/26--x") << five << "Thursday" << true;
    QTest::newRow("once, ISO forms") << rkOnce << QByteArray("17:00-2026-04-30--x") << five << "Thursday" << true;
    QTest::newRow("weekly") << rkWeekly << QByteArray("5:00:00 PM-Thursday--x") << five << "Thursday" << true;
    QTest::newRow("weekly lower case") << rkWeekly << QByteArray("5:00:00 PM-thursday--x") << five << "Thursday"
                                       << true;
    QTest::newRow("weekly other day") << rkWeekly << QByteArray("5:00:00 PM-Friday--x") << five << "Thursday" << false;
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
    QTest::newRow("monthly leading zero") << rkMonthly << QByteArray("5:00:00 PM-030--x") << five << "Thursday" << true;
    QTest::newRow("monthly other day") << rkMonthly << QByteArray("5:00:00 PM-29--x") << five << "Thursday" << false;
}

void TestDueTests::exactCheck() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, now);
    QFETCH(QString, dayStr);
    QFETCH(bool, due);
    const int second = tryStrToTime(QString::fromLatin1(now), Fs)->wholeSeconds();
    QCOMPARE(IsDueAtTick(kind, momentOf(kind, line), second, TDueDay::held(Today, dayStr, "30")), due);
}

void TestDueTests::lineReadsInEveryKnownForm_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<TFormatSettings>("fs");
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QDate>("date"); // the when-part of a one-time or daily line
    QTest::addColumn<int>("day");    // of a weekly or monthly one

    const TFormatSettings us = Fs;
    TFormatSettings dottedAfterBritish = dottedForms();
    dottedAfterBritish.otherLineForms = {dayFirstForms()};
    const int nineThirty = (9 * 60 + 30) * 60'000;
    const int five = 17 * 3600'000;
    QTest::newRow("the lists' forms") << rkOnce << QByteArray("9:30:00 AM-3/7/01--x") << us << nineThirty
                                      << QDate(2001, 3, 7) << 0;
    QTest::newRow("ISO 8601, minutes") << rkOnce << QByteArray("17:00-2027-03-10--x") << us << five
                                       << QDate(2027, 3, 10) << 0;
    QTest::newRow("ISO 8601, seconds, other lists' forms")
        << rkDaily << QByteArray("17:00:00-2027-03-10--x") << dottedForms() << five << QDate(2027, 3, 10) << 0;
    QTest::newRow("C forms where the lists' do not read")
        << rkOnce << QByteArray("17:00:00-12/24/26--x") << dottedForms() << five << QDate(2026, 12, 24) << 0;
    QTest::newRow("ambiguous date: the lists' order")
        << rkOnce << QByteArray("9:30:00 AM-3/4/27--x") << dayFirstForms() << nineThirty << QDate(2027, 4, 3) << 0;
    QTest::newRow("the earlier language before the C forms")
        << rkOnce << QByteArray("9:30:00 AM-3/4/27--x") << dottedAfterBritish << nineThirty << QDate(2027, 4, 3) << 0;
    QTest::newRow("the lists' forms, dotted")
        << rkDaily << QByteArray("09:30:00-03.04.27--x") << dottedAfterBritish << nineThirty << QDate(2027, 4, 3) << 0;
    QTest::newRow("blanks around") << rkOnce << QByteArray(" 9:30 AM- 3/7/01 --x") << us << nineThirty
                                   << QDate(2001, 3, 7) << 0;
    // The decimal separator begins the milliseconds.
    QTest::newRow("9.30") << rkOnce << QByteArray("9.30-3/7/01--x") << us << 9 * 3600'000 + 30 << QDate(2001, 3, 7)
                          << 0;
    QTest::newRow("weekly") << rkWeekly << QByteArray("5:00:00 PM-Friday--x") << us << five << QDate() << 6;
    QTest::newRow("weekly, any case and blanks")
        << rkWeekly << QByteArray("17:00- sUNDAY --x") << dottedForms() << five << QDate() << 1;
    QTest::newRow("monthly") << rkMonthly << QByteArray("5:00:00 PM-15--x") << us << five << QDate() << 15;
    QTest::newRow("monthly, leading zero") << rkMonthly << QByteArray("5:00:00 PM-05--x") << us << five << QDate() << 5;
    QTest::newRow("monthly, last day") << rkMonthly << QByteArray("5:00:00 PM-Last--x") << us << five << QDate()
                                       << TLineMoment::LastDayOfMonth;
    QTest::newRow("monthly, last day in any case and blanks")
        << rkMonthly << QByteArray("5:00:00 PM- lAST --x") << us << five << QDate() << TLineMoment::LastDayOfMonth;
}

void TestDueTests::lineReadsInEveryKnownForm() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(TFormatSettings, fs);
    QFETCH(int, msecs);
    QFETCH(QDate, date);
    QFETCH(int, day);
    const TLineMoment moment = momentOf(kind, line, Today, fs);
    QVERIFY(moment.read());
    QCOMPARE(moment.msecs, msecs);
    QCOMPARE(moment.when, date.isValid() ? qint32(date.toJulianDay()) : day);
}

void TestDueTests::lineThatNoFormReadsIsUnread_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("once, no date") << rkOnce << QByteArray("5:00:00 PM-13/45/26--x")
                                   << "'13/45/26' is not a valid date";
    QTest::newRow("daily, no day in the month")
        << rkDaily << QByteArray("5:00:00 PM-2/30/26--x") << "'2/30/26' is not a valid date";
    QTest::newRow("no time") << rkDaily << QByteArray("nine-2/3/26--x") << "'nine' is not a valid time";
    QTest::newRow("blank line") << rkWeekly << QByteArray() << "'' is not a valid time";
    QTest::newRow("weekly, short name") << rkWeekly << QByteArray("5:00:00 PM-Fri--x")
                                        << "'Fri' is not a day of the week";
    QTest::newRow("weekly, empty day") << rkWeekly << QByteArray("5:00:00 PM---x") << "'' is not a day of the week";
    QTest::newRow("monthly 32") << rkMonthly << QByteArray("5:00:00 PM-32--x") << "'32' is not a day of the month";
    QTest::newRow("monthly 0") << rkMonthly << QByteArray("5:00:00 PM-0--x") << "'0' is not a day of the month";
    QTest::newRow("monthly, a letter for the last day")
        << rkMonthly << QByteArray("5:00:00 PM-L--x") << "'L' is not a day of the month";
    QTest::newRow("monthly, more after Last")
        << rkMonthly << QByteArray("5:00:00 PM-Last day--x") << "'Last day' is not a day of the month";
    QTest::newRow("weekly, Last") << rkWeekly << QByteArray("5:00:00 PM-Last--x") << "'Last' is not a day of the week";
}

void TestDueTests::lineThatNoFormReadsIsUnread() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const TLineMoment moment = momentOf(kind, line);
    QVERIFY(!moment.read());
    QCOMPARE(unreadReason(kind, splitLine(line), moment), reason);
    // Never due, whatever the check.
    for (int second : {0, 17 * 3600, 86'399})
        QVERIFY(!IsDueAtTick(kind, moment, second, TDueDay::of(Today)));
    QVERIFY(!isDueForRepeat(moment, TDueDay::of(Today), TTime::fromHMS(23, 59, 59)));
    QVERIFY(!IsDueForCatchUp(
        kind, moment, {TTime::fromHMS(23, 59, 59), false, TDueDay::of(Today), false, TTime::fromHMS(23, 59, 59)}));
}

// "Last" on every length of month, at the exact check and at the catch-up of a start after its time.
void TestDueTests::lastDayOfMonth_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("due");
    QTest::newRow("28 February, common year") << QDate(2027, 2, 28) << true;
    QTest::newRow("27 February, common year") << QDate(2027, 2, 27) << false;
    QTest::newRow("28 February, leap year") << QDate(2028, 2, 28) << false;
    QTest::newRow("29 February, leap year") << QDate(2028, 2, 29) << true;
    QTest::newRow("30 April") << QDate(2027, 4, 30) << true;
    QTest::newRow("29 April") << QDate(2027, 4, 29) << false;
    QTest::newRow("30 March") << QDate(2027, 3, 30) << false;
    QTest::newRow("31 March") << QDate(2027, 3, 31) << true;
    QTest::newRow("31 December") << QDate(2027, 12, 31) << true;
    QTest::newRow("1 January") << QDate(2028, 1, 1) << false;
}

void TestDueTests::lastDayOfMonth() {
    QFETCH(QDate, date);
    QFETCH(bool, due);
    const TLineMoment moment = momentOf(rkMonthly, "5:00:00 PM-Last--x", date);
    const int five = 17 * 3600;
    QCOMPARE(IsDueAtTick(rkMonthly, moment, five, TDueDay::of(date)), due);
    QVERIFY(!IsDueAtTick(rkMonthly, moment, five + 1, TDueDay::of(date)));
    // Against the held day of the month as the rollover writes it.
    QCOMPARE(IsDueAtTick(rkMonthly, moment, five, TDueDay::held(date, dayName(date), dayOfMonthText(date))), due);
    const TTime afterIt = TTime::fromHMS(17, 0, 0, 1);
    QCOMPARE(IsDueForCatchUp(rkMonthly, moment, {afterIt, false, TDueDay::of(date), false, afterIt}), due);
    const TTime beforeIt = TTime::fromHMS(16, 59, 59);
    QVERIFY(!IsDueForCatchUp(rkMonthly, moment, {beforeIt, false, TDueDay::of(date), false, beforeIt}));
    QVERIFY(!IsDueForCatchUp(rkMonthly, moment, {afterIt, true, TDueDay::of(date), false, afterIt}));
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
    QCOMPARE(isDueForRepeat(momentOf(rkOnce, line), TDueDay::of(Today), TTime::fromMSecs(nowMSecs)), due);
}

void TestDueTests::catchUp_data() {
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("startMSecs");
    QTest::addColumn<int>("currentMSecs");
    QTest::addColumn<bool>("closedToday");
    QTest::addColumn<bool>("repeatOn");
    QTest::addColumn<bool>("due");

    // Started on Monday 4/27/26 at 10:00; day references "Monday" and "27".
    const int ten = 10 * 3600'000;
    const bool open = false; // not closed today
    QTest::newRow("weekly before start") << rkWeekly << QByteArray("9:59:59 AM-Monday--x") << ten << ten << open
                                         << false << true;
    QTest::newRow("weekly at a start of exactly 10:00:00")
        << rkWeekly << QByteArray("10:00:00 AM-Monday--x") << ten << ten << open << false << false;
    QTest::newRow("weekly 10:00:00, started 1 ms later")
        << rkWeekly << QByteArray("10:00:00 AM-Monday--x") << ten + 1 << ten + 1 << open << false << true;
    QTest::newRow("weekly after start") << rkWeekly << QByteArray("10:00:01 AM-Monday--x") << ten + 999 << ten + 999
                                        << open << false << false;
    QTest::newRow("weekly of yesterday") << rkWeekly << QByteArray("9:00:00 AM-Sunday--x") << ten << ten << open
                                         << false << false;
    QTest::newRow("weekly lower case") << rkWeekly << QByteArray("9:00:00 AM-monday--x") << ten << ten << open << false
                                       << true;
    QTest::newRow("weekly, first start ever")
        << rkWeekly << QByteArray("9:00:00 AM-Monday--x") << ten << ten << false << false << true;
    QTest::newRow("weekly, closed today")
        << rkWeekly << QByteArray("9:00:00 AM-Monday--x") << ten << ten << true << false << false;
    QTest::newRow("daily begun") << rkDaily << QByteArray("9:00:00 AM-1/5/26--x") << ten << ten << open << false
                                 << true;
    QTest::newRow("daily begun today") << rkDaily << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << open << false
                                       << true;
    QTest::newRow("daily begun in the future")
        << rkDaily << QByteArray("9:00:00 AM-4/28/26--x") << ten << ten << open << false << false;
    QTest::newRow("daily later today") << rkDaily << QByteArray("11:00:00 AM-1/5/26--x") << ten << ten << open << false
                                       << false;
    QTest::newRow("monthly") << rkMonthly << QByteArray("9:00:00 AM-27--x") << ten << ten << open << false << true;
    QTest::newRow("monthly other day") << rkMonthly << QByteArray("9:00:00 AM-28--x") << ten << ten << open << false
                                       << false;
    QTest::newRow("monthly of an earlier day")
        << rkMonthly << QByteArray("9:00:00 AM-26--x") << ten << ten << open << false << false;
    QTest::newRow("monthly after start") << rkMonthly << QByteArray("10:30:00 AM-27--x") << ten << ten << open << false
                                         << false;
    QTest::newRow("once today") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << open << false << true;
    QTest::newRow("once, repeat on") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << open << true
                                     << false;
    QTest::newRow("once yesterday") << rkOnce << QByteArray("9:00:00 AM-4/26/26--x") << ten << ten << open << false
                                    << false;
    QTest::newRow("once tomorrow") << rkOnce << QByteArray("9:00:00 AM-4/28/26--x") << ten << ten << open << false
                                   << false;
    QTest::newRow("once, closed today") << rkOnce << QByteArray("9:00:00 AM-4/27/26--x") << ten << ten << true << false
                                        << false;
    QTest::newRow("once 10:00:00 at 10:00:00.999")
        << rkOnce << QByteArray("10:00:00 AM-4/27/26--x") << ten << ten + 999 << open << false << false;
    QTest::newRow("once 10:00:00 at 10:00:01")
        << rkOnce << QByteArray("10:00:00 AM-4/27/26--x") << ten << ten + 1000 << open << false << true;
}

void TestDueTests::catchUp() {
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(int, startMSecs);
    QFETCH(int, currentMSecs);
    QFETCH(bool, closedToday);
    QFETCH(bool, repeatOn);
    QFETCH(bool, due);
    const QDate monday(2026, 4, 27);
    const TCatchUpContext context{TTime::fromMSecs(startMSecs), closedToday, TDueDay::held(monday, "Monday", "27"),
                                  repeatOn, TTime::fromMSecs(currentMSecs)};
    QCOMPARE(IsDueForCatchUp(kind, momentOf(kind, line, monday), context), due);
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
