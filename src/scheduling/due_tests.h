// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_line.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The held day name and day-of-month text as list bytes, compared byte for byte with WhenText.
struct TDayReferences {
    QByteArray dayStr;
    QByteArray monthStr;
};
TDayReferences dayReferencesOf(const QString& dayName, const QString& dayOfMonth);

// The exact check of one second: timeText is the time text of that second, today the date it belongs to.
// The when-part is tested first. Throws EConvertError when a one-time or daily WhenText is not a date.
bool IsDueAtTick(TReminderKind kind, const TReminderLine& line, const QDate& today, const QByteArray& timeText,
                 const TDayReferences& refs, const TFormatSettings& fs);

// The interval repeat: a one-time line of today whose time of day has come (whole seconds).
// Throws EConvertError when WhenText is not a date or, for a line of today, TimeText is not a time.
bool isDueForRepeat(const TReminderLine& line, const QDate& today, const TTime& now, const TFormatSettings& fs);

// The start-up catch-up. A kind's conditions are tested in a fixed order and the test stops at the first
// that fails, so a text that does not convert throws EConvertError only when its condition is reached.
// startTime keeps its fraction; currentTime counts in whole seconds (one-time lines only).
struct TCatchUpContext {
    TTime startTime;
    QString lastCloseDate;
    QDate today;
    QString todayText;
    TDayReferences refs;
    bool repeatOn = false;
    TTime currentTime;
};
bool IsDueForCatchUp(TReminderKind kind, const TReminderLine& line, const TCatchUpContext& context,
                     const TFormatSettings& fs);
