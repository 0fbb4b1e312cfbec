// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interval repeat of one-time reminders: T = hours x 60 + minutes, each number brought into its
// box's range (hours 0 to 24, minutes 0 to 60), so T runs from 0 to 1500; 0 means the repeat is off.
inline constexpr int MaxRepeatHours = 24;
inline constexpr int MaxRepeatMinutes = 60;
inline constexpr int MaxRepeatInterval = MaxRepeatHours * 60 + MaxRepeatMinutes;

int repeatInterval(int hours, int minutes);
// The timer period for T minutes, T brought into 0 to 1500 first (a stored value may be anything):
// T x 60000 ms, at most 90,000,000.
int repeatPeriodMSecs(int intervalMinutes);
