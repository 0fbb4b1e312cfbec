// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "scheduling/alert_presenter.h"
#include "scheduling/alert_text.h"
#include "scheduling/due_tests.h"
#include "scheduling/scheduling_window.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Every scan over the four lists: the exact-time checks, the interval repeat, the start-up catch-up and
// the Test buttons. Holds no timer of its own; the main window's timers call in, the second's checks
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
    TReminderScheduler(const TClock& clock, const TFormatSettings& fs, TSchedulingWindow& window,
                       TAlertPresenter& presenter);

    // The first scan of a second: the clock labels (while shown), the day rollover when the date changed,
    // then the one-time check.
    void ClockTick(const TDateTime& now);
    // The weekly, daily and monthly scans of a second (and rkOnce from ClockTick): the seconds since the
    // kind's last check, in list order. Rolls the day over first when the date changed.
    void CheckAtTick(TReminderKind kind, const TDateTime& now);
    // tmrEvent: one-time lines of today whose time has come, with aoIntervalRepeat.
    void RepeatTick();
    // Once at start, after the lists are loaded: weekly, daily, monthly, then one-time. The kinds it
    // covers hand the seconds from its start time on to the exact checks, so nothing is shown by both.
    void CatchUpMissed();
    // Every line of the kind's list with aoTest, whatever its time; a line out for editing is not in it.
    void TestAlerts(TReminderKind kind);
    // The kind's sound when it is on and a file is set, then the box; returns when the box is closed.
    void RaiseAlert(TReminderKind kind, const QString& alertText);

private:
    // The last second of a day that a kind has checked; -1 when none of that day yet.
    struct TCheckedUpTo {
        QDate date;
        int second = -1;
        // Seconds of wall time, for ordering and distances.
        qint64 position() const { return date.toJulianDay() * 86'400 + second; }
    };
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
        std::optional<TDayReferences> refs;
    };
    // Where each time text stands in a kind's lines (with a held line at its place), for one revision of
    // the list: a tick reads only the lines of its seconds. Brought up to date at the first check after a
    // change.
    struct TLineIndex {
        bool built = false;
        quint64 revision = 0;
        qsizetype count = 0; // lines indexed
        bool held = false;   // a held line was among them
        QHash<QByteArray, QList<int>> positions;
    };
    // The settings a time text depends on.
    struct TTimeForm {
        QString longTimeFormat;
        QChar timeSeparator;
        QString am;
        QString pm;
        friend bool operator==(const TTimeForm&, const TTimeForm&) = default;
    };

    std::vector<TSecondRange> takeSecondsUpTo(TReminderKind kind, const TDateTime& now);
    // A clock set back by days and then set right again goes on after what was checked before, no
    // further than the monotonic time since allows: a clock that was ahead and truly corrected still
    // checks the later day when it comes.
    void resumeAfterSetBack(TReminderKind kind, const TDateTime& now);
    // The seconds of the day before date that the kind has not checked yet, if that day is its last one.
    std::optional<TSecondRange> uncheckedEndOfDayBefore(TReminderKind kind, const QDate& date) const;
    TDayReferences heldDayReferences() const;
    void ensureRolledOver(const QDate& today);
    void checkRange(TReminderKind kind, const TSecondRange& range);
    const TLineIndex& lineIndex(TReminderKind kind, const QList<QByteArray>& lines);
    // The time texts of a run of seconds; the last run is kept, as the four kinds ask for nearly the same.
    std::vector<QByteArray> timeTexts(int first, int last);
    // The lines a scan of the occasion sees: the list's own for the Test, with a line out for editing
    // back at its place for every other occasion.
    QList<QByteArray> linesFor(TReminderKind kind, TAlertOccasion occasion) const;
    // Visits the lines from the top, each line as it stood at the start exactly once.
    void forEachLine(TReminderKind kind, TAlertOccasion occasion,
                     const std::function<void(const QByteArray& line)>& visit);
    // Runs a due test; a conversion error counts as not due and is noted for the list's report, once per
    // line and run.
    bool dueOrReported(TReminderKind kind, const QByteArray& line, const std::function<bool()>& test);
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
    TSchedulingWindow& m_window;
    TAlertPresenter& m_presenter;
    std::array<TCheckedUpTo, ReminderKindCount> m_checked;
    std::array<std::optional<TMarkBeforeSetBack>, ReminderKindCount> m_markBeforeSetBack;
    std::array<TLineIndex, ReminderKindCount> m_indexes;
    QDate m_rolledOver;
    QSet<QByteArray> m_reported;
    // The lines of a kind noted and not yet reported: how many, the first and its error.
    struct TUnreadLines {
        int count = 0;
        QByteArray firstLine;
        QString firstError;
    };
    std::array<TUnreadLines, ReminderKindCount> m_unread;
    TTimeForm m_textsForm;
    int m_textsFirst = 0;
    std::vector<QByteArray> m_texts;
};
