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

    // The live list of a kind; the reference stays valid for the whole run.
    virtual TReminderList& list(TReminderKind kind) = 0;

    // The held day references the weekly and monthly due tests compare with: the day name and the
    // day-of-month text of the day the window last rolled over to.
    virtual QString heldDayName() const = 0;
    virtual void setHeldDayName(const QString& text) = 0;
    virtual QString heldDayOfMonth() const = 0;
    virtual void setHeldDayOfMonth(const QString& text) = 0;

    // Whether any clock label can be seen; hidden ones are set when they are shown.
    virtual bool clockLabelsShown() const = 0;
    // Every kind's clock label to the current time text.
    virtual void setClockLabels(const QString& timeText) = 0;
    // The date of every kind's entry date picker; the time pickers stay as they are.
    virtual void setEntryDates(const QDate& date) = 0;
    // The text of the weekly entry's day field.
    virtual void setEntryDayName(const QString& dayName) = 0;
    // The text of the monthly entry's day field.
    virtual void setEntryDayOfMonth(const QString& dayText) = 0;

    // Whether the interval repeat is on (the repeat timer's interval is not 0).
    virtual bool repeatOn() const = 0;
    // A kind's sound as it is set at this moment.
    virtual TAlarmSound alarmSound(TReminderKind kind) const = 0;
    // The stored last-close date text ("Last Boot", " Date"); empty when absent.
    virtual QString lastCloseDate() const = 0;
};

// The day rollover for the given date: entry dates, weekly day field then held day name, monthly day field then
// held day of month.
void RollOverDay(TSchedulingWindow& window, const QDate& today);
