// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_kind.h"

#include <QString>
#include <optional>

// Who raises an alert; with the kind it selects the wording and the line breaks.
enum TAlertOccasion { aoExactCheck, aoIntervalRepeat, aoCatchUp, aoTest };

// Banner, "dddd, mmmm d, yyyy,", CR, time phrase, "h:mm AM/PM", one or two CRs, the message unchanged.
// The moment is the one at which the alert is raised. When a due moment is given and the alert comes more
// than a minute after it, the late line follows the time line after one more CR.
QString ComposeAlertText(TReminderKind kind, TAlertOccasion occasion, const QString& messageText,
                         const TDateTime& moment, const TFormatSettings& fs,
                         const std::optional<TDateTime>& due = std::nullopt);

// " It was due at 9:00:00 AM." (the time text), with " on " and the date text before the full stop when it
// was due on an earlier day; empty when the moment is at most a minute after due.
QString lateLine(const TDateTime& due, const TDateTime& moment, const TFormatSettings& fs);
