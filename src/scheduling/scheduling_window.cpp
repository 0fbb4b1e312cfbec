// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/scheduling_window.h"

#include "model/date_time_text.h"

void RollOverDay(TSchedulingState& state, TSchedulingWindow& window, const QDate& today) {
    window.setEntryDates(today);
    state.heldDayName = dayName(today);
    window.setEntryDayName(state.heldDayName);
    state.heldDayOfMonth = dayOfMonthText(today);
    window.setEntryDayOfMonth(state.heldDayOfMonth);
}
