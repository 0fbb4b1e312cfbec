// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alert_text.h"

#include <QDateTime>
#include <QTest>

namespace {

QString spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

} // namespace

class TestAlertText : public QObject {
    Q_OBJECT
private slots:
    void everyKindAndOccasion_data();
    void everyKindAndOccasion();
    void timePieceOnTheTwelveHourClock_data();
    void timePieceOnTheTwelveHourClock();
    void lateBoxSaysWhenItWasDue_data();
    void lateBoxSaysWhenItWasDue();
};

void TestAlertText::everyKindAndOccasion_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("occasion");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("timePhrase");
    QTest::addColumn<QString>("breakBeforeMessage");

    const QString once = spaces(20) + "REMINDER" + spaces(18) + "\r\rToday is... ";
    const QString onceTest = spaces(20) + "REMINDER" + spaces(18) + "\r\rToday is. ";
    const QString weekly = spaces(18) + "WEEKLY REMINDER" + spaces(18) + "\r\rToday is... ";
    const QString daily = spaces(18) + "DAILY REMINDER" + spaces(18) + "\r\rToday is... ";
    const QString monthly = spaces(18) + "MONTHLY  REMINDER" + spaces(14) + "\r\rToday is... ";
    const QString dots = " The Time is... ";

    QTest::newRow("once exact") << int(rkOnce) << int(aoExactCheck) << once << dots << "\r";
    QTest::newRow("once repeat") << int(rkOnce) << int(aoIntervalRepeat) << once << dots << "\r\r";
    QTest::newRow("once catch-up") << int(rkOnce) << int(aoCatchUp) << once << dots << "\r\r";
    QTest::newRow("once test") << int(rkOnce) << int(aoTest) << onceTest << " The Time is. "
                               << "\r\r";
    for (const auto& [kind, name, banner] :
         {std::tuple{rkWeekly, "weekly", weekly}, std::tuple{rkDaily, "daily", daily},
          std::tuple{rkMonthly, "monthly", monthly}}) {
        for (const auto& [occasion, occasionName] :
             {std::pair{aoExactCheck, "exact"}, std::pair{aoCatchUp, "catch-up"}, std::pair{aoTest, "test"}})
            QTest::addRow("%s %s", name, occasionName) << int(kind) << int(occasion) << banner << dots << "\r\r";
    }
}

void TestAlertText::everyKindAndOccasion() {
    QFETCH(int, kind);
    QFETCH(int, occasion);
    QFETCH(QString, banner);
    QFETCH(QString, timePhrase);
    QFETCH(QString, breakBeforeMessage);

    const TDateTime moment{QDate(2001, 3, 7), TTime::fromHMS(21, 5, 42)};
    const QString text = ComposeAlertText(TReminderKind(kind), TAlertOccasion(occasion), "Call Ann -- not Bob", moment,
                                          TFormatSettings::example());
    QCOMPARE(text, banner + "Wednesday, March 7, 2001,\r" + timePhrase + "9:05 PM" + breakBeforeMessage +
                       "Call Ann -- not Bob");
    // The banners' lengths as the user counts them, CRs included.
    const int bannerLength = text.indexOf("Wednesday");
    const std::array<int, ReminderKindCount> lengths{kind == rkOnce && occasion == aoTest ? 58 : 60, 65, 64, 63};
    QCOMPARE(bannerLength, lengths[size_t(kind)]);
}

void TestAlertText::timePieceOnTheTwelveHourClock_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("piece");
    QTest::newRow("midnight") << 0 << 0 << "12:00 AM";
    QTest::newRow("first hour after midnight") << 0 << 59 << "12:59 AM";
    QTest::newRow("last minute before noon") << 11 << 59 << "11:59 AM";
    QTest::newRow("noon") << 12 << 0 << "12:00 PM";
    QTest::newRow("first hour after noon") << 12 << 30 << "12:30 PM";
    QTest::newRow("evening") << 23 << 7 << "11:07 PM";
}

void TestAlertText::timePieceOnTheTwelveHourClock() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, piece);
    // A 24-hour regional form does not change the alert's own mask.
    TFormatSettings fs = TFormatSettings::example();
    fs.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, false, false);
    const QString text =
        ComposeAlertText(rkWeekly, aoExactCheck, "x", {QDate(2026, 1, 1), TTime::fromHMS(hour, minute, 59)}, fs);
    QVERIFY2(text.endsWith(" The Time is... " + piece + "\r\rx"), qPrintable(text));
}

void TestAlertText::lateBoxSaysWhenItWasDue_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("shown");
    // What follows "The Time is... "; empty when the text must equal the one composed without a due moment.
    QTest::addColumn<QString>("tail");
    const QDate day(2001, 3, 7);
    const QDate dayBefore(2001, 3, 6);
    const auto at = [](const QDate& date, int h, int m, int s, int ms = 0) {
        return QDateTime(date, QTime(h, m, s, ms));
    };

    QTest::newRow("on time") << int(rkOnce) << at(day, 9, 0, 0) << at(day, 9, 0, 0, 400) << "";
    QTest::newRow("a minute late is on time") << int(rkWeekly) << at(day, 9, 0, 0) << at(day, 9, 1, 0) << "";
    QTest::newRow("clock gone back") << int(rkDaily) << at(day, 9, 0, 0) << at(day, 8, 0, 0) << "";
    QTest::newRow("yesterday, within the minute")
        << int(rkMonthly) << at(dayBefore, 23, 59, 50) << at(day, 0, 0, 20) << "";
    QTest::newRow("once, 61 s late") << int(rkOnce) << at(day, 9, 0, 0) << at(day, 9, 1, 1)
                                     << "9:01 AM\r It was due at 9:00:00 AM.\rGo";
    QTest::newRow("weekly, an hour late")
        << int(rkWeekly) << at(day, 21, 5, 42) << at(day, 22, 5, 42) << "10:05 PM\r It was due at 9:05:42 PM.\r\rGo";
    QTest::newRow("across midnight") << int(rkDaily) << at(dayBefore, 23, 59, 30) << at(day, 0, 0, 40)
                                     << "12:00 AM\r It was due at 11:59:30 PM on 3/6/01.\r\rGo";
    QTest::newRow("days ago") << int(rkMonthly) << at(QDate(2001, 2, 28), 9, 0, 0) << at(day, 9, 0, 0)
                              << "9:00 AM\r It was due at 9:00:00 AM on 2/28/01.\r\rGo";
}

void TestAlertText::lateBoxSaysWhenItWasDue() {
    QFETCH(int, kind);
    QFETCH(QDateTime, due);
    QFETCH(QDateTime, shown);
    QFETCH(QString, tail);
    const TFormatSettings fs = TFormatSettings::example();
    const TDateTime moment{shown.date(), TTime::fromQTime(shown.time())};
    const QString text = ComposeAlertText(TReminderKind(kind), aoExactCheck, "Go", moment, fs,
                                          TDateTime{due.date(), TTime::fromQTime(due.time())});
    const QString written = ComposeAlertText(TReminderKind(kind), aoExactCheck, "Go", moment, fs);
    if (tail.isEmpty()) {
        QCOMPARE(text.toUtf8(), written.toUtf8());
        return;
    }
    const QString head = written.left(written.indexOf("The Time is... ") + 15);
    QCOMPARE(text, head + tail);
}

QTEST_APPLESS_MAIN(TestAlertText)
#include "test_alert_text.moc"
