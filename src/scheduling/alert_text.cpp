// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alert_text.h"

#include "model/date_time_text.h"

namespace {

const QString CR = QStringLiteral("\r");

QString banner(TReminderKind kind, TAlertOccasion occasion) {
    const QString spaces18(18, QLatin1Char(' '));
    switch (kind) {
    case rkOnce:
        return QString(20, QLatin1Char(' ')) + QStringLiteral("REMINDER") + spaces18 + CR + CR +
               (occasion == aoTest ? QStringLiteral("Today is. ") : QStringLiteral("Today is... "));
    case rkWeekly:
        return spaces18 + QStringLiteral("WEEKLY REMINDER") + spaces18 + CR + CR + QStringLiteral("Today is... ");
    case rkDaily:
        return spaces18 + QStringLiteral("DAILY REMINDER") + spaces18 + CR + CR + QStringLiteral("Today is... ");
    case rkMonthly:
        return spaces18 + QStringLiteral("MONTHLY  REMINDER") + QString(14, QLatin1Char(' ')) + CR + CR +
               QStringLiteral("Today is... ");
    }
    Q_UNREACHABLE();
}

} // namespace

QString ComposeAlertText(TReminderKind kind, TAlertOccasion occasion, const QString& messageText,
                         const TDateTime& moment, const TFormatSettings& fs) {
    const bool oneTimeTest = kind == rkOnce && occasion == aoTest;
    const QString timePhrase = oneTimeTest ? QStringLiteral(" The Time is. ") : QStringLiteral(" The Time is... ");
    const QString breakBeforeMessage = kind == rkOnce && occasion == aoExactCheck ? CR : CR + CR;
    return banner(kind, occasion) +
           FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy,"), moment.date, moment.time, fs) + CR + timePhrase +
           FormatDateTime(QStringLiteral("h:mm AM/PM"), moment.date, moment.time, fs) + breakBeforeMessage +
           messageText;
}
