// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/coming_moments.h"

#include "model/date_time_text.h"
#include "model/reminder_line.h"
#include "scheduling/due_tests.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Every day of the month (the last included) comes again within this many days: from the 31st of March,
// after its time, the next 31st is the 31st of May.
constexpr int MonthlySearchDays = 62;
constexpr int WeeklySearchDays = 8;

// The line's first due day from today on whose moment lies after nowSecond (today) or at all (later days).
std::optional<QDate> firstDueDay(TReminderKind kind, const TLineMoment& moment, const std::vector<TDueDay>& days,
                                 const QDate& today, int nowSecond) {
    const auto dueOn = [&](const QDate& date, const TDueDay& day) {
        return dueOnDay(kind, moment.when, day) && (date > today || moment.second() > nowSecond);
    };
    if (kindInfo(kind).when == wkDate) {
        // A date's line is due on that date (once) or from it on (daily): no need to walk up to it.
        const QDate from = std::max(today, QDate::fromJulianDay(moment.when));
        for (const QDate& date : {from, from.addDays(1)})
            if (dueOn(date, TDueDay::of(date)))
                return date;
        return std::nullopt;
    }
    const int searched = kindInfo(kind).when == wkDayName ? WeeklySearchDays : MonthlySearchDays;
    for (int offset = 0; offset < searched; ++offset)
        if (dueOn(today.addDays(offset), days[size_t(offset)]))
            return today.addDays(offset);
    return std::nullopt;
}

} // namespace

std::vector<TComingMoment> comingMoments(const TKindMoments& moments, const TDateTime& now, qsizetype count) {
    std::vector<TDueDay> days;
    days.reserve(MonthlySearchDays);
    for (int offset = 0; offset < MonthlySearchDays; ++offset)
        days.push_back(TDueDay::of(now.date.addDays(offset)));
    const int nowSecond = now.time.wholeSeconds();
    std::vector<TComingMoment> coming;
    for (const TReminderKind kind : AllReminderKinds) {
        if (!moments[kind])
            continue;
        const std::vector<TLineMoment>& kindMoments = *moments[kind];
        for (size_t position = 0; position < kindMoments.size(); ++position) {
            const TLineMoment& moment = kindMoments[position];
            if (!moment.read())
                continue;
            if (const std::optional<QDate> day = firstDueDay(kind, moment, days, now.date, nowSecond))
                coming.push_back({{*day, TTime::fromMSecs(moment.second() * 1000LL)}, kind, qsizetype(position)});
        }
    }
    const auto soonest = [](const TComingMoment& a, const TComingMoment& b) {
        return std::tuple(a.at.date, a.at.time, a.kind, a.position) <
               std::tuple(b.at.date, b.at.time, b.kind, b.position);
    };
    const auto shown = coming.begin() + std::min<qsizetype>(std::max<qsizetype>(count, 0), qsizetype(coming.size()));
    std::partial_sort(coming.begin(), shown, coming.end(), soonest);
    coming.erase(shown, coming.end());
    return coming;
}

std::shared_ptr<const std::vector<TLineMoment>> readListMoments(TReminderKind kind, const QList<QByteArray>& lines,
                                                                const TFormatSettings& fs, const QDate& today) {
    auto moments = std::make_shared<std::vector<TLineMoment>>();
    moments->reserve(size_t(lines.size()));
    for (const QByteArray& line : lines)
        moments->push_back(readLineMoment(kind, splitLine(line), fs, today));
    return moments;
}

QString comingText(const TComingMoment& coming, const QByteArray& message, const QDate& today) {
    const TFormatSettings& iso = TFormatSettings::iso8601();
    const QString time = TimeToStr(coming.at.time, iso);
    return (coming.at.date == today ? time : DateToStr(coming.at.date, iso) + QLatin1Char(' ') + time) +
           QLatin1Char(' ') + fromListText(message);
}
