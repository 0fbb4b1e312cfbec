// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "scheduling/alert_presenter.h"
#include "scheduling/alert_text.h"
#include "scheduling/coming_moments.h"
#include "scheduling/due_tests.h"
#include "scheduling/scheduling_window.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Every scan over the four lists: the exact-time checks, the interval repeat, the start-up catch-up and
// the Test buttons. Holds no timer of its own; the alarm engine's timers call in, the second's checks
// with the clock as the timer read it.
//
// Each kind remembers the last second it has checked, so every second of a day is checked exactly once
// per kind however irregular the ticks, even while a box of the same kind is open (a nested tick checks
// only the seconds after the ones its outer scan took). Every call may run nested inside a box opened
// by another call. A line whose date or time text does not convert is skipped; at the end of a scan the
// lines of one list found so are reported in one box (how many and the first), each line once per run.
class TReminderScheduler {
public:
    // The exact checks start with the second in which the scheduler is created.
    TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingState& state,
                       TSchedulingWindow& window, TAlertPresenter& presenter);

    // The first scan of a second: the clock labels (while shown), the day rollover when the date changed,
    // then the one-time check.
    void clockTick(const TDateTime& now);
    // The weekly, daily and monthly scans of a second (and rkOnce from clockTick): the seconds since the
    // kind's last check, in list order. Rolls the day over first when the date changed.
    void CheckAtTick(TReminderKind kind, const TDateTime& now);
    // A second's scan of the kind in the plain case where nothing can come of it, done without reading a
    // line: the seconds since the kind's last check follow on the same day, the day is rolled over already,
    // nothing is to be reported, the clock labels (one-time kind) are hidden, and the list is empty or its
    // plan, up to date, has no line due before the next second. Takes those seconds and returns true then,
    // as CheckAtTick (or clockTick) would have done; otherwise does nothing and returns false.
    // Inline: the engine asks it for each kind every second.
    bool passQuietSecond(TReminderKind kind, const TDateTime& now) noexcept {
        TCheckedUpTo& checked = m_checked[kind];
        const int nowSecond = now.time.wholeSeconds();
        if (now.date != m_rolledOver || now.date != checked.date || nowSecond <= checked.second ||
            m_unread[kind].count != 0 || (kind == rkOnce && m_window.clockLabelsShown()))
            return false;
        const TReminderList& list = listOf(kind);
        if ((list.Count() != 0 || list.editOpen()) &&
            (!planIsFresh(kind, now.date) || m_plans[kind].nextAfter(checked.second) <= nowSecond))
            return false;
        checked.second = nowSecond;
        return true;
    }
    // Once a run, when a line of an up-to-date plan falls due within the next seconds of the day: the
    // presenter prepares its first box. Reads no line.
    void prepareForComingAlerts(const TDateTime& now);
    // The interval repeat: one-time lines of today whose time has come, with aoIntervalRepeat.
    void repeatTick();
    // Once at start, after the lists are loaded: weekly, daily, monthly, then one-time. The kinds it
    // covers hand the seconds from its start time on to the exact checks, so nothing is shown by both.
    void CatchUpMissed();
    // Every line of the kind's list with aoTest, whatever its time; a line out for editing is not in it.
    void TestAlerts(TReminderKind kind);
    // The moments of the lines as the scans see them, read as on today (kept until a list changes).
    TKindMoments momentsOf(const QDate& today);
    // The line's alert, with the kind's sound as set now, to the channels; returns when the box is closed.
    void RaiseAlert(TReminderKind kind, const QByteArray& line, const QString& alertText, const QString& late,
                    std::function<void(int minutes)> snooze = {});

    // The last second of a day that a kind has checked; -1 when none of that day yet.
    struct TCheckedUpTo {
        QDate date;
        int second = -1;
        // Seconds of wall time, for ordering and distances.
        qint64 position() const { return date.toJulianDay() * 86'400 + second; }
    };
    TCheckedUpTo checkedUpTo(TReminderKind kind) const { return m_checked[kind]; }
    // After the kind's list was read anew: its lines that `before` did not hold are checked for the seconds
    // of the day after `from` up to `to` (checkedUpTo at the start and at the end of the reload), which the
    // checks took while those lines were not yet read. The lines held before were checked then.
    void checkLinesReadLate(TReminderKind kind, const QList<QByteArray>& before, const TCheckedUpTo& from,
                            const TCheckedUpTo& to);

private:
    // Where a kind had checked up to before the clock was set back by days, and the monotonic time then.
    struct TMarkBeforeSetBack {
        TCheckedUpTo upTo;
        qint64 monotonicMSecs = 0;
    };
    // One run of seconds of one day, with the day references that hold for it (none: the held ones).
    struct TSecondRange {
        QDate date;
        int first = 0;
        int last = -1;
        std::optional<TDueDay> day; // none: the date with the held day references
    };
    // The forms the moments were read with, and the year that two-number dates and short years read
    // relative to.
    struct TReadingForm {
        TFormatSettings forms;
        int year = 0;
        // Compared at every tick: texts still shared with the settings are equal without reading them.
        bool sameAs(const TFormatSettings& fs, int year) const;
    };
    // A kind's plan: the moments of the lines a scan sees (those of linesFor, in list order), read once for
    // a revision of the list, and the seconds of one day at which a line is due by the kind's rule, in
    // order of their second and then of the list. A tick compares its second with the next of them.
    struct TKindPlan {
        bool read = false;
        quint64 revision = 0;
        qsizetype count = 0; // lines read
        bool held = false;   // a held line was among them
        TReadingForm form;
        std::shared_ptr<const std::vector<TLineMoment>> moments;
        bool planned = false;
        TDueDay day;
        QString heldDayName; // the held references the day was taken from
        QString heldDayOfMonth;
        std::vector<std::pair<qint32, qint32>> agenda; // second, position
        size_t next = 0;                               // agenda[next] is the first after the last asked second
        // The first second after `second` at which a line is due on the planned day; past the day when none.
        int nextAfter(int second) noexcept {
            if (next > 0 && agenda[next - 1].first > second)
                next = size_t(
                    std::upper_bound(agenda.begin(), agenda.end(), std::pair<qint32, qint32>{second, INT32_MAX}) -
                    agenda.begin());
            while (next < agenda.size() && agenda[next].first <= second)
                ++next;
            return next < agenda.size() ? agenda[next].first : 86'400;
        }
    };

    // At most the end of yesterday and today; held in place, as a tick with nothing to do should cost nothing.
    struct TSecondRanges {
        std::array<TSecondRange, 2> items;
        size_t count = 0;
        void push_back(const TSecondRange& range) { items[count++] = range; }
        size_t size() const { return count; }
        TSecondRange* begin() { return items.data(); }
        TSecondRange* end() { return items.data() + count; }
    };
    TSecondRanges takeSecondsUpTo(TReminderKind kind, const TDateTime& now);
    // A clock set back by days and then set right again goes on after what was checked before, no
    // further than the monotonic time since allows: a clock that was ahead and truly corrected still
    // checks the later day when it comes.
    void resumeAfterSetBack(TReminderKind kind, const TDateTime& now);
    // The seconds of the day before date that the kind has not checked yet, if that day is its last one.
    std::optional<TSecondRange> uncheckedEndOfDayBefore(TReminderKind kind, const QDate& date) const;
    // The date with the held day references, which the weekly and monthly rules compare with.
    TDueDay heldDay(const QDate& date) const;
    void ensureRolledOver(const QDate& today);
    // only: the positions of the lines to check, none for all.
    void checkRange(TReminderKind kind, const TSecondRange& range, const std::vector<bool>* only = nullptr);
    // The moments of the kind's lines as a scan sees them (linesFor, not the Test's), read as on today;
    // a line that reads in no known form is noted for the list's report, once a run.
    const TKindPlan& readMoments(TReminderKind kind, const QDate& today);
    // The kind's plan for the date with the held day references, its moments read first when stale.
    TKindPlan& planFor(TReminderKind kind, const QDate& date);
    // Whether the kind's plan holds the list as it is, read with today's forms, for today's held day.
    bool planIsFresh(TReminderKind kind, const QDate& today) const noexcept;
    // Reads a time text, remembering the readings of distinct texts while the forms stay.
    qint32 readTimeMSecs(QByteArrayView timeText);
    // The lines a scan of the occasion sees: the list's own for the Test, with a line out for editing
    // back at its place for every other occasion.
    QList<QByteArray> linesFor(TReminderKind kind, TAlertOccasion occasion) const;
    // Visits the lines from the top, each line as it stood at the start exactly once.
    void forEachLine(TReminderKind kind, TAlertOccasion occasion,
                     const std::function<void(const QByteArray& line)>& visit);
    // Notes a line that does not read for the list's report, once per line and run.
    void noteUnread(TReminderKind kind, const QByteArray& line, const TReminderLineView& parts,
                    const TLineMoment& moment);
    // One box for the lines of the kind noted since its last report.
    void reportUnreadLines(TReminderKind kind);
    // Raises the line's alert unless the line has left the list meanwhile; a box that opens well after the
    // line's due moment says when it was due.
    void raiseLine(TReminderKind kind, TAlertOccasion occasion, const QByteArray& line, const QByteArray& messageText,
                   const std::optional<TDateTime>& due = std::nullopt);
    // The exact checks of a kind go on from firstExactSecond of date; never moves back.
    void handOverAt(TReminderKind kind, const QDate& date, int firstExactSecond);

    const TClock& m_clock;
    const TFormatSettings& m_fs;
    TSchedulingState& m_state;
    TSchedulingWindow& m_window;
    TAlertPresenter& m_presenter;
    const TReminderList& listOf(TReminderKind kind) const { return m_state.list(kind); }
    std::array<TCheckedUpTo, ReminderKindCount> m_checked;
    std::array<std::optional<TMarkBeforeSetBack>, ReminderKindCount> m_markBeforeSetBack;
    std::array<TKindPlan, ReminderKindCount> m_plans;
    // Readings of time texts by text, for the forms they were read with: many lines share a time text.
    TReadingForm m_timeReadingsForm;
    QHash<QByteArray, qint32> m_timeReadings;
    QDate m_rolledOver;
    bool m_alertsPrepared = false;
    quint64 m_alerts = 0;    // raised in the run
    QSet<size_t> m_reported; // hashes of the kind's lines reported, seeded with the kind
    // The lines of a kind noted and not yet reported: how many, the first and its error.
    struct TUnreadLines {
        int count = 0;
        QByteArray firstLine;
        QString firstError;
    };
    std::array<TUnreadLines, ReminderKindCount> m_unread;
};
