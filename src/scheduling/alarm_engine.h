// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "scheduling/alert_channel.h"
#include "scheduling/reminder_scheduler.h"
#include "scheduling/scheduling_window.h"

#include <QObject>
#include <QString>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class TClockTimer;
class TFileWatch;

// What the engine needs from the rest of the program; every reference outlives the engine.
struct TAlarmEngineContext {
    const TClock& clock; // its timers too
    const TFormatSettings& formatSettings;
    const TListLocation& listLocation;
    // The ways an alert reaches the user, in the order each is told of it.
    std::vector<TAlertChannel*> channels;
};

// The alarm engine: the four lists, the held day references, the second's checks (the timer tmrTime) and
// the interval repeat (the timer tmrEvent) with their scheduler, the reload of list files changed outside
// and the start-up catch-up. Alerts fan out to the channels. It runs whether a window shows or not; the
// main window, once attached, shows its lists and labels and hands it the user's commands.
//
// Boxes nest on time: a timer does not fire again while its own handler waits in a modal box, so a timer's
// handler only schedules its scans (a queued call) and returns; the scans then run, and their boxes open,
// inside whatever event loop is running. Every box and sound of a scan first hands the rest of the second
// to a queued call, so the later kinds of that second are on time too.
class TAlarmEngine : public QObject {
    Q_OBJECT
public:
    // The exact checks begin with the second of creation; the second timer runs from start().
    explicit TAlarmEngine(const TAlarmEngineContext& context, QObject* parent = nullptr);
    ~TAlarmEngine() override;

    // The window the engine shows its labels, entry fields and errors in, and takes the sounds from; none
    // (the default): no labels, no sounds, errors to the program's log.
    void setWindow(TSchedulingWindow* window);
    // Starts the second timer; it wakes shortly after each second boundary.
    void start();

    TReminderList& list(TReminderKind kind) const { return m_state.list(kind); }
    // Reads the four list files; one that cannot be read is reported and the others go on. From then on a
    // file changed outside the program is read again soon after, unless an edit is open on its list.
    void loadLists();
    // Saves each list on its own, so one file that cannot be written costs no other list its save; the
    // messages of those that failed.
    QStringList saveLists();

    // The held day references: the day name and the day of the month the weekly and monthly rules compare with.
    const QString& heldDayName() const { return m_state.heldDayName; }
    const QString& heldDayOfMonth() const { return m_state.heldDayOfMonth; }
    void setHeldDayName(const QString& text) { m_state.heldDayName = text; }
    void setHeldDayOfMonth(const QString& text) { m_state.heldDayOfMonth = text; }

    // The repeat period in minutes (0: off). Only a changed period starts a new full interval.
    int interval() const { return m_interval; }
    void setRepeatPeriod(int minutes);

    // Once at start, after the lists are loaded: today's reminders whose time passed before the start.
    void CatchUpMissed();
    // Every line of the kind's list as a test alert.
    void TestAlerts(TReminderKind kind);
    // A one-time line with the message (as the list holds it) at now plus the minutes, added to the list and
    // saved as a page's OK does; a save that fails throws, and the line stays in the list meanwhile.
    void snooze(const QByteArray& message, int minutes);

    // The reminder due next after now, as comingText writes it; empty when none is due in the coming weeks.
    const QString& nextReminder() const { return m_nextReminder; }

signals:
    // A list changed other than through its page: read again after a change outside the program, or a
    // snooze added a line.
    void listReloaded(TReminderKind kind);
    // nextReminder() changed: a list changed, the day changed or the reminder's moment came.
    void nextReminderChanged(const QString& text);

private:
    class TWindowSide;
    class TFanOut;

    // The scans of one second, in their order: the one-time scan with the clock labels, then weekly,
    // daily and monthly. next is the first still to run.
    struct TSecondScans {
        TDateTime now;
        int next = 0;
    };

    void tmrTimeTimer();
    void runSecondScans(TSecondScans scans);
    void deferRestOfSecond();
    // A step of the tick: what it fails with, or what it left to report, is shown as any handler's, once the
    // rest of the second is deferred. Inline, as it runs every second.
    template <typename Step> void runTickStep(const Step& step) {
        try {
            step();
        } catch (...) {
            showTickStepError(std::current_exception());
            return;
        }
        if (windowHasReports())
            showTickStepError(nullptr);
    }
    void showTickStepError(const std::exception_ptr& failure);
    bool windowHasReports() const;
    bool runGuarded(THandlerRef handler);
    void tmrEventTimer();
    void queueScan(void (TAlarmEngine::*scan)());
    static int msecsToNextTick(const TDateTime& now);
    void watchListFiles();
    void rewatchListFiles();
    void reloadChangedLists();
    // Finds the next reminder anew when a list, the day or the clock has moved past what it was found for.
    void followNextReminder(const TDateTime& now);
    void checkLinesReadLate(TReminderKind kind, const QList<QByteArray>& before);

    const TClock& m_clock;
    const TFormatSettings& m_formatSettings;
    TSchedulingState m_state;
    std::unique_ptr<TWindowSide> m_window;
    std::unique_ptr<TFanOut> m_fanOut;
    std::unique_ptr<TReminderScheduler> m_scheduler;
    TClockTimer* tmrTime = nullptr;
    TClockTimer* tmrEvent = nullptr;
    TFileWatch* m_listWatcher = nullptr;
    QTimer* m_listReload = nullptr;
    std::array<QString, ReminderKindCount> m_reloadErrors; // the last one told for each list, not told again
    // Where each kind's checks stood when a change of the folder came that is not read yet.
    std::array<std::optional<TReminderScheduler::TCheckedUpTo>, ReminderKindCount> m_reloadFrom;
    // The scans of the running second not yet started; taken by a queued call before a box opens.
    std::optional<TSecondScans> m_restOfSecond;
    // The second timer's handler is running and has not yet let the timer fire inside a box.
    bool m_inTickSlot = false;
    int m_interval = 0;
    // What the next reminder was found for: the lists' revisions, the day, and its moment (none: past the day).
    std::array<quint64, ReminderKindCount> m_nextForRevisions{};
    QDate m_nextForDate;
    std::optional<TDateTime> m_nextMoment;
    QString m_nextReminder;
};
