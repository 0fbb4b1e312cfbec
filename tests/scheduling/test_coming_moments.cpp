// SPDX-License-Identifier: GPL-3.0-or-later
// The moments at which the lines come due next, against moments the test works out on its own: from the
// calendar, day by day, without the program's due rules.
#include "model/date_time_text.h"
#include "model/reminder_line.h"
#include "scheduling/coming_moments.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <tuple>

Q_DECLARE_METATYPE(TReminderKind)

namespace {

const TFormatSettings Fs = TFormatSettings::example();

struct TLines {
    std::array<QList<QByteArray>, ReminderKindCount> lines;
    void add(TReminderKind kind, const QByteArray& time, const QByteArray& when, const QByteArray& message) {
        lines[kind] << ComposeLine(time, when, message);
    }
    TKindMoments moments(const QDate& today) const {
        TKindMoments moments;
        for (const TReminderKind kind : AllReminderKinds)
            moments[kind] = readListMoments(kind, lines[kind], Fs, today);
        return moments;
    }
};

// "2027-01-28T12:00:00 once lunch", one a moment.
QStringList described(const std::vector<TComingMoment>& coming, const TLines& lines) {
    QStringList out;
    for (const TComingMoment& moment : coming)
        out << QStringLiteral("%1T%2 %3 %4")
                   .arg(moment.at.date.toString(Qt::ISODate), moment.at.time.toQTime().toString(u"HH:mm:ss"),
                        QLatin1String(kindInfo(moment.kind).name),
                        QString::fromUtf8(ParseLine(lines.lines[moment.kind].at(moment.position)).MessageText));
    return out;
}

// Whether a line is due on the day, as the calendar says: the test's own reading of the when-parts.
bool dueByTheCalendar(TReminderKind kind, const QByteArray& when, const QDate& day) {
    switch (kind) {
    case rkOnce:
        return QDate::fromString(QString::fromLatin1(when), Qt::ISODate) == day;
    case rkWeekly:
        return QLocale::c().dayName(day.dayOfWeek()) == QString::fromLatin1(when);
    case rkDaily:
        return QDate::fromString(QString::fromLatin1(when), Qt::ISODate) <= day;
    case rkMonthly:
        return when == "Last" ? day.day() == day.daysInMonth() : when.toInt() == day.day();
    }
    return false;
}

} // namespace

class TestComingMoments : public QObject {
    Q_OBJECT
private slots:
    void nextOfOneLine_data();
    void nextOfOneLine();
    void soonestFirstAcrossTheLists();
    void againstTheCalendar();
    void comingText();
};

// Thursday 28 January 2027 at 10:00:00.400 unless the row says otherwise.
void TestComingMoments::nextOfOneLine_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<TReminderKind>("kind");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("when");
    QTest::addColumn<QString>("next"); // empty: none
    const QDateTime thursday(QDate(2027, 1, 28), QTime(10, 0, 0, 400));
    QTest::newRow("once later today") << thursday << rkOnce << QByteArray("12:00:00") << QByteArray("2027-01-28")
                                      << "2027-01-28T12:00:00";
    QTest::newRow("once earlier today") << thursday << rkOnce << QByteArray("9:00:00") << QByteArray("2027-01-28")
                                        << QString();
    QTest::newRow("once in its second: gone")
        << thursday << rkOnce << QByteArray("10:00:00") << QByteArray("2027-01-28") << QString();
    QTest::newRow("once the next second")
        << thursday << rkOnce << QByteArray("10:00:01") << QByteArray("2027-01-28") << "2027-01-28T10:00:01";
    QTest::newRow("once years ahead") << thursday << rkOnce << QByteArray("8:00:00") << QByteArray("2031-03-10")
                                      << "2031-03-10T08:00:00";
    QTest::newRow("once yesterday") << thursday << rkOnce << QByteArray("23:00:00") << QByteArray("2027-01-27")
                                    << QString();
    QTest::newRow("weekly today, later") << thursday << rkWeekly << QByteArray("17:00:00") << QByteArray("Thursday")
                                         << "2027-01-28T17:00:00";
    QTest::newRow("weekly today, earlier: next week")
        << thursday << rkWeekly << QByteArray("9:00:00") << QByteArray("thursday") << "2027-02-04T09:00:00";
    QTest::newRow("weekly tomorrow") << thursday << rkWeekly << QByteArray("9:00:00") << QByteArray("Friday")
                                     << "2027-01-29T09:00:00";
    QTest::newRow("weekly yesterday") << thursday << rkWeekly << QByteArray("9:00:00") << QByteArray("Wednesday")
                                      << "2027-02-03T09:00:00";
    QTest::newRow("daily begun, earlier today")
        << thursday << rkDaily << QByteArray("7:00:00") << QByteArray("2027-01-01") << "2027-01-29T07:00:00";
    QTest::newRow("daily begun, later today")
        << thursday << rkDaily << QByteArray("18:00:00") << QByteArray("2027-01-01") << "2027-01-28T18:00:00";
    QTest::newRow("daily begins later") << thursday << rkDaily << QByteArray("7:00:00") << QByteArray("2027-02-01")
                                        << "2027-02-01T07:00:00";
    QTest::newRow("monthly this month") << thursday << rkMonthly << QByteArray("9:00:00") << QByteArray("30")
                                        << "2027-01-30T09:00:00";
    QTest::newRow("monthly last day") << thursday << rkMonthly << QByteArray("9:00:00") << QByteArray("Last")
                                      << "2027-01-31T09:00:00";
    const QDateTime endOfJanuary(QDate(2027, 1, 31), QTime(10, 0));
    QTest::newRow("monthly last, after its time: February's, common year")
        << endOfJanuary << rkMonthly << QByteArray("9:00:00") << QByteArray("Last") << "2027-02-28T09:00:00";
    QTest::newRow("monthly last, after its time: February's, leap year")
        << QDateTime(QDate(2028, 1, 31), QTime(10, 0)) << rkMonthly << QByteArray("9:00:00") << QByteArray("Last")
        << "2028-02-29T09:00:00";
    QTest::newRow("monthly last in April") << QDateTime(QDate(2027, 4, 2), QTime(10, 0)) << rkMonthly
                                           << QByteArray("9:00:00") << QByteArray("Last") << "2027-04-30T09:00:00";
    QTest::newRow("monthly 30th: February has none")
        << endOfJanuary << rkMonthly << QByteArray("9:00:00") << QByteArray("30") << "2027-03-30T09:00:00";
    QTest::newRow("monthly 31st, two months on") << QDateTime(QDate(2027, 3, 31), QTime(10, 0)) << rkMonthly
                                                 << QByteArray("9:00:00") << QByteArray("31") << "2027-05-31T09:00:00";
    QTest::newRow("a line that does not read")
        << thursday << rkMonthly << QByteArray("9:00:00") << QByteArray("32") << QString();
}

void TestComingMoments::nextOfOneLine() {
    QFETCH(QDateTime, now);
    QFETCH(TReminderKind, kind);
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, when);
    QFETCH(QString, next);
    TLines lines;
    lines.add(kind, time, when, "x");
    const TDateTime at{now.date(), TTime::fromQTime(now.time())};
    const QStringList expected = next.isEmpty() ? QStringList() : QStringList{next + ' ' + kindInfo(kind).name + " x"};
    QCOMPARE(described(comingMoments(lines.moments(at.date), at, 5), lines), expected);
}

void TestComingMoments::soonestFirstAcrossTheLists() {
    TLines lines;
    lines.add(rkMonthly, "9:00:00", "Last", "rent");
    lines.add(rkMonthly, "9:00:00", "31", "the 31st");
    lines.add(rkOnce, "12:00:00", "2027-01-28", "lunch");
    lines.add(rkWeekly, "9:00:00", "Friday", "standup");
    lines.add(rkDaily, "9:00:00", "2027-01-01", "pills");
    lines.add(rkOnce, "9:00:00", "2027-01-29", "dentist");
    const TDateTime now{QDate(2027, 1, 28), TTime::fromHMS(10, 0, 0)};
    // Each line's next moment (the daily line's once); at the same moment in page order, then in list order.
    QCOMPARE(described(comingMoments(lines.moments(now.date), now, 5), lines),
             (QStringList{"2027-01-28T12:00:00 once lunch", "2027-01-29T09:00:00 once dentist",
                          "2027-01-29T09:00:00 weekly standup", "2027-01-29T09:00:00 daily pills",
                          "2027-01-31T09:00:00 monthly rent"}));
    QCOMPARE(comingMoments(lines.moments(now.date), now, 1).size(), size_t(1));
    // More asked for than there are: one for each line.
    QCOMPARE(described(comingMoments(lines.moments(now.date), now, 100), lines).size(), 6);
    QVERIFY(comingMoments(lines.moments(now.date), now, 0).empty());
}

// Random lines of every kind from random moments: the first moment of each line after now, found by
// walking the calendar a day at a time, sorted as the program sorts them.
void TestComingMoments::againstTheCalendar() {
    QRandomGenerator random(29);
    const QStringList dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int round = 0; round < 40; ++round) {
        const QDate today = QDate(2027, 1, 1).addDays(random.bounded(3 * 365));
        const TDateTime now{today, TTime::fromMSecs(random.bounded(86'400'000))};
        TLines lines;
        for (int i = 0; i < 30; ++i) {
            const TReminderKind kind = AllReminderKinds[size_t(random.bounded(4))];
            const int second = int(random.bounded(86'400));
            const QByteArray time =
                QTime(second / 3600, second / 60 % 60, second % 60).toString(u"HH:mm:ss").toLatin1();
            QByteArray when;
            switch (kind) {
            case rkOnce:
            case rkDaily:
                when = today.addDays(random.bounded(-40, 40)).toString(Qt::ISODate).toLatin1();
                break;
            case rkWeekly:
                when = dayNames[random.bounded(7)].toLatin1();
                break;
            case rkMonthly:
                when = random.bounded(5) == 0 ? QByteArray("Last") : QByteArray::number(random.bounded(1, 32));
                break;
            }
            lines.add(kind, time, when, QByteArray::number(i));
        }
        using TExpected = std::tuple<QDate, QTime, int, int>;
        std::vector<TExpected> expected;
        for (const TReminderKind kind : AllReminderKinds)
            for (int position = 0; position < lines.lines[kind].size(); ++position) {
                const TReminderLine line = ParseLine(lines.lines[kind][position]);
                const QTime time = QTime::fromString(QString::fromLatin1(line.TimeText), u"HH:mm:ss");
                for (QDate day = today; day < today.addDays(400); day = day.addDays(1))
                    if ((day > today || time.msecsSinceStartOfDay() / 1000 > now.time.wholeSeconds()) &&
                        dueByTheCalendar(kind, line.WhenText, day)) {
                        expected.emplace_back(day, time, int(kind), position);
                        break;
                    }
            }
        std::sort(expected.begin(), expected.end());
        expected.resize(std::min<size_t>(expected.size(), 12));
        const std::vector<TComingMoment> coming = comingMoments(lines.moments(today), now, 12);
        QCOMPARE(coming.size(), expected.size());
        for (size_t i = 0; i < coming.size(); ++i) {
            const auto& [day, time, kind, position] = expected[i];
            QCOMPARE(coming[i].at.date, day);
            QCOMPARE(coming[i].at.time.toQTime(), time);
            QCOMPARE(int(coming[i].kind), kind);
            QCOMPARE(int(coming[i].position), position);
        }
    }
}

void TestComingMoments::comingText() {
    const TComingMoment today{{QDate(2027, 1, 28), TTime::fromHMS(17, 0, 0)}, rkWeekly, 0};
    QCOMPARE(::comingText(today, "Put the bins out", QDate(2027, 1, 28)), "17:00:00 Put the bins out");
    QCOMPARE(::comingText(today, "Put the bins out", QDate(2027, 1, 27)), "2027-01-28 17:00:00 Put the bins out");
}

QTEST_APPLESS_MAIN(TestComingMoments)
#include "test_coming_moments.moc"
