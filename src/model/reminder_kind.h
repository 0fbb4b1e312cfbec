// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The four kinds, in page order; the number (1 to 4) is the one setting names carry.
enum TReminderKind { rkOnce, rkWeekly, rkDaily, rkMonthly };

inline constexpr std::array<TReminderKind, 4> AllReminderKinds{rkOnce, rkWeekly, rkDaily, rkMonthly};

struct TReminderKindInfo {
    int number;                        // 1 to 4
    const char* pageCaption;           // "Reminder", "Weekly Reminder", ...
    const char* listControlName;       // "TabbedList1" ...
    const char* listFileName;          // "Message.lst" ...
    const char* removeAllConfirmation; // asked by Remove All
};

const TReminderKindInfo& KindInfo(TReminderKind kind);
