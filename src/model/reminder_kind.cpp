// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reminder_kind.h"

namespace {
constexpr std::array<TReminderKindInfo, 4> KindTable{{
    {1, "Reminder", "TabbedList1", "Message.lst",
     "Are you sure that you want to remove all your Reminders from this page?"},
    {2, "Weekly Reminder", "TabbedList2", "DayMessage.lst",
     "Are you sure that you want to remove all your Weekly Reminders from this page?"},
    {3, "Daily Reminder", "TabbedList3", "DailyMessage.lst",
     "Are you sure that you want to remove all your Daily Reminders from this page?"},
    {4, "Monthly Reminder", "TabbedList4", "MonthMessage.lst",
     "Are you sure that you want to remove all your Monthly Reminders from this page?"},
}};
} // namespace

const TReminderKindInfo& KindInfo(TReminderKind kind) {
    return KindTable.at(std::size_t(kind));
}
