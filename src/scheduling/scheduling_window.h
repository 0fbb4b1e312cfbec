// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "scheduling/alert_presenter.h"

#include <QDate>
#include <QString>

// The main window's state that the scheduling reads and writes. The window owns all of it; nothing is
// cached here, so every edit is seen at the next read.
class TSchedulingWindow {
public:
    virtual ~TSchedulingWindow() = default;

    // The live list of a kind (TabbedList1 to TabbedList4); the reference stays valid for the whole run.
    virtual TReminderList& list(TReminderKind kind) = 0;

    // The day references: editDayStr (today's day name) and editMonthStr (today's day-of-month text).
    virtual QString editDayStr() const = 0;
    virtual void setEditDayStr(const QString& text) = 0;
    virtual QString editMonthStr() const = 0;
    virtual void setEditMonthStr(const QString& text) = 0;

    // Whether any clock label can be seen; hidden ones are set when they are shown.
    virtual bool clockLabelsShown() const = 0;
    // stxtRemind, stxtWeek, stxtMonth, stxtDaily, in that order, to the current time text.
    virtual void setClockLabels(const QString& timeText) = 0;
    // The date of DTPWeekEvents, DTPEvents, DTPDailyEvents, DTPMonthEvents, in that order; time pickers untouched.
    virtual void setEntryDates(const QDate& date) = 0;
    // The text of cbDay (weekly day field).
    virtual void setEntryDayName(const QString& dayName) = 0;
    // The text of cbDays (monthly day field).
    virtual void setEntryDayOfMonth(const QString& dayText) = 0;

    // Whether the interval repeat is on (the repeat timer's interval is not 0).
    virtual bool repeatOn() const = 0;
    // A kind's sound as it is set at this moment.
    virtual TAlarmSound alarmSound(TReminderKind kind) const = 0;
    // The stored last-close date text ("Last Boot", " Date"); empty when absent.
    virtual QString lastCloseDate() const = 0;
};

// The day rollover for the given date: entry dates, cbDay then editDayStr, cbDays then editMonthStr.
void RollOverDay(TSchedulingWindow& window, const QDate& today);
