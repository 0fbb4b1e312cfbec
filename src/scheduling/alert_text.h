// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"

#include <QString>

// Who raises an alert; with the kind it selects the wording and the line breaks.
enum TAlertOccasion { aoExactCheck, aoIntervalRepeat, aoCatchUp, aoTest };

// Banner, "dddd, mmmm d, yyyy,", CR, time phrase, "h:mm AM/PM", one or two CRs, the message unchanged.
// The moment is the one at which the alert is raised.
QString ComposeAlertText(TReminderKind kind, TAlertOccasion occasion, const QString& messageText,
                         const TDateTime& moment, const TFormatSettings& fs);
