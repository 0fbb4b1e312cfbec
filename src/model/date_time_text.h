// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The program's own day names, indexed by DayOfWeek - 1; never translated, weekly lines match these.
extern const std::array<QString, 7> WeekdayNames;

// Writes a date and time with a mask (d, m, y, h, n, s runs, AM/PM, A/P, AMPM, quotes, / and :).
QString FormatDateTime(const QString& mask, const QDate& date, const TTime& time, const TFormatSettings& fs);
// The time text: the time written with the long time form.
QString TimeToStr(const TTime& time, const TFormatSettings& fs);
// The date text: the date written with the short date form.
QString DateToStr(const QDate& date, const TFormatSettings& fs);
// Reads a time text back; throws EConvertError "'%s' is not a valid time".
TTime StrToTime(const QString& text, const TFormatSettings& fs);
// Reads a date text back; two-number dates take the year of today, short years the fifty-year window
// around it. Throws EConvertError "'%s' is not a valid date".
QDate StrToDate(const QString& text, const TFormatSettings& fs, const QDate& today);
// The same readings without an error, for texts read by the million: nullopt where they would throw.
std::optional<TTime> tryStrToTime(const QString& text, const TFormatSettings& fs);
std::optional<QDate> tryStrToDate(const QString& text, const TFormatSettings& fs, const QDate& today);

// 1 is Sunday, 7 is Saturday.
int DayOfWeek(const QDate& date);
QString IntToStr(int value);
// WeekdayNames[DayOfWeek(date) - 1]
QString dayName(const QDate& date);
// "1" to "31", no leading zero.
QString dayOfMonthText(const QDate& date);
