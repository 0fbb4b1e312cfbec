// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's timers on the test clock's virtual time, under the window: alerts open on time, nested in an
// open box.
#include "main_window_fixture.h"
#include "test_support.h"

#include "model/date_time_text.h"
#include "settings/settings_keys.h"
#include "support/stored_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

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
    void snoozeShowsOnTheOneTimePageAndComesAgain();
    void snoozeFromTheNotification();
};

void TestMainWindowTimers::alertsOpenOnTimeOnTopOfAnOpenBox_data() {
    QTest::addColumn<int>("wakeLatencyMs");
    // Every wake is on its place, so the timer is not aimed anew at a tick: it must still fire in a box.
    QTest::newRow("each wake on its place") << 0;
    // Every wake is a little late, so the timer is aimed anew at every tick.
    QTest::newRow("each wake a little late") << 3;
    QTest::newRow("each wake well off its place") << 40;
}

void TestMainWindowTimers::alertsOpenOnTimeOnTopOfAnOpenBox() {
    QFETCH(int, wakeLatencyMs);
    TMainWindowFixture f;
    // Thursday 24 December 2026, from 10:00:00.400 on.
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.clock.setWakeLatency(wakeLatencyMs);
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
        // The first box stays open for 4 s while the next ones come due, a weekly one in its own second.
        ++open;
        f.clock.advance(4000);
        --open;
    };
    auto window = f.makeWindow();
    // Then ticks of two more seconds change nothing: nothing is shown twice.
    f.clock.advance(8000);
    QCOMPARE(open, 0);
    QCOMPARE(shown.size(), 4);

    const QStringList expected{"First", "Weekly too", "Second", "Weekly"};
    const QList<int> dueSecond{2, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + dueSecond[i]) * 1000LL;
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
    QCOMPARE(clockLabel->text(), TimeToStr(f.clock.Time(), f.formatSettings));
    f.clock.advance(1000);
    QCOMPARE(clockLabel->text(), TimeToStr(f.clock.Time(), f.formatSettings));
    f.clock.advance(300);
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("stxtWeek"))->text(),
             TimeToStr(f.clock.Time(), f.formatSettings));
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
    // The clock is set past midnight between two ticks.
    f.clock.set(QDate(2001, 3, 8), TTime::fromHMS(0, 0, 1, 10));
    QCOMPARE(window.engine->heldDayName(), QStringLiteral("Wednesday"));
    f.clock.advance(1000);

    QCOMPARE(window.engine->heldDayName(), QStringLiteral("Thursday"));
    QCOMPARE(window.engine->heldDayOfMonth(), QStringLiteral("8"));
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
    auto window = f.makeWindow();
    // A few ticks on their place, then the clock is set.
    f.clock.advance(1800);
    f.clock.set(day, TTime::fromMSecs(f.clock.Time().roundedMSecs() + stepMs));

    f.clock.advance(6000);
    QCOMPARE(shown.size(), 2);
    const QStringList expected{"Fourth", "Fifth"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + 4 + i) * 1000LL;
        // Aimed again: on its place just after its second, not some hundreds of milliseconds late.
        QVERIFY2(lateMs >= 0 && lateMs < 50, qPrintable(QString::number(lateMs)));
    }
}

void TestMainWindowTimers::ticksGoOnInAnErrorBoxOfTheTick() {
    TMainWindowFixture f;
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.writeFile(f.listFile("Message.lst"), "10:00:05 AM-12/24/26--First\r\n10:00:06 AM-12/24/26--Second\r\n");
    // The first box is prepared at the tick of 10:00:02, which fails; its error box stays open until 10:00:08.
    // Every wake is on its place, so by then the timer repeats and is not aimed anew at a tick.
    f.prompts.prepareFails = true;
    bool errorOpen = false;
    f.prompts.whileErrorOpen = [&](const QString&) {
        errorOpen = true;
        f.clock.advance(6000);
        errorOpen = false;
    };
    QList<TShownAlert> shown;
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), errorOpen ? 1 : 0});
    };
    auto window = f.makeWindow();
    f.clock.advance(10000);
    QVERIFY(!errorOpen);
    // Shown once: the preparing is not tried again every second.
    QCOMPARE(f.prompts.errors, QStringList{QStringLiteral("std::bad_alloc.")});
    QCOMPARE(shown.size(), 2);
    const QStringList expected{"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(shown[i].message, expected[i]);
        const qint64 lateMs = shown[i].openedAt.roundedMSecs() - (10 * 3600 + 5 + i) * 1000LL;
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
    QFETCH(int, wakeLatencyMs);
    TMainWindowFixture f;
    f.clock.setWakeLatency(wakeLatencyMs);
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
        f.clock.advance(3000);
        --playing;
        soundEnded = f.clock.Time();
    };
    f.prompts.whileAlertOpen = [&](const QString& text) {
        shown.append({text.section(QLatin1Char('\r'), -1), f.clock.Time(), playing});
    };
    auto window = f.makeWindow();
    f.clock.advance(8000);

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].message, QStringLiteral("During the sound"));
    QCOMPARE(shown[0].depth, 1);
    const qint64 lateMs = shown[0].openedAt.roundedMSecs() - (10 * 3600 + 3) * 1000LL;
    QVERIFY2(lateMs >= 0 && lateMs < 1000, qPrintable(QString::number(lateMs)));
    QCOMPARE(shown[1].message, QStringLiteral("With a sound"));
    QCOMPARE(shown[1].depth, 0);
    QVERIFY(shown[1].openedAt.roundedMSecs() >= soundEnded.roundedMSecs());
    // Each alert's notification went out at its moment: the second one during the first one's sound.
    QCOMPARE(f.notifier.sent.size(), size_t(2));
    QCOMPARE(f.notifier.sent[0].body, QStringLiteral("With a sound"));
    QCOMPARE(f.notifier.sent[1].body, QStringLiteral("During the sound"));
    QCOMPARE(f.sound.played, QStringList{"/snd/three-seconds.wav"});
}

// Snooze on a weekly reminder's box, with the minutes last used: a one-time line on the one-time page and in
// its file, whose box comes at its second and offers the minutes chosen; a Test box offers no Snooze.
void TestMainWindowTimers::snoozeShowsOnTheOneTimePageAndComesAgain() {
    TMainWindowFixture f;
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.settings.write(SettingsKeys::SnoozeMinutes, 25);
    f.writeFile(f.listFile("DayMessage.lst"), "10:00:02 AM-Thursday--Standup\r\n");
    f.prompts.snoozeWith = 15;
    f.prompts.whileAlertOpen = [&](const QString&) {
        if (f.alerts.size() == 2)
            f.prompts.snoozeWith.reset();
    };
    auto window = f.makeWindow();
    window->showWindow();
    auto* onceList = window->findChild<QAbstractItemView*>(QStringLiteral("TabbedList1"));
    f.clock.advance(3000);
    QCOMPARE(f.alerts.size(), 1);
    QCOMPARE(f.prompts.snoozeOffers, QList<std::optional<int>>{25});
    QCOMPARE(linesShownBy(*onceList), QStringList{"10:15:02 AM-12/24/26--Standup"});
    QCOMPARE(f.readFile(f.listFile("Message.lst")), QByteArray("10:15:02 AM-12/24/26--Standup\r\n"));
    QCOMPARE(f.settings.read(SettingsKeys::SnoozeMinutes), 15);
    QVERIFY(f.errors.isEmpty());

    f.clock.advance(15 * 60'000 - 2000); // 10:15:01.400
    QCOMPARE(f.alerts.size(), 1);
    f.clock.advance(1000);
    QCOMPARE(f.alerts.size(), 2);
    QVERIFY(f.alerts[1].startsWith("                    REMINDER"));
    QVERIFY(f.alerts[1].endsWith("\rStandup"));
    QCOMPARE(f.prompts.snoozeOffers.last(), 15);
    QCOMPARE(linesShownBy(*onceList), QStringList{"10:15:02 AM-12/24/26--Standup"});

    window.engine->TestAlerts(rkWeekly);
    QCOMPARE(f.alerts.size(), 3);
    QCOMPARE(f.prompts.snoozeOffers.last(), std::nullopt);
}

// The notification's Snooze, with the minutes last used, does what the box's does while the box is open:
// one one-time line, once; after the box has gone it does nothing. A Test's notification has no Snooze.
void TestMainWindowTimers::snoozeFromTheNotification() {
    TMainWindowFixture f;
    f.clock.set(QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0, 400));
    f.settings.write(SettingsKeys::Notify, true);
    f.settings.write(SettingsKeys::SnoozeMinutes, 20);
    f.writeFile(f.listFile("DayMessage.lst"), "10:00:02 AM-Thursday--Standup\r\n");
    const auto actionLabels = [&](size_t index) {
        QStringList labels;
        for (const TNotificationAction& action : f.notifier.sent.at(index).actions)
            labels << action.key + '=' + action.label;
        return labels;
    };
    QByteArray whileOpen;
    f.prompts.whileAlertOpen = [&](const QString&) {
        if (f.alerts.size() != 1)
            return;
        QVERIFY(f.notifier.invoke(1, QStringLiteral("snooze")));
        QVERIFY(f.notifier.invoke(1, QStringLiteral("snooze"))); // a second pick while the box closes
        whileOpen = f.readFile(f.listFile("Message.lst"));
    };
    auto window = f.makeWindow();
    f.clock.advance(3000);
    QCOMPARE(f.alerts.size(), 1);
    QCOMPARE(actionLabels(0), (QStringList{"default=Show", "show=Show", "snooze=Snooze 20 min"}));
    QCOMPARE(whileOpen, QByteArray("10:20:02 AM-12/24/26--Standup\r\n"));
    QVERIFY(f.notifier.invoke(1, QStringLiteral("snooze")));
    QCOMPARE(f.readFile(f.listFile("Message.lst")), QByteArray("10:20:02 AM-12/24/26--Standup\r\n"));
    QCOMPARE(f.settings.read(SettingsKeys::SnoozeMinutes), 20);
    QVERIFY(f.errors.isEmpty());

    window.engine->TestAlerts(rkWeekly);
    QCOMPARE(actionLabels(1), (QStringList{"default=Show", "show=Show"}));
}

QTEST_MAIN(TestMainWindowTimers)
#include "test_main_window_timers.moc"
