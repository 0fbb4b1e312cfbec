// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alert_text.h"

#include "model/date_time_text.h"

namespace {

const QString CR = QStringLiteral("\r");
constexpr qint64 LateAfterMSecs = 60'000;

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

QString LateLine(const TDateTime& due, const TDateTime& moment, const TFormatSettings& fs) {
    // Wall-clock distance, as the user reads the two times.
    const qint64 late =
        due.date.daysTo(moment.date) * 86'400'000LL + moment.time.roundedMSecs() - due.time.roundedMSecs();
    if (late <= LateAfterMSecs)
        return {};
    const QString on = due.date < moment.date ? QStringLiteral(" on ") + DateToStr(due.date, fs) : QString();
    return QStringLiteral(" It was due at ") + TimeToStr(due.time, fs) + on + QStringLiteral(".");
}

QString ComposeAlertText(TReminderKind kind, TAlertOccasion occasion, const QString& messageText,
                         const TDateTime& moment, const TFormatSettings& fs, const std::optional<TDateTime>& due) {
    const bool oneTimeTest = kind == rkOnce && occasion == aoTest;
    const QString timePhrase = oneTimeTest ? QStringLiteral(" The Time is. ") : QStringLiteral(" The Time is... ");
    const QString breakBeforeMessage = kind == rkOnce && occasion == aoExactCheck ? CR : CR + CR;
    const QString lateLine = due ? LateLine(*due, moment, fs) : QString();
    return banner(kind, occasion) +
           FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy,"), moment.date, moment.time, fs) + CR + timePhrase +
           FormatDateTime(QStringLiteral("h:mm AM/PM"), moment.date, moment.time, fs) +
           (lateLine.isEmpty() ? QString() : CR + lateLine) + breakBeforeMessage + messageText;
}
