// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling/alert_text.h"

#include "model/date_time_text.h"

#include <QCoreApplication>

namespace {

const QString CR = QStringLiteral("\r");
constexpr qint64 LateAfterMSecs = 60'000;

// The kind's word between blanks, then the date's lead-in.
QString banner(TReminderKind kind, bool oneTimeTest) {
    const TReminderKindInfo& info = kindInfo(kind);
    return QString(info.bannerIndent, QLatin1Char(' ')) +
           QCoreApplication::translate("TReminderKind", info.bannerWord) + QString(info.bannerTrail, QLatin1Char(' ')) +
           CR + CR +
           (oneTimeTest ? QCoreApplication::translate("TAlertText", "Today is. ")
                        : QCoreApplication::translate("TAlertText", "Today is... "));
}

// The masks of the date and the time, in the order and the clock of the user's language.
QString dateMask() {
    //: A mask: dddd is the day's name, mmmm the month's, d the day, yyyy the year; text in "double quotes" is kept.
    return QCoreApplication::translate("TAlertText", "dddd, mmmm d, yyyy,");
}
QString timeMask() {
    //: A mask: h the hour, mm the minutes; with AM/PM the clock counts 12 hours, without it 24.
    return QCoreApplication::translate("TAlertText", "h:mm AM/PM");
}

} // namespace

QString lateLine(const TDateTime& due, const TDateTime& moment, const TFormatSettings& fs) {
    // Wall-clock distance, as the user reads the two times.
    const qint64 late =
        due.date.daysTo(moment.date) * 86'400'000LL + moment.time.roundedMSecs() - due.time.roundedMSecs();
    if (late <= LateAfterMSecs)
        return {};
    if (due.date < moment.date)
        return QCoreApplication::translate("TAlertText", " It was due at %1 on %2.")
            .arg(TimeToStr(due.time, fs), DateToStr(due.date, fs));
    return QCoreApplication::translate("TAlertText", " It was due at %1.").arg(TimeToStr(due.time, fs));
}

QString ComposeAlertText(TReminderKind kind, TAlertOccasion occasion, const QString& messageText,
                         const TDateTime& moment, const TFormatSettings& fs, const std::optional<TDateTime>& due) {
    const bool oneTimeTest = kind == rkOnce && occasion == aoTest;
    const QString timePhrase = oneTimeTest ? QCoreApplication::translate("TAlertText", " The Time is. ")
                                           : QCoreApplication::translate("TAlertText", " The Time is... ");
    const QString breakBeforeMessage = kind == rkOnce && occasion == aoExactCheck ? CR : CR + CR;
    const QString late = due ? lateLine(*due, moment, fs) : QString();
    return banner(kind, oneTimeTest) + FormatDateTime(dateMask(), moment.date, moment.time, fs) + CR + timePhrase +
           FormatDateTime(timeMask(), moment.date, moment.time, fs) + (late.isEmpty() ? QString() : CR + late) +
           breakBeforeMessage + messageText;
}
