// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock: rounding to the millisecond when it is read, and a change of zone seen without
// reading the zone file at every read.
#include "model/date_time.h"
#include "model/date_time_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {

qint64 utcUSecs(const QDate& date, int h, int m, int s, int usecs) {
    return QDateTime(date, QTime(h, m, s), Qt::UTC).toMSecsSinceEpoch() * 1000 + usecs;
}

// Local minus UTC for the clock's reading now, in whole minutes.
int offsetMinutes(const TSystemClock& clock) {
    const TDateTime local = clock.Now();
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const qint64 localMs = QDateTime(local.date, local.time.toQTime(), Qt::UTC).toMSecsSinceEpoch();
    return int(qRound64(double(localMs - utc.toMSecsSinceEpoch()) / 60'000));
}

void setZone(const QByteArray& zone) {
    qputenv("TZ", zone);
}

} // namespace

class TestSystemClock : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setZone("UTC");
        tzset();
    }
    void cleanup() { init(); }
    void roundsToTheNearestMillisecond_data();
    void roundsToTheNearestMillisecond();
    void followsAChangeOfZone_data();
    void followsAChangeOfZone();
};

void TestSystemClock::roundsToTheNearestMillisecond_data() {
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<int>("msec");
    const QDate day(2026, 12, 24);
    QTest::newRow("9:29:59.9996 reads 9:30:00") << utcUSecs(day, 9, 29, 59, 999'600) << day << "9:30:00 AM" << 0;
    QTest::newRow("half a millisecond rounds up") << utcUSecs(day, 9, 29, 59, 999'500) << day << "9:30:00 AM" << 0;
    QTest::newRow("less than half rounds down") << utcUSecs(day, 9, 29, 59, 999'499) << day << "9:29:59 AM" << 999;
    QTest::newRow("into the next day") << utcUSecs(day, 23, 59, 59, 999'800) << day.addDays(1) << "12:00:00 AM" << 0;
    QTest::newRow("before 1970") << utcUSecs(QDate(1969, 12, 31), 23, 59, 59, 999'700) << QDate(1970, 1, 1)
                                 << "12:00:00 AM" << 0;
}

void TestSystemClock::roundsToTheNearestMillisecond() {
    QFETCH(qint64, utc);
    QFETCH(QDate, date);
    QFETCH(QString, timeText);
    QFETCH(int, msec);
    const TDateTime local = localDateTimeAt(utc);
    QCOMPARE(local.date, date);
    QCOMPARE(TimeToStr(local.time, TFormatSettings::example()), timeText);
    QCOMPARE(local.time.usecs() % 1'000'000, msec * 1000LL);
}

void TestSystemClock::followsAChangeOfZone_data() {
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("offset");
    QTest::newRow("file written") << false << QByteArray("Asia/Tokyo") << 9 * 60;
    QTest::newRow("file replaced") << true << QByteArray("America/Sao_Paulo") << -3 * 60;
}

void TestSystemClock::followsAChangeOfZone() {
    QFETCH(bool, replaced);
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    QTemporaryDir folder;
    const QString zoneFile = QDir(folder.path()).filePath(QStringLiteral("localtime"));
    QFile file(zoneFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const TSystemClock clock(zoneFile);
    QCOMPARE(offsetMinutes(clock), 0);
    // The zone is not looked up again at each read: a new zone alone changes nothing yet.
    setZone(zone);
    QTest::qWait(50);
    QCOMPARE(offsetMinutes(clock), 0);

    if (replaced) {
        const QString fresh = zoneFile + QStringLiteral(".new");
        QFile next(fresh);
        QVERIFY(next.open(QIODevice::WriteOnly));
        next.close();
        QVERIFY(std::rename(qPrintable(fresh), qPrintable(zoneFile)) == 0);
    } else {
        QVERIFY(file.open(QIODevice::Append));
        file.write("changed");
        file.close();
    }
    QTRY_COMPARE_WITH_TIMEOUT(offsetMinutes(clock), offset, 2000);

    // The watch stays after a change: the next change is seen too.
    setZone("UTC");
    QVERIFY(file.open(QIODevice::Append));
    file.write("again");
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(offsetMinutes(clock), 0, 2000);
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "test_system_clock.moc"
