// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/coming_moments.h"

#include "model/date_time_text.h"
#include "model/reminder_line.h"
#include "scheduling/due_tests.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

// Every day of the month (the last included) comes again within this many days: from the 31st of March,
// after its time, the next 31st is the 31st of May.
constexpr int MonthlySearchDays = 62;
constexpr int WeeklySearchDays = 8;

// The first day from today on (or from tomorrow on) on which a line of the kind whose when-part reads as `when`
// is due; `days` are the days from today on.
std::optional<QDate> firstDueDay(TReminderKind kind, qint32 when, bool fromTomorrow, const std::vector<TDueDay>& days,
                                 const QDate& today) {
    if (kindInfo(kind).when == wkDate) {
        // A date's line is due on that date (once) or from it on (daily): no need to walk up to it.
        const QDate from = std::max(today.addDays(fromTomorrow ? 1 : 0), QDate::fromJulianDay(when));
        return dueOnDay(kind, when, TDueDay::of(from)) ? std::optional(from) : std::nullopt;
    }
    const int searched = kindInfo(kind).when == wkDayName ? WeeklySearchDays : MonthlySearchDays;
    for (int offset = fromTomorrow ? 1 : 0; offset < searched; ++offset)
        if (dueOnDay(kind, when, days[size_t(offset)]))
            return today.addDays(offset);
    return std::nullopt;
}

bool sooner(const TComingMoment& a, const TComingMoment& b) {
    return std::tuple(a.at.date, a.at.time, a.kind, a.position) < std::tuple(b.at.date, b.at.time, b.kind, b.position);
}

} // namespace

std::vector<TComingMoment> comingMoments(const TKindMoments& moments, const TDateTime& now, qsizetype count) {
    std::vector<TDueDay> days;
    days.reserve(MonthlySearchDays);
    for (int offset = 0; offset < MonthlySearchDays; ++offset)
        days.push_back(TDueDay::of(now.date.addDays(offset)));
    const int nowSecond = now.time.wholeSeconds();
    // The soonest `count` so far, the latest of them on top: a list of millions keeps only those.
    std::vector<TComingMoment> coming;
    for (const TReminderKind kind : AllReminderKinds) {
        if (!moments[kind] || count < 1)
            continue;
        // A day name's or a day of the month's first due days, found once for each (from today, from tomorrow).
        std::array<std::array<std::optional<std::optional<QDate>>, 2>, TLineMoment::LastDayOfMonth + 1> found;
        const bool smallWhen = kindInfo(kind).when != wkDate;
        const std::vector<TLineMoment>& kindMoments = *moments[kind];
        for (size_t position = 0; position < kindMoments.size(); ++position) {
            const TLineMoment& moment = kindMoments[position];
            if (!moment.read())
                continue;
            const bool fromTomorrow = moment.second() <= nowSecond;
            std::optional<QDate> day;
            if (smallWhen && moment.when >= 0 && moment.when < qint32(found.size())) {
                std::optional<std::optional<QDate>>& known = found[size_t(moment.when)][fromTomorrow];
                if (!known)
                    known = firstDueDay(kind, moment.when, fromTomorrow, days, now.date);
                day = *known;
            } else {
                day = firstDueDay(kind, moment.when, fromTomorrow, days, now.date);
            }
            if (!day)
                continue;
            const TComingMoment next{{*day, TTime::fromMSecs(moment.second() * 1000LL)}, kind, qsizetype(position)};
            if (qsizetype(coming.size()) < count) {
                coming.push_back(next);
                std::push_heap(coming.begin(), coming.end(), sooner);
            } else if (sooner(next, coming.front())) {
                std::pop_heap(coming.begin(), coming.end(), sooner);
                coming.back() = next;
                std::push_heap(coming.begin(), coming.end(), sooner);
            }
        }
    }
    std::sort_heap(coming.begin(), coming.end(), sooner);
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
