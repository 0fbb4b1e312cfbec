// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/handler_ref.h"
#include "model/reminder_kind.h"
#include "model/reminder_list.h"
#include "scheduling/alert_presenter.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>

// What the alarm engine needs from the main window: the clock labels, the entry fields the day rollover
// sets, the kinds' sounds as the pages hold them, and the program's error box. Nothing is cached from it,
// so every change is seen at the next read.
class TSchedulingWindow {
public:
    virtual ~TSchedulingWindow() = default;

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

    // A kind's sound as it is set at this moment.
    virtual TAlarmSound alarmSound(TReminderKind kind) const = 0;
    // The stored last-close date text ("Last Boot", " Date"); empty when absent.
    virtual QString lastCloseDate() const = 0;

    // Runs one of the engine's handlers: an error ends it and is shown in the standard error box, as is
    // what else it left to report. Returns false when it failed.
    virtual bool runGuarded(THandlerRef handler) = 0;
    // Whether runGuarded would find something left to report after a handler that did not fail (a setting
    // read as its default).
    virtual bool hasReports() const = 0;
    // The standard error box with the message; returns when it is closed.
    virtual void showError(const QString& message) = 0;
};

// The engine's state that the scans read and the day rollover writes: the four lists (live for the whole
// run) and the held day references the weekly and monthly rules compare with, the day name and the
// day-of-month text of the day last rolled over to.
struct TSchedulingState {
    explicit TSchedulingState(const TListLocation& location) {
        for (const TReminderKind kind : AllReminderKinds)
            lists[kind] = std::make_unique<TReminderList>(kind, location);
    }
    TReminderList& list(TReminderKind kind) const { return *lists[kind]; }

    std::array<std::unique_ptr<TReminderList>, ReminderKindCount> lists;
    QString heldDayName;
    QString heldDayOfMonth;
    // Whether the interval repeat is on (the repeat timer runs).
    bool repeatOn = false;
};

// The day rollover for the given date: entry dates, weekly day field and held day name, monthly day field and
// held day of month.
void RollOverDay(TSchedulingState& state, TSchedulingWindow& window, const QDate& today);
