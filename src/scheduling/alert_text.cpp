// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alert_text.h"

#include "model/date_time_text.h"

namespace {

const QString CR = QStringLiteral("\r");
constexpr qint64 LateAfterMSecs = 60'000;

// The kind's word between blanks, then the date's lead-in.
QString banner(TReminderKind kind, bool oneTimeTest) {
    const TReminderKindInfo& info = kindInfo(kind);
    return QString(info.bannerIndent, QLatin1Char(' ')) + QLatin1String(info.bannerWord) +
           QString(info.bannerTrail, QLatin1Char(' ')) + CR + CR +
           (oneTimeTest ? QStringLiteral("Today is. ") : QStringLiteral("Today is... "));
}

} // namespace

QString lateLine(const TDateTime& due, const TDateTime& moment, const TFormatSettings& fs) {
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
    const QString late = due ? lateLine(*due, moment, fs) : QString();
    return banner(kind, oneTimeTest) +
           FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy,"), moment.date, moment.time, fs) + CR + timePhrase +
           FormatDateTime(QStringLiteral("h:mm AM/PM"), moment.date, moment.time, fs) +
           (late.isEmpty() ? QString() : CR + late) + breakBeforeMessage + messageText;
}
