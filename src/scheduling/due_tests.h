// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/line_moment.h"
#include "model/reminder_kind.h"

#include <QDate>
#include <QString>

// The day a second belongs to as the due rules see it: its date, and the weekday and day of the month the
// held day references name (the rollover sets them to the date's own).
struct TDueDay {
    qint32 julianDay = 0;
    qint32 weekday = TLineMoment::Unread;    // DayOfWeek, 1 is Sunday
    qint32 dayOfMonth = TLineMoment::Unread; // 1 to 31
    qint32 monthLength = 0;                  // the days of the date's month
    // The date's own day.
    static TDueDay of(const QDate& date);
    // The date with the held day name and day-of-month text.
    static TDueDay held(const QDate& date, const QString& dayName, const QString& dayOfMonth);
    friend bool operator==(const TDueDay&, const TDueDay&) = default;
};

// Each kind's one rule for the day: whether a line whose when-part reads as `when` is due on the day. The
// exact check, the plan of the seconds to check, the catch-up and the repeat all ask it.
constexpr bool dueOnDay(TReminderKind kind, qint32 when, const TDueDay& day) {
    switch (kind) {
    case rkOnce:
        return when == day.julianDay;
    case rkWeekly:
        return when == day.weekday;
    case rkDaily:
        return when != TLineMoment::Unread && when <= day.julianDay;
    case rkMonthly:
        // "Last" follows the held day of the month too: it is due when that names the month's last day.
        return when == day.dayOfMonth || (when == TLineMoment::LastDayOfMonth && day.dayOfMonth == day.monthLength);
    }
    return false;
}

// The exact check of one second of the day: the line's time names that second and its day is due.
bool IsDueAtTick(TReminderKind kind, const TLineMoment& moment, int second, const TDueDay& day);

// The interval repeat: a one-time line of the day whose time of day has come (whole seconds).
bool isDueForRepeat(const TLineMoment& moment, const TDueDay& day, const TTime& now);

// The start-up catch-up: nothing when the main window was closed today; a line of the day whose time lies
// before the start (weekly, daily, monthly: with its fraction) or, for one-time lines while the repeat is
// off, before currentTime in whole seconds.
struct TCatchUpContext {
    TTime startTime;
    bool closedToday = false;
    TDueDay day;
    bool repeatOn = false;
    TTime currentTime;
};
bool IsDueForCatchUp(TReminderKind kind, const TLineMoment& moment, const TCatchUpContext& context);
