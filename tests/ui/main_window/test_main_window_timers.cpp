// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own timers, running in real time: alerts open on time, nested in an open box.
#include "main_window_fixture.h"

#include "model/date_time_text.h"
#include "settings/settings_keys.h"
#include "support/stored_text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>

namespace {

struct TShownAlert {
    QString message; // the last line of the alert text
    TTime openedAt;  // the clock when the box opened
    int depth;       // boxes open beneath it
};

} // namespace

class TestMainWindowTimers : public QObject {
    Q_OBJECT
private slots:
    void alertsOpenOnTimeOnTopOfAnOpenBox_data();
    void alertsOpenOnTimeOnTopOfAnOpenBox();
    void dayRollsOverAtTheFirstTickOfTheNewDate_data();
    void dayRollsOverAtTheFirstTickOfTheNewDate();
    void wakesFollowAClockThatIsSet_data();
    void wakesFollowAClockThatIsSet();
    void ticksGoOnInAnErrorBoxOfTheTick();
    void ticksGoOnWhileASoundPlays_data();
    void ticksGoOnWhileASoundPlays();
};

void TestMainWindowTimers::alertsOpenOnTimeOnTopOfAnOpenBox_data() {
    QTest::addColumn<int>("msOfEverySecond");
    QTest::newRow("a clock read when it is") << -1;
    // Every wake is on its place, so the timer is not aimed anew at a tick: it must still fire in a box.
    QTest::newRow("each wake just after its second") << 5;
}

void TestMainWindowTimers::alertsOpenOnTimeOnTopOfAnOpenBox() {
    QFETCH(int, msOfEverySecond);
    TMainWindowFixture f;
    // Thursday 24 December 2026, from 10:00:00.400 on in real time.
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.writeFile(f.listFile("Message.lst"),
                "10:00:02 AM-12/24/26--First\r\n10:00:03 AM-12/24/26--Second\r\n10:00:02 AM-12/25/26--Tomorrow\r\n");
    f.writeFile(
        f.listFile("DayMessage.lst"),
        "10:00:02 AM-Thursday--Weekly too\r\n10:00:04 AM-Thursday--Weekly\r\n10:00:04 AM-Friday--Not today\r\n");

    QList<TShownAlert> shown;
    int open = 0;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), open});
        if (shown.size() != 1)
            return;
        // The first box stays open while the next ones come due, a weekly one in its own second.
        ++open;
        QEventLoop loop;
        QTimer::singleShot(4000, &loop, &QEventLoop::quit);
        loop.exec();
        --open;
    };
    f.clock.run(msOfEverySecond);
    auto window = f.makeWindow();

    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 4 && open == 0, 8000);
    // Ticks of two more seconds change nothing: nothing is shown twice.
    QTest::qWait(2200);
    QCOMPARE(shown.size(), 4);

    const QStringList expected{"First", "Weekly too", "Second", "Weekly"};
    const QList<int> dueSecond{2, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + dueSecond[i]) * 1000LL;
        qInfo("%s opened %lld ms after its second", qPrintable(expected[i]), lateMs);
        // On time: within the reminder's own second.
        QVERIFY2(lateMs >= 0 && lateMs < 1000, qPrintable(QString::number(lateMs)));
    }
    QCOMPARE(shown[0].depth, 0);
    QCOMPARE(shown[1].depth, 1);
    QCOMPARE(shown[2].depth, 1);
    QCOMPARE(shown[3].depth, 1);
    // The clock labels follow the clock: the one in sight at each tick, the others when they come into sight.
    window->showWindow();
    auto* clockLabel = window->findChild<QLabel*>(QStringLiteral("stxtRemind"));
    const QString shownAt = clockLabel->text();
    QCOMPARE(shownAt.left(7), QStringLiteral("10:00:0"));
    QTRY_VERIFY_WITH_TIMEOUT(clockLabel->text() != shownAt, 2000);
    const QString before = TimeToStr(f.clock.Time(), f.formatSettings);
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    const QString weekLabel = window->findChild<QLabel*>(QStringLiteral("stxtWeek"))->text();
    QVERIFY2(weekLabel == before || weekLabel == TimeToStr(f.clock.Time(), f.formatSettings), qPrintable(weekLabel));
}

void TestMainWindowTimers::dayRollsOverAtTheFirstTickOfTheNewDate_data() {
    QTest::addColumn<bool>("pagesBuilt");
    QTest::newRow("pages built") << true;
    QTest::newRow("never shown") << false;
}

void TestMainWindowTimers::dayRollsOverAtTheFirstTickOfTheNewDate() {
    QFETCH(bool, pagesBuilt);
    TMainWindowFixture f;
    f.clock.set(QDate(2001, 3, 7), TTime::fromHMS(23, 59, 59, 500)); // Wednesday
    auto window = f.makeWindow();
    const QStringList datePickers{"DTPEvents", "DTPWeekEvents", "DTPDailyEvents", "DTPMonthEvents"};
    if (pagesBuilt) {
        window->page(rkOnce);
        window->findChild<QTimeEdit*>(QStringLiteral("DTPTime"))->setTime(QTime(8, 0, 0));
        for (const QString& picker : datePickers)
            window->findChild<QDateEdit*>(picker)->setDate(QDate(2001, 5, 1));
    }
    f.clock.set(QDate(2001, 3, 8), TTime::fromHMS(0, 0, 1, 10));

    QTRY_COMPARE_WITH_TIMEOUT(window->heldDayName(), QStringLiteral("Thursday"), 3000);
    QCOMPARE(window->heldDayOfMonth(), QStringLiteral("8"));
    if (!pagesBuilt)
        return;
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cbDay"))->currentText(), QStringLiteral("Thursday"));
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cbDays"))->currentText(), QStringLiteral("8"));
    for (const QString& picker : datePickers)
        QCOMPARE(window->findChild<QDateEdit*>(picker)->date(), QDate(2001, 3, 8));
    // The time pickers keep what they show.
    QCOMPARE(window->findChild<QTimeEdit*>(QStringLiteral("DTPTime"))->time(), QTime(8, 0, 0));
}

void TestMainWindowTimers::wakesFollowAClockThatIsSet_data() {
    QTest::addColumn<int>("stepMs");
    // Unless the timer is aimed again, every wake after the step comes some 600 ms after its second.
    QTest::newRow("set forward") << 600;
    QTest::newRow("set back across a second") << -400;
}

void TestMainWindowTimers::wakesFollowAClockThatIsSet() {
    QFETCH(int, stepMs);
    TMainWindowFixture f;
    const QDate day(2026, 12, 24);
    f.clock.set(day, TTime::fromHMS(10, 0, 0, 400));
    f.writeFile(f.listFile("Message.lst"), "10:00:04 AM-12/24/26--Fourth\r\n10:00:05 AM-12/24/26--Fifth\r\n");
    QList<TShownAlert> shown;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), 0});
    };
    f.clock.run();
    auto window = f.makeWindow();
    // A few ticks on their place, then the clock is set.
    QTest::qWait(1800);
    f.clock.set(day, TTime::fromUSecs(f.clock.Time().usecs() + stepMs * 1000LL));
    f.clock.run();

    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 2, 6000);
    QTest::qWait(1200);
    QCOMPARE(shown.size(), 2);
    const QStringList expected{"Fourth", "Fifth"};
    qint64 leastLateMs = 1000;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + 4 + i) * 1000LL;
        qInfo("%s opened %lld ms after its second", qPrintable(expected[i]), lateMs);
        QVERIFY2(lateMs >= 0 && lateMs < 1000, qPrintable(QString::number(lateMs)));
        leastLateMs = std::min(leastLateMs, lateMs);
    }
    // Not aimed again, both wakes come some 600 ms late; a busy machine may hold back one of them.
    QVERIFY2(leastLateMs < 300, qPrintable(QString::number(leastLateMs)));
}

void TestMainWindowTimers::ticksGoOnInAnErrorBoxOfTheTick() {
    TMainWindowFixture f;
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.writeFile(f.listFile("Message.lst"), "10:00:04 AM-12/24/26--First\r\n10:00:05 AM-12/24/26--Second\r\n");
    // The first box is prepared at the tick of 10:00:01, which fails; its error box stays open until 10:00:07.
    // Every wake is on its place, so by then the timer repeats and is not aimed anew at a tick.
    f.prompts.prepareFails = true;
    bool errorOpen = false;
    f.prompts.whileErrorOpen = [&](const QString&) {
        errorOpen = true;
        QEventLoop loop;
        QTimer::singleShot(6000, &loop, &QEventLoop::quit);
        loop.exec();
        errorOpen = false;
    };
    QList<TShownAlert> shown;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), errorOpen ? 1 : 0});
    };
    f.clock.run(5);
    auto window = f.makeWindow();

    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 2 && !errorOpen, 12000);
    QTest::qWait(1200);
    // Shown once: the preparing is not tried again every second.
    QCOMPARE(f.prompts.errors, QStringList{QStringLiteral("std::bad_alloc.")});
    QCOMPARE(shown.size(), 2);
    const QStringList expected{"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + 4 + i) * 1000LL;
        QVERIFY2(lateMs >= 0 && lateMs < 1000, qPrintable(QString::number(lateMs)));
        QCOMPARE(shown[i].depth, 1);
    }
}

// The sound runs the event loop until it ends (as the real player does): a reminder due meanwhile is notified
// and shown in its own second, nested; the box of the sound's own alert opens after the sound.
void TestMainWindowTimers::ticksGoOnWhileASoundPlays_data() {
    alertsOpenOnTimeOnTopOfAnOpenBox_data();
}

void TestMainWindowTimers::ticksGoOnWhileASoundPlays() {
    QFETCH(int, msOfEverySecond);
    TMainWindowFixture f;
    f.settings.write(asStoredText(SettingsKeys::Notify), QStringLiteral("1"));
    f.settings.write(asStoredText(SettingsKeys::WaveFileName(rkOnce)), QStringLiteral("/snd/three-seconds.wav"));
    f.settings.write(asStoredText(SettingsKeys::PlaySound(rkOnce)), QStringLiteral("1"));
    f.settings.write(asStoredText(SettingsKeys::PlaySound(rkWeekly)), QStringLiteral("0"));
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.writeFile(f.listFile("Message.lst"), "10:00:02 AM-12/24/26--With a sound\r\n");
    f.writeFile(f.listFile("DayMessage.lst"), "10:00:03 AM-Thursday--During the sound\r\n");

    QList<TShownAlert> shown;
    int playing = 0;
    TTime soundEnded;
    f.sound.whilePlaying = [&](const QString&) {
        ++playing;
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        --playing;
        soundEnded = f.clock.Time();
    };
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), playing});
    };
    f.clock.run(msOfEverySecond);
    auto window = f.makeWindow();

    QTRY_VERIFY_WITH_TIMEOUT(shown.size() == 2, 8000);
    QCOMPARE(shown[0].message, QStringLiteral("During the sound"));
    QCOMPARE(shown[0].depth, 1);
    const qint64 lateMs = shown[0].openedAt.roundedMSecs() - (10 * 3600 + 3) * 1000LL;
    QVERIFY2(lateMs >= 0 && lateMs < 1000, qPrintable(QString::number(lateMs)));
    QCOMPARE(shown[1].message, QStringLiteral("With a sound"));
    QCOMPARE(shown[1].depth, 0);
    QVERIFY(shown[1].openedAt.roundedMSecs() >= soundEnded.roundedMSecs());
    // Each alert's notification went out at its moment: the second one during the first one's sound.
    QCOMPARE(f.notifier.sent.size(), size_t(2));
    QCOMPARE(f.notifier.sent[0].notification.body, QStringLiteral("With a sound"));
    QCOMPARE(f.notifier.sent[1].notification.body, QStringLiteral("During the sound"));
    QCOMPARE(f.sound.played, QStringList{"/snd/three-seconds.wav"});
}

QTEST_MAIN(TestMainWindowTimers)
#include "test_main_window_timers.moc"
