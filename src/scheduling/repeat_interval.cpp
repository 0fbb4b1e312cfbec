// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/repeat_interval.h"

#include <algorithm>

int repeatInterval(int hours, int minutes) {
    return std::clamp(hours, 0, MaxRepeatHours) * 60 + std::clamp(minutes, 0, MaxRepeatMinutes);
}

int repeatPeriodMSecs(int intervalMinutes) {
    return std::clamp(intervalMinutes, 0, MaxRepeatInterval) * 60'000;
}
