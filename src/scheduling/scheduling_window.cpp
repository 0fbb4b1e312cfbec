// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/scheduling_window.h"

#include "model/date_time_text.h"

void RollOverDay(TSchedulingWindow& window, const QDate& today) {
    window.setEntryDates(today);
    const QString dayName = DayName(today);
    window.setEntryDayName(dayName);
    window.setHeldDayName(dayName);
    const QString dayOfMonth = DayOfMonthText(today);
    window.setEntryDayOfMonth(dayOfMonth);
    window.setHeldDayOfMonth(dayOfMonth);
}
