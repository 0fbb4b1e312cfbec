// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/due_tests.h"

#include "model/date_time_text.h"

namespace {

QDate dateOf(const QByteArray& whenText, const QDate& today, const TFormatSettings& fs) {
    return StrToDate(fromListText(whenText), fs, today);
}

TTime timeOf(const QByteArray& timeText, const TFormatSettings& fs) {
    return StrToTime(fromListText(timeText), fs);
}

TTime wholeSecondsOf(const TTime& time) {
    return TTime::fromMSecs(time.wholeSeconds() * 1000LL);
}

} // namespace

TDayReferences dayReferencesOf(const QString& dayName, const QString& dayOfMonth) {
    return {toListText(dayName), toListText(dayOfMonth)};
}

bool IsDueAtTick(TReminderKind kind, const TReminderLine& line, const QDate& today, const QByteArray& timeText,
                 const TDayReferences& refs, const TFormatSettings& fs) {
    switch (kind) {
    case rkOnce:
        return dateOf(line.WhenText, today, fs) == today && timeText == line.TimeText;
    case rkWeekly:
        return timeText == line.TimeText && refs.dayStr == line.WhenText;
    case rkDaily:
        return today >= dateOf(line.WhenText, today, fs) && timeText == line.TimeText;
    case rkMonthly:
        return timeText == line.TimeText && refs.monthStr == line.WhenText;
    }
    Q_UNREACHABLE();
}

bool isDueForRepeat(const TReminderLine& line, const QDate& today, const TTime& now, const TFormatSettings& fs) {
    return dateOf(line.WhenText, today, fs) == today && now.wholeSeconds() >= timeOf(line.TimeText, fs).wholeSeconds();
}

bool IsDueForCatchUp(TReminderKind kind, const TReminderLine& line, const TCatchUpContext& context,
                     const TFormatSettings& fs) {
    const bool notClosedToday = context.todayText != context.lastCloseDate;
    switch (kind) {
    case rkWeekly:
        return notClosedToday && timeOf(line.TimeText, fs) < context.startTime && context.refs.dayStr == line.WhenText;
    case rkDaily: {
        const QDate begins = dateOf(line.WhenText, context.today, fs);
        return notClosedToday && context.today >= begins && timeOf(line.TimeText, fs) < context.startTime;
    }
    case rkMonthly:
        return notClosedToday && timeOf(line.TimeText, fs) < context.startTime &&
               context.refs.monthStr == line.WhenText;
    case rkOnce: {
        const QDate date = dateOf(line.WhenText, context.today, fs);
        return !context.repeatOn && notClosedToday && date == context.today &&
               wholeSecondsOf(context.currentTime) > timeOf(line.TimeText, fs);
    }
    }
    Q_UNREACHABLE();
}
