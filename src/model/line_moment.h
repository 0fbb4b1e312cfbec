// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"
#include "model/reminder_line.h"

#include <QDate>
#include <QString>
#include <optional>

// A line's texts are read in the lists' forms (fs), else in every other form the program knows, in this
// order: fs.otherLineForms, the C forms, ISO 8601. The first form that reads a text decides, so a date
// that is ambiguous (3/4/27) reads as the lists' forms say.
std::optional<TTime> readLineTime(const QString& text, const TFormatSettings& fs);
std::optional<QDate> readLineDate(const QString& text, const TFormatSettings& fs, const QDate& today);
// A weekly line's day: the program's day names, in any letter case; 1 is Sunday.
std::optional<int> readWeekday(QStringView text);
// A weekly or monthly line's day as the user types it (a page, the command line), as the line keeps it: a
// day's name or the month's last day in the user's language, in any letter case, becomes the program's own
// word; any other text stays as typed. The lists keep the program's words in every language.
QString dayForList(TReminderKind kind, const QString& typed);
// A weekly or monthly line's day as a field shows it: a day the program's words name, in the user's language;
// any other text as it stands.
QString dayForField(TReminderKind kind, const QString& listText);
// A day of the month: 1 to 31, blanks and leading zeros allowed.
std::optional<int> readDayOfMonth(QStringView text);
// A monthly line's day: a day of the month, or "Last" in any letter case (TLineMoment::LastDayOfMonth).
std::optional<int> readMonthlyDay(QStringView text);

// What decides when a line is due, read once from its texts: its time of day and its when-part as a number
// (a one-time or daily line's date as a Julian day, a weekly line's DayOfWeek, a monthly line's day).
struct TLineMoment {
    static constexpr qint32 Unread = -1;
    // A monthly line's "Last": the month's last day, whatever its length. Its text is a word, not a number, so
    // that a program that knows only the days 1 to 31 reports such a line as unreadable rather than move it.
    static constexpr qint32 LastDayOfMonth = 32;
    qint32 msecs = Unread;
    qint32 when = Unread;
    bool timeRead() const { return msecs != Unread; }
    bool whenRead() const { return when != Unread; }
    bool read() const { return timeRead() && whenRead(); }
    int second() const { return msecs / 1000; }
    TTime time() const { return TTime::fromMSecs(msecs); }
};

// The when-part alone, as readLineMoment reads it.
qint32 readWhen(TReminderKind kind, const QString& whenText, const TFormatSettings& fs, const QDate& today);
// A when-part as read, written again: a date in fs's short date form, the day's name, the day of the month.
QString writeWhen(TReminderKind kind, qint32 when, const TFormatSettings& fs);
// Why a when-part did not read ("'x' is not a valid date").
QString unreadWhenReason(TReminderKind kind, const QString& whenText);
TLineMoment readLineMoment(TReminderKind kind, const TReminderLineView& parts, const TFormatSettings& fs,
                           const QDate& today);
// The line with its time, and a one-time or daily line's date, written anew in the forms `to`, read as
// readLineMoment reads them (in fs and the forms it names); a line whose texts do not read is given as it
// stands, and so are a weekly or monthly line's day and every message.
QByteArray lineInForms(TReminderKind kind, const QByteArray& line, const TFormatSettings& fs, const TFormatSettings& to,
                       const QDate& today);
// Why a part of a line did not read, as the error names it ("'x' is not a valid time").
QString unreadReason(TReminderKind kind, const TReminderLineView& parts, const TLineMoment& moment);
