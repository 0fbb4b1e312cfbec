// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/due_tests.h"

#include "model/date_time_text.h"

TDueDay TDueDay::of(const QDate& date) {
    return {qint32(date.toJulianDay()), DayOfWeek(date), date.day(), date.daysInMonth()};
}

TDueDay TDueDay::held(const QDate& date, const QString& dayName, const QString& dayOfMonth) {
    const std::optional<int> weekday = readWeekday(dayName);
    const std::optional<int> day = readDayOfMonth(dayOfMonth);
    return {qint32(date.toJulianDay()), weekday.value_or(TLineMoment::Unread), day.value_or(TLineMoment::Unread),
            date.daysInMonth()};
}

bool IsDueAtTick(TReminderKind kind, const TLineMoment& moment, int second, const TDueDay& day) {
    return moment.read() && moment.second() == second && dueOnDay(kind, moment.when, day);
}

bool isDueForRepeat(const TLineMoment& moment, const TDueDay& day, const TTime& now) {
    return moment.read() && dueOnDay(rkOnce, moment.when, day) && now.wholeSeconds() >= moment.second();
}

bool IsDueForCatchUp(TReminderKind kind, const TLineMoment& moment, const TCatchUpContext& context) {
    if (context.closedToday || !moment.read() || !dueOnDay(kind, moment.when, context.day))
        return false;
    if (kind == rkOnce)
        return !context.repeatOn && TTime::fromMSecs(context.currentTime.wholeSeconds() * 1000LL) > moment.time();
    return moment.time() < context.startTime;
}
