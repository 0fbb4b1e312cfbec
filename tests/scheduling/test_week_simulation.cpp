// SPDX-License-Identifier: GPL-3.0-or-later
// A week of a fake clock through the real scheduling: irregular ticks, blocking sounds, boxes left open
// for minutes with ticks of every kind nested inside, and a suspend of several hours.
#include "scheduling_fixture.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

struct TOccurrence {
    TReminderKind kind;
    QString message;
    qint64 dueUtc;
    bool shown = false;
};

class TWeek {
public:
    TWeek(const QDate& date, const TTime& time, quint32 seed) : rig(date, time), rng(seed) {
        rig.presenter.whileSoundPlays = [this](TReminderKind) { block(rng.bounded(8000) + (oneIn(20) ? 30'000 : 0)); };
        rig.presenter.whileBoxOpen = [this](TReminderKind kind, const QString&) {
            if (rig.presenter.openBoxes[kind] > 1)
                ++nestedSameKind;
            if (std::accumulate(rig.presenter.openBoxes.begin(), rig.presenter.openBoxes.end(), 0) > 1)
                ++nestedAny;
            const qint64 opened = rig.clock.utcMSecs();
            const qint64 open = oneIn(20)  ? 120'000 + rng.bounded(240'000)
                                : oneIn(4) ? 5000 + rng.bounded(55'000)
                                           : 300 + rng.bounded(4700);
            runUntil(opened + open);
            blocked.push_back({opened, rig.clock.utcMSecs()});
        };
        for (qint64& next : nextTick)
            next = rig.clock.utcMSecs() + 1000;
    }

    bool oneIn(int n) { return rng.bounded(n) == 0; }

    // The thread does nothing for a while: a sound, a suspend.
    void block(qint64 msecs) {
        blocked.push_back({rig.clock.utcMSecs(), rig.clock.utcMSecs() + msecs});
        rig.clock.advance(msecs);
    }

    // A message loop: the four one-second timers fire, each as late as the thread lets it, until the
    // clock reaches the given moment.
    void runUntil(qint64 untilUtc) {
        for (;;) {
            const auto next = std::min_element(nextTick.begin(), nextTick.end());
            if (*next > untilUtc) {
                rig.clock.setUtcMSecs(std::max(rig.clock.utcMSecs(), untilUtc));
                return;
            }
            rig.clock.setUtcMSecs(std::max(rig.clock.utcMSecs(), *next));
            const bool soon = oneIn(15);
            if (soon)
                ++ticksInOneSecond;
            *next = rig.clock.utcMSecs() + (soon ? 40 + rng.bounded(260) : 600 + rng.bounded(1001));
            rig.tick(TReminderKind(next - nextTick.begin()), rig.clock.Now());
        }
    }

    // The time the thread was held up within a span of time.
    qint64 blockedWithin(qint64 from, qint64 to) const {
        std::vector<std::pair<qint64, qint64>> spans;
        for (const auto& [begin, end] : blocked)
            if (end > from && begin < to)
                spans.push_back({std::max(begin, from), std::min(end, to)});
        std::sort(spans.begin(), spans.end());
        qint64 total = 0;
        qint64 reached = from;
        for (const auto& [begin, end] : spans) {
            const qint64 start = std::max(begin, reached);
            if (end > start) {
                total += end - start;
                reached = end;
            }
        }
        return total;
    }

    TSchedulingRig rig;
    QRandomGenerator rng;
    std::array<qint64, ReminderKindCount> nextTick{};
    std::vector<std::pair<qint64, qint64>> blocked;
    int nestedSameKind = 0;
    int nestedAny = 0;
    int ticksInOneSecond = 0;
};

} // namespace

class TestWeekSimulation : public QObject {
    Q_OBJECT
private slots:
    void everyReminderOfTheWeekShownOnce_data();
    void everyReminderOfTheWeekShownOnce();
};

void TestWeekSimulation::everyReminderOfTheWeekShownOnce_data() {
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2") << 20260427u;
}

void TestWeekSimulation::everyReminderOfTheWeekShownOnce() {
    QFETCH(quint32, seed);
    // Monday, with the end of a month of 30 days in the week.
    const QDate first(2026, 4, 27);
    TWeek week(first, TTime::fromHMS(9, 13, 20, 250), seed);
    TSchedulingRig& rig = week.rig;
    const TFormatSettings& fs = rig.fs;
    week.rig.window.sounds[rkWeekly] = {"/sounds/weekly.wav", true};
    week.rig.window.sounds[rkOnce] = {"/sounds/once.wav", true};
    const qint64 startUtc = rig.clock.utcMSecs();
    const qint64 endUtc = startUtc + 7LL * 86'400'000;

    // Lists of every kind, several lines sharing a second, midnight and noon included.
    QRandomGenerator lines(seed * 7 + 1);
    int counter = 0;
    const auto randomTime = [&]() -> QByteArray {
        static const int special[] = {0, 1, 59, 43'200, 43'199, 86'399, 86'398, 3600};
        const int second = lines.bounded(6) == 0 ? special[lines.bounded(8)] : int(lines.bounded(86'400));
        return timeText(second / 3600, second / 60 % 60, second % 60, fs);
    };
    QByteArray time;
    const auto add = [&](TReminderKind kind, int share, const QByteArray& when) {
        // Every share-th line takes the time of the line before it.
        if (time.isEmpty() || counter % share != 0)
            time = randomTime();
        rig.add(kind, time, when, "m" + QByteArray::number(counter++));
    };
    for (int i = 0; i < 50; ++i)
        add(rkOnce, 4, dateText(first.addDays(lines.bounded(10) - 1), fs));
    for (int i = 0; i < 50; ++i)
        add(rkWeekly, 3, toListText(WeekdayNames[lines.bounded(7)]));
    for (int i = 0; i < 30; ++i)
        add(rkDaily, 4, dateText(first.addDays(lines.bounded(12) - 3), fs));
    for (int i = 0; i < 30; ++i)
        add(rkMonthly, 4,
            lines.bounded(5) == 0 ? QByteArray("31") : toListText(dayOfMonthText(first.addDays(lines.bounded(8)))));
    rig.add(rkWeekly, timeText(12, 0, 0, fs), "Fri", "never: no day name");
    rig.add(rkWeekly, timeText(12, 0, 0, fs), "", "never: no day");
    rig.add(rkOnce, timeText(12, 0, 0, fs), "4/31/26", "never: no such date");

    // What is due, worked out day by day from the lines themselves.
    std::vector<TOccurrence> due;
    for (const TReminderKind kind : AllReminderKinds) {
        for (const QByteArray& text : rig.list(kind).lines()) {
            const TReminderLine line = ParseLine(text);
            for (QDate day = first; day <= first.addDays(8); day = day.addDays(1)) {
                bool matches = false;
                try {
                    if (kind == rkOnce)
                        matches = StrToDate(fromListText(line.WhenText), fs, day) == day;
                    else if (kind == rkDaily)
                        matches = day >= StrToDate(fromListText(line.WhenText), fs, day);
                    else if (kind == rkWeekly)
                        matches = line.WhenText == toListText(dayName(day));
                    else
                        matches = line.WhenText == toListText(dayOfMonthText(day));
                } catch (const EConvertError&) {
                }
                const qint64 dueUtc =
                    QDateTime(day, StrToTime(fromListText(line.TimeText), fs).toQTime()).toMSecsSinceEpoch();
                if (matches && dueUtc > startUtc)
                    due.push_back({kind, fromListText(line.MessageText), dueUtc});
            }
        }
    }

    // Two days in, the machine sleeps from 1:40 to 7:05.
    const qint64 suspendAt = QDateTime(first.addDays(2), QTime(1, 40)).toMSecsSinceEpoch();
    week.runUntil(suspendAt);
    week.block(5 * 3'600'000 + 25 * 60'000);
    week.runUntil(endUtc);

    const auto& events = rig.presenter.events;
    int errors = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].type == TRecordingPresenter::Error)
            ++errors;
        if (events[i].type != TRecordingPresenter::Box)
            continue;
        // Raised when its sound began, if it had one.
        const qint64 raisedUtc =
            i > 0 && events[i - 1].type == TRecordingPresenter::Sound ? events[i - 1].atUtcMSecs : events[i].atUtcMSecs;
        const QString message = TRecordingPresenter::messageOf(events[i].text);
        TOccurrence* match = nullptr;
        for (TOccurrence& occurrence : due)
            if (!occurrence.shown && occurrence.message == message && occurrence.kind == events[i].kind &&
                occurrence.dueUtc <= raisedUtc && (!match || occurrence.dueUtc < match->dueUtc))
                match = &occurrence;
        QVERIFY2(match,
                 qPrintable(QString("shown early or twice: %1 at %2")
                                .arg(message, QDateTime::fromMSecsSinceEpoch(raisedUtc).toString(Qt::ISODateWithMs))));
        match->shown = true;
        const qint64 late = raisedUtc - match->dueUtc;
        QVERIFY2(late <= 1700 + week.blockedWithin(match->dueUtc, raisedUtc),
                 qPrintable(QString("%1 late by %2 ms").arg(message).arg(late)));
        TFakeClock moment;
        moment.setUtcMSecs(raisedUtc);
        TFakeClock dueMoment;
        dueMoment.setUtcMSecs(match->dueUtc);
        // A box late by more than a minute says when it was due.
        QCOMPARE(events[i].text,
                 ComposeAlertText(events[i].kind, aoExactCheck, message, moment.Now(), fs, dueMoment.Now()));
    }
    int expected = 0;
    for (const TOccurrence& occurrence : due) {
        if (occurrence.dueUtc > endUtc - 600'000)
            continue;
        ++expected;
        QVERIFY2(occurrence.shown,
                 qPrintable(QString("never shown: %1 due %2")
                                .arg(occurrence.message,
                                     QDateTime::fromMSecsSinceEpoch(occurrence.dueUtc).toString(Qt::ISODate))));
    }
    // The lines that do not read, once for each list: the weekly two in one report, the one-time one.
    QCOMPARE(errors, 2);
    // The week really held what it is meant to test.
    qInfo("%d reminders due, %d nested in a box of their kind, %d in any box", expected, week.nestedSameKind,
          week.nestedAny);
    QVERIFY(expected > 200);
    QVERIFY(week.nestedSameKind > 0);
    QVERIFY(week.nestedAny > week.nestedSameKind);
    QVERIFY(week.ticksInOneSecond > 1000);
}

QTEST_APPLESS_MAIN(TestWeekSimulation)
#include "test_week_simulation.moc"
