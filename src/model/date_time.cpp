// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time.h"

#include <QDateTime>

TDateTime TSystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), TTime::fromQTime(now.time())};
}
