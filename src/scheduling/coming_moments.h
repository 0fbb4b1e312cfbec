// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/line_moment.h"
#include "model/reminder_kind.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <memory>
#include <vector>

// The moments of each kind's lines, in list order (as the scans read them).
using TKindMoments = std::array<std::shared_ptr<const std::vector<TLineMoment>>, ReminderKindCount>;

// A moment at which a line is due: its date and second, its kind and its place in the list's lines.
struct TComingMoment {
    TDateTime at;
    TReminderKind kind = rkOnce;
    qsizetype position = 0;
};

// The first `count` of the lines' next moments after now's second, one a line, by their kinds' rules (against
// each day's own weekday and day of the month), soonest first, then in page and list order; a line that does
// not read has none. The repeat of one-time lines is not among them.
std::vector<TComingMoment> comingMoments(const TKindMoments& moments, const TDateTime& now, qsizetype count);

// The lines' moments read as a scan reads them, for the lines of the kind as they are given.
std::shared_ptr<const std::vector<TLineMoment>> readListMoments(TReminderKind kind, const QList<QByteArray>& lines,
                                                                const TFormatSettings& fs, const QDate& today);

// A coming moment for a tool tip: "17:00:00 Put the bins out", with the date first when it is not today's
// ("2027-03-10 17:00:00 Water the plants").
QString comingText(const TComingMoment& coming, const QByteArray& message, const QDate& today);
