// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock: rounding to the millisecond when it is read, and a change of zone seen without
// reading the zone file at every read.
#include "model/clock_timer.h"
#include "model/date_time.h"
#include "model/date_time_text.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    void readsAsALookupAtEverySecond_data();
    void readsAsALookupAtEverySecond();
    void timerWakesOnRealTime_data();
    void timerWakesOnRealTime();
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

void TestSystemClock::readsAsALookupAtEverySecond_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("usecsIntoSecond");
    QTest::newRow("minutes and an hour") << QByteArray("UTC") << utcUSecs(QDate(2026, 12, 24), 9, 58, 30, 0) << 250'000;
    QTest::newRow("a new year half an hour off UTC")
        << QByteArray("Asia/Kolkata") << utcUSecs(QDate(2026, 12, 31), 18, 28, 50, 0) << 999'600;
    QTest::newRow("summer time begins") << QByteArray("Europe/Berlin") << utcUSecs(QDate(2026, 3, 29), 0, 58, 50, 0)
                                        << 100;
    QTest::newRow("summer time ends") << QByteArray("America/New_York") << utcUSecs(QDate(2026, 11, 1), 5, 58, 50, 0)
                                      << 500'000;
    // -0:44:30 until local midnight, then UTC: a change within a minute of UTC.
    QTest::newRow("an offset with seconds ends")
        << QByteArray("Africa/Monrovia") << utcUSecs(QDate(1972, 1, 7), 0, 42, 50, 0) << 700'000;
    QTest::newRow("before 1970") << QByteArray("Europe/Berlin") << utcUSecs(QDate(1969, 12, 31), 22, 58, 50, 0)
                                 << 999'499;
}

// Reading after reading, each second across the changes, then with the clock set back and set forward.
void TestSystemClock::readsAsALookupAtEverySecond() {
    QFETCH(QByteArray, zone);
    QFETCH(qint64, from);
    QFETCH(int, usecsIntoSecond);
    setZone(zone);
    tzset();
    QTemporaryDir folder;
    const TSystemClock clock(QDir(folder.path()).filePath(QStringLiteral("localtime")));
    QList<int> seconds;
    for (int second = 0; second <= 150; ++second)
        seconds << second;
    seconds << 40 << 41 << 100 << 3700 << 3701 << 3600 * 24 << 3600 * 24 + 1;
    for (const int second : seconds) {
        const qint64 at = from + second * 1'000'000LL + usecsIntoSecond;
        const TDateTime read = clock.localAt(at);
        const TDateTime lookedUp = localDateTimeAt(at);
        QVERIFY2(lookedUp.date.isValid(), qPrintable(QString::number(second)));
        QVERIFY2(read == lookedUp, qPrintable(QStringLiteral("%1 s on: %2 %3 instead of %4 %5")
                                                  .arg(second)
                                                  .arg(read.date.toString(Qt::ISODate))
                                                  .arg(read.time.toQTime().toString(Qt::ISODateWithMs))
                                                  .arg(lookedUp.date.toString(Qt::ISODate))
                                                  .arg(lookedUp.time.toQTime().toString(Qt::ISODateWithMs))));
    }
}

void TestSystemClock::timerWakesOnRealTime_data() {
    QTest::addColumn<bool>("startedAnew");
    QTest::newRow("left running") << false;
    QTest::newRow("started anew in its handler") << true;
}

// As a Qt timer: it repeats, and does not wake again while its handler waits in a loop unless it is started
// anew in there.
void TestSystemClock::timerWakesOnRealTime() {
    QFETCH(bool, startedAnew);
    const TSystemClock clock;
    const std::unique_ptr<TClockTimer> timer = clock.makeTimer();
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->remainingTime(), -1);
    int wakes = 0;
    int wakesInside = 0;
    connect(timer.get(), &TClockTimer::timeout, this, [&] {
        if (++wakes != 1)
            return;
        if (startedAnew)
            timer->start(timer->interval());
        // Six periods, or until it wakes in here.
        QEventLoop loop;
        QTimer::singleShot(6 * 20, &loop, &QEventLoop::quit);
        connect(timer.get(), &TClockTimer::timeout, &loop, &QEventLoop::quit);
        loop.exec();
        wakesInside = wakes - 1;
    });
    QElapsedTimer elapsed;
    elapsed.start();
    timer->start(20);
    QCOMPARE(timer->interval(), 20);
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(wakes >= 3, 5000);
    QVERIFY(elapsed.elapsed() >= 2 * 20);
    QCOMPARE(wakesInside, startedAnew ? 1 : 0);
    timer->stop();
    QVERIFY(!timer->isActive());
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "test_system_clock.moc"
