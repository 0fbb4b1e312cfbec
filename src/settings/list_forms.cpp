// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/list_forms.h"

#include "model/date_time_text.h"

namespace {

std::optional<QChar> oneCharacter(const QString& text) {
    return text.size() == 1 ? std::optional<QChar>(text.at(0)) : std::nullopt;
}

// Whether a sample date and time written in the forms read back as written: settings edited by hand
// may hold forms that do not.
bool readsBack(const TFormatSettings& fs) {
    const QDate date(2027, 3, 10);
    const TTime time = TTime::fromHMS(17, 5, 9);
    const std::optional<QDate> readDate = tryStrToDate(DateToStr(date, fs), fs, date);
    const std::optional<TTime> readTime = tryStrToTime(TimeToStr(time, fs), fs);
    return readDate == date && readTime && readTime->wholeSeconds() == time.wholeSeconds();
}

} // namespace

std::optional<TFormatSettings> readForms(const TSettingsStore& settings, const SettingsKeys::TFormKeys& keys,
                                         const TFormatSettings& desktop) {
    const std::optional<QChar> dateSeparator = oneCharacter(settings.read(keys.dateSeparator));
    const std::optional<QChar> timeSeparator = oneCharacter(settings.read(keys.timeSeparator));
    const std::optional<QChar> decimalSeparator = oneCharacter(settings.read(keys.decimalSeparator));
    if (!dateSeparator || !timeSeparator || !decimalSeparator)
        return std::nullopt;
    TFormatSettings fs = desktop;
    fs.otherLineForms.clear();
    fs.shortDateFormat = settings.read(keys.shortDateFormat);
    fs.dateSeparator = *dateSeparator;
    fs.longTimeFormat = settings.read(keys.longTimeFormat);
    fs.timeSeparator = *timeSeparator;
    fs.decimalSeparator = *decimalSeparator;
    fs.timeAMString = settings.read(keys.amDesignator);
    fs.timePMString = settings.read(keys.pmDesignator);
    fs.localeName = settings.read(keys.locale);
    if (fs.shortDateFormat.isEmpty() || fs.longTimeFormat.isEmpty() || !readsBack(fs))
        return std::nullopt;
    return fs;
}

void writeForms(TSettingsStore& settings, const SettingsKeys::TFormKeys& keys, const TFormatSettings& forms) {
    settings.write(TSettingsChanges()
                       .set(keys.shortDateFormat, forms.shortDateFormat)
                       .set(keys.dateSeparator, QString(forms.dateSeparator))
                       .set(keys.longTimeFormat, forms.longTimeFormat)
                       .set(keys.timeSeparator, QString(forms.timeSeparator))
                       .set(keys.decimalSeparator, QString(forms.decimalSeparator))
                       .set(keys.amDesignator, forms.timeAMString)
                       .set(keys.pmDesignator, forms.timePMString)
                       .set(keys.locale, forms.localeName));
}

TFormatSettings withListForms(const TFormatSettings& desktop, const TFormatSettings& lists) {
    TFormatSettings fs = desktop;
    fs.otherLineForms.clear();
    if (lists.sameTextForms(desktop))
        return fs;
    fs.shortDateFormat = lists.shortDateFormat;
    fs.dateSeparator = lists.dateSeparator;
    fs.longTimeFormat = lists.longTimeFormat;
    fs.timeSeparator = lists.timeSeparator;
    fs.decimalSeparator = lists.decimalSeparator;
    fs.timeAMString = lists.timeAMString;
    fs.timePMString = lists.timePMString;
    fs.localeName = lists.localeName;
    fs.otherLineForms = {desktop};
    fs.otherLineForms.front().otherLineForms.clear();
    return fs;
}
