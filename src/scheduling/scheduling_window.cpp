// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/scheduling_window.h"

#include "model/date_time_text.h"

void RollOverDay(TSchedulingWindow& window, const QDate& today) {
    window.setEntryDates(today);
    const QString weekday = dayName(today);
    window.setEntryDayName(weekday);
    window.setHeldDayName(weekday);
    const QString dayOfMonth = dayOfMonthText(today);
    window.setEntryDayOfMonth(dayOfMonth);
    window.setHeldDayOfMonth(dayOfMonth);
}
