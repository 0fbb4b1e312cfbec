// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alarm_engine.h"

#include "model/clock_timer.h"
#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/reminder_line.h"
#include "scheduling/reminder_scheduler.h"
#include "scheduling/repeat_interval.h"
#include "waiting/file_watch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The second timer wakes this long after each second boundary, so a reminder's box appears within a few
// milliseconds of its second while the clock already reads that second. A wake up to this much earlier
// or later than that is still on its place.
constexpr int TickDelayAfterSecondMs = 5;
constexpr int TickPeriodMs = 1000;
// A writer's burst of changes is read once, after this long without one.
constexpr int ReloadDelayMs = 300;

} // namespace

// The attached window, or with none the engine's own defaults: nothing shown, no sound, errors logged.
class TAlarmEngine::TWindowSide final : public TSchedulingWindow {
public:
    TSchedulingWindow* window = nullptr;

    bool clockLabelsShown() const override { return window && window->clockLabelsShown(); }
    void setClockLabels(const QString& timeText) override {
        if (window)
            window->setClockLabels(timeText);
    }
    void setEntryDates(const QDate& date) override {
        if (window)
            window->setEntryDates(date);
    }
    void setEntryDayName(const QString& dayName) override {
        if (window)
            window->setEntryDayName(dayName);
    }
    void setEntryDayOfMonth(const QString& dayText) override {
        if (window)
            window->setEntryDayOfMonth(dayText);
    }
    TAlarmSound alarmSound(TReminderKind kind) const override {
        return window ? window->alarmSound(kind) : TAlarmSound{};
    }
    QString lastCloseDate() const override { return window ? window->lastCloseDate() : QString(); }
    bool runGuarded(THandlerRef handler) override {
        if (window)
            return window->runGuarded(handler);
        try {
            handler();
            return true;
        } catch (const ETickwellError& error) {
            showError(error.message());
        } catch (const std::exception& error) {
            showError(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            showError(QCoreApplication::translate("TErrors", "Unknown error"));
        }
        return false;
    }
    bool hasReports() const override { return window && window->hasReports(); }
    void showError(const QString& message) override {
        if (window)
            window->showError(message);
        else
            qWarning("%s", qPrintable(message));
    }
};

// The scans' alerts to every channel, their errors to the window, each after the rest of the second is
// handed on.
class TAlarmEngine::TFanOut final : public TAlertPresenter {
public:
    TFanOut(TAlarmEngine& engine, std::vector<TAlertChannel*> channels)
        : m_engine(engine), m_channels(std::move(channels)) {}

    void alert(const TAlert& alert) override {
        m_engine.deferRestOfSecond();
        for (TAlertChannel* channel : m_channels)
            channel->alert(alert);
    }
    void reportError(const QString& message) override {
        m_engine.deferRestOfSecond();
        m_engine.m_window->showError(message);
    }
    void prepareAlert() override {
        for (TAlertChannel* channel : m_channels)
            channel->prepare();
    }
    void snooze(const QByteArray& message, int minutes) override { m_engine.snooze(message, minutes); }

private:
    TAlarmEngine& m_engine;
    std::vector<TAlertChannel*> m_channels;
};

TAlarmEngine::TAlarmEngine(const TAlarmEngineContext& context, QObject* parent)
    : QObject(parent), m_clock(context.clock), m_formatSettings(context.formatSettings), m_state(context.listLocation),
      m_window(std::make_unique<TWindowSide>()), m_fanOut(std::make_unique<TFanOut>(*this, context.channels)) {
    setObjectName(QStringLiteral("AlarmEngine"));
    // The repeat timer exists before the window's creation handler, whose error boxes run an event loop in
    // which it may already fire.
    tmrEvent = m_clock.makeTimer().release();
    tmrEvent->setParent(this);
    tmrEvent->setObjectName(QStringLiteral("tmrEvent"));
    connect(tmrEvent, &TClockTimer::timeout, this, [this] { queueScan(&TAlarmEngine::tmrEventTimer); });
    m_scheduler = std::make_unique<TReminderScheduler>(m_clock, m_formatSettings, m_state, *m_window, *m_fanOut);

    // One wake-up a second serves the four kinds. It repeats: a precise timer keeps its phase, so an idle
    // tick leaves it be.
    tmrTime = m_clock.makeTimer().release();
    tmrTime->setParent(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    connect(tmrTime, &TClockTimer::timeout, this, &TAlarmEngine::tmrTimeTimer);
}

TAlarmEngine::~TAlarmEngine() = default;

void TAlarmEngine::setWindow(TSchedulingWindow* window) {
    m_window->window = window;
}

void TAlarmEngine::start() {
    tmrTime->start(msecsToNextTick(m_clock.Now()));
}

bool TAlarmEngine::runGuarded(THandlerRef handler) {
    return m_window->runGuarded(handler);
}

bool TAlarmEngine::windowHasReports() const {
    return m_window->hasReports();
}

// ---- lists -----------------------------------------------------------------------------------------

void TAlarmEngine::loadLists() {
    for (TReminderKind kind : AllReminderKinds)
        runGuarded([this, kind] { list(kind).load(); });
    watchListFiles();
}

QStringList TAlarmEngine::saveLists() {
    QStringList failed;
    for (TReminderKind kind : AllReminderKinds) {
        try {
            list(kind).save();
        } catch (const EFileError& e) {
            failed << e.message();
        }
    }
    return failed;
}

void TAlarmEngine::watchListFiles() {
    if (m_listWatcher)
        return;
    m_listWatcher = new TFileWatch(this);
    // Real time: the changes come from outside, and a writer's burst of them is read once, well within
    // two seconds of its end.
    m_listReload = new QTimer(this);
    m_listReload->setObjectName(QStringLiteral("listReload"));
    m_listReload->setSingleShot(true);
    connect(m_listWatcher, &TFileWatch::changed, this, [this] {
        // Where each kind's checks stood when the change came: lines it brings are checked from there on.
        for (TReminderKind kind : AllReminderKinds)
            if (!m_reloadFrom[kind])
                m_reloadFrom[kind] = m_scheduler->checkedUpTo(kind);
        m_listReload->start(ReloadDelayMs);
    });
    connect(m_listReload, &QTimer::timeout, this, &TAlarmEngine::reloadChangedLists);
    rewatchListFiles();
}

// An editor's save replaces a file and so ends the watch on it, which is set again; the folder shows a
// file that appears.
void TAlarmEngine::rewatchListFiles() {
    QStringList paths{QFileInfo(list(rkOnce).filePath()).absolutePath()};
    for (TReminderKind kind : AllReminderKinds)
        if (QFileInfo::exists(list(kind).filePath()))
            paths << list(kind).filePath();
    m_listWatcher->watch(paths);
}

void TAlarmEngine::reloadChangedLists() {
    rewatchListFiles();
    qint64 settling = 0; // the shortest wait of a file not yet settled
    for (TReminderKind kind : AllReminderKinds) {
        TReminderList& changed = list(kind);
        if (changed.editOpen()) {
            m_reloadFrom[kind].reset();
            continue;
        }
        try {
            // A writer may not be done (an editor between truncating and writing): its file waits.
            if (changed.changedOutside()) {
                if (const qint64 wait = changed.msecsUntilSettled(); wait > 0) {
                    settling = settling ? qMin(settling, wait) : wait;
                    continue;
                }
            }
            const QList<QByteArray> before = changed.savedLines();
            if (changed.reloadIfChangedOutside()) {
                emit listReloaded(kind);
                checkLinesReadLate(kind, before);
            }
            m_reloadFrom[kind].reset();
            m_reloadErrors[kind].clear();
        } catch (const ETickwellError& error) {
            m_reloadFrom[kind].reset();
            // Told once: the folder changes with every save, and the file stays as it is until someone mends it.
            if (error.message() != m_reloadErrors[kind]) {
                m_reloadErrors[kind] = error.message();
                m_window->showError(error.message());
            }
        }
        for (const QString& note : changed.takeNotes())
            m_window->showError(note);
    }
    if (settling)
        m_listReload->start(int(qMin<qint64>(settling, ReloadDelayMs * 10)));
}

void TAlarmEngine::checkLinesReadLate(TReminderKind kind, const QList<QByteArray>& before) {
    if (!m_reloadFrom[kind])
        return;
    // The seconds the checks took while the change was on its way; checked in a scan of their own, as any
    // scan may open boxes.
    const TReminderScheduler::TCheckedUpTo from = *m_reloadFrom[kind];
    const TReminderScheduler::TCheckedUpTo to = m_scheduler->checkedUpTo(kind);
    if (from.position() >= to.position())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, kind, before, from, to] {
            runGuarded([&] { m_scheduler->checkLinesReadLate(kind, before, from, to); });
        },
        Qt::QueuedConnection);
}

// ---- timers ----------------------------------------------------------------------------------------

void TAlarmEngine::setRepeatPeriod(int minutes) {
    m_interval = minutes;
    const int periodMs = repeatPeriodMSecs(minutes);
    if (periodMs == 0)
        tmrEvent->stop();
    else if (!tmrEvent->isActive() || tmrEvent->interval() != periodMs)
        // Only a changed period starts a new full interval.
        tmrEvent->start(periodMs);
    m_state.repeatOn = tmrEvent->isActive();
}

int TAlarmEngine::msecsToNextTick(const TDateTime& now) {
    return int(TickPeriodMs - now.time.roundedMSecs() % TickPeriodMs) + TickDelayAfterSecondMs;
}

void TAlarmEngine::queueScan(void (TAlarmEngine::*scan)()) {
    // A timer does not fire again while its own handler waits in a modal box, so the handler returns at
    // once and the scan runs, with its boxes, inside whatever event loop is running.
    QMetaObject::invokeMethod(
        this, [this, scan] { runGuarded([this, scan] { (this->*scan)(); }); }, Qt::QueuedConnection);
}

void TAlarmEngine::tmrTimeTimer() {
    // One reading of the clock serves the second. The timer is aimed again only when a wake is off its
    // place: after the clock was set, a suspend or a late wake-up. The repeat takes the phase of the wake
    // that starts it, so only a wake within a millisecond of its place starts it; others aim once more.
    const TDateTime now = m_clock.Now();
    const int toNext = msecsToNextTick(now);
    const int lateMs = TickPeriodMs - toNext;
    const bool repeating = tmrTime->interval() == TickPeriodMs;
    if (std::abs(lateMs) > TickDelayAfterSecondMs || (!repeating && lateMs > 1))
        tmrTime->start(toNext);
    else if (!repeating)
        tmrTime->start(TickPeriodMs);
    followNextReminder(now);
    const bool outer = std::exchange(m_inTickSlot, true);
    runSecondScans({now, 0});
    runTickStep([this, &now] { m_scheduler->prepareForComingAlerts(now); });
    m_inTickSlot = outer;
}

void TAlarmEngine::runSecondScans(TSecondScans scans) {
    // Each kind's scan may open boxes; the scans after it then run inside the first box's loop, as if each
    // kind had its own timer, so their reminders are on time too.
    const std::optional<TSecondScans> outer = std::exchange(m_restOfSecond, std::nullopt);
    while (scans.next < int(AllReminderKinds.size())) {
        const int index = scans.next++;
        // A kind with nothing to do in the second passes it at once: nothing there can fail or open a box.
        if (m_scheduler->passQuietSecond(AllReminderKinds[index], scans.now))
            continue;
        m_restOfSecond = scans;
        runTickStep([this, index, &scans] {
            // The one-time scan is the clock tick's, and comes first.
            if (AllReminderKinds[index] == rkOnce)
                m_scheduler->clockTick(scans.now);
            else
                m_scheduler->CheckAtTick(AllReminderKinds[index], scans.now);
        });
        if (!m_restOfSecond)
            break;
    }
    m_restOfSecond = outer;
}

void TAlarmEngine::showTickStepError(const std::exception_ptr& failure) {
    // The error box runs its own loop, like any box of a scan: the rest of the second and the next ticks
    // go on inside it.
    deferRestOfSecond();
    runGuarded([&failure] {
        if (failure)
            std::rethrow_exception(failure);
    });
}

void TAlarmEngine::deferRestOfSecond() {
    // Every box and sound of a scan comes through here first. A timer does not fire while its own handler
    // waits in a box; started anew for the moment it was to wake at, it fires inside the box.
    if (std::exchange(m_inTickSlot, false))
        tmrTime->start(std::max(0, tmrTime->remainingTime()));
    if (!m_restOfSecond || m_restOfSecond->next >= int(AllReminderKinds.size()))
        return;
    const TSecondScans rest = *std::exchange(m_restOfSecond, std::nullopt);
    QMetaObject::invokeMethod(
        this, [this, rest] { runSecondScans(rest); }, Qt::QueuedConnection);
}

void TAlarmEngine::tmrEventTimer() {
    m_scheduler->repeatTick();
}

void TAlarmEngine::followNextReminder(const TDateTime& now) {
    std::array<quint64, ReminderKindCount> revisions{};
    for (const TReminderKind kind : AllReminderKinds)
        revisions[kind] = list(kind).revision();
    const bool momentCame =
        m_nextMoment &&
        (m_nextMoment->date < now.date ||
         (m_nextMoment->date == now.date && m_nextMoment->time.wholeSeconds() <= now.time.wholeSeconds()));
    if (revisions == m_nextForRevisions && now.date == m_nextForDate && !momentCame)
        return;
    m_nextForRevisions = revisions;
    m_nextForDate = now.date;
    const std::vector<TComingMoment> coming = comingMoments(m_scheduler->momentsOf(now.date), now, 1);
    m_nextMoment = coming.empty() ? std::nullopt : std::optional(coming.front().at);
    const QString text =
        coming.empty()
            ? QString()
            : comingText(coming.front(),
                         ParseLine(list(coming.front().kind).savedLines().at(coming.front().position)).MessageText,
                         now.date);
    if (text != std::exchange(m_nextReminder, text))
        emit nextReminderChanged(m_nextReminder);
}

// ---- alerts ----------------------------------------------------------------------------------------

void TAlarmEngine::CatchUpMissed() {
    m_scheduler->CatchUpMissed();
}

void TAlarmEngine::TestAlerts(TReminderKind kind) {
    m_scheduler->TestAlerts(kind);
}

void TAlarmEngine::snooze(const QByteArray& message, int minutes) {
    const TDateTime at = laterBy(m_clock.Now(), minutes * 60LL);
    const QByteArray line = ComposeLine(toListText(TimeToStr(at.time, m_formatSettings)),
                                        toListText(DateToStr(at.date, m_formatSettings)), message);
    TReminderList& once = list(rkOnce);
    once.Add(line);
    // Shown on the page whether or not the save succeeds: in the list, the line fires all the same.
    const auto shown = qScopeGuard([this] { emit listReloaded(rkOnce); });
    saveAdded(once, line);
}
