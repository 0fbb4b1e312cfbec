// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/format_settings.h"

#include "model/date_time_text.h"

#include <QCoreApplication>

namespace {

const std::array<QString, 7> EnglishLongDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<QString, 7> EnglishShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<QString, 12> EnglishLongMonths{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
const std::array<QString, 12> EnglishShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QChar singleCharOr(const QString& text, QChar fallback) {
    return text.size() == 1 ? text.at(0) : fallback;
}
QString textOr(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

// Qt's short date pattern as our numeric short date form: the order of day, month and year with one
// separator. Patterns with names, literal text or mixed separators would not read back, so they give
// no form and the fallback applies.
bool numericDateForm(const QString& pattern, QString& form, QChar& separator) {
    QString tokens[3];
    int count = 0;
    QChar sep;
    bool seen[3] = {false, false, false};
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        const int slot = c == u'd' ? 0 : c == u'M' ? 1 : c == u'y' ? 2 : -1;
        if (slot >= 0) {
            if (seen[slot] || (slot < 2 && run > 2) || count == 3)
                return false;
            seen[slot] = true;
            const QString letter = slot == 0 ? "d" : slot == 1 ? "m" : "y";
            tokens[count++] = slot == 2 ? QString(run > 2 ? "yyyy" : "yy") : letter.repeated(run);
        } else if (c.isLetter() || c == u'\'') {
            return false;
        } else if (!c.isSpace() && count > 0 && count < 3) {
            if (!sep.isNull() && sep != c)
                return false;
            sep = c;
        }
        i += run;
    }
    if (count != 3 || sep.isNull())
        return false;
    form = tokens[0] + '/' + tokens[1] + '/' + tokens[2];
    separator = sep;
    return true;
}

} // namespace

TFormatSettings TFormatSettings::fallback() {
    TFormatSettings fs;
    fs.shortDateFormat = "m/d/yy";
    fs.dateSeparator = u'/';
    fs.timeSeparator = u':';
    fs.decimalSeparator = u'.';
    fs.timeAMString = "am";
    fs.timePMString = "pm";
    fs.longTimeFormat = buildLongTimeFormat(false, true, false);
    fs.shortDayNames = EnglishShortDays;
    fs.longDayNames = EnglishLongDays;
    fs.shortMonthNames = EnglishShortMonths;
    fs.longMonthNames = EnglishLongMonths;
    return fs;
}

TFormatSettings TFormatSettings::example() {
    TFormatSettings fs = fallback();
    fs.timeAMString = "AM";
    fs.timePMString = "PM";
    return fs;
}

TFormatSettings TFormatSettings::fromLocale(const QLocale& locale) {
    TFormatSettings fs = fallback();
    fs.localeName = locale.name();
    QString form;
    QChar separator;
    if (numericDateForm(locale.dateFormat(QLocale::ShortFormat), form, separator)) {
        fs.shortDateFormat = form;
        fs.dateSeparator = separator;
    }
    fs.decimalSeparator = singleCharOr(locale.decimalPoint(), fs.decimalSeparator);
    fs.timeAMString = textOr(locale.amText(), fs.timeAMString);
    fs.timePMString = textOr(locale.pmText(), fs.timePMString);

    // The short time pattern is the plainest statement of the clock: hour token, separator, designator.
    const QString time = locale.timeFormat(QLocale::ShortFormat);
    qsizetype hour = -1, designator = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < time.size(); ++i) {
        const QChar c = time.at(i);
        if (c == u'\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if ((c == u'h' || c == u'H') && hour < 0)
            hour = i;
        else if ((c == u'a' || c == u'A') && designator < 0)
            designator = i;
    }
    if (hour >= 0) {
        qsizetype end = hour;
        while (end < time.size() && time.at(end).toLower() == u'h')
            ++end;
        const bool leadingZero = end - hour >= 2;
        if (end < time.size() && !time.at(end).isLetter() && !time.at(end).isSpace() && time.at(end) != u'\'')
            fs.timeSeparator = time.at(end);
        const bool twelveHour = designator >= 0;
        fs.longTimeFormat = buildLongTimeFormat(leadingZero, twelveHour, twelveHour && designator < hour);
    }

    for (int i = 0; i < 7; ++i) {
        // Qt numbers the days from Monday (1) to Sunday (7); ours start on Sunday.
        const int qtDay = i == 0 ? 7 : i;
        fs.shortDayNames[i] = textOr(locale.dayName(qtDay, QLocale::ShortFormat), fs.shortDayNames[i]);
        fs.longDayNames[i] = textOr(locale.dayName(qtDay, QLocale::LongFormat), fs.longDayNames[i]);
    }
    for (int i = 0; i < 12; ++i) {
        fs.shortMonthNames[i] = textOr(locale.monthName(i + 1, QLocale::ShortFormat), fs.shortMonthNames[i]);
        fs.longMonthNames[i] = textOr(locale.monthName(i + 1, QLocale::LongFormat), fs.longMonthNames[i]);
    }
    return fs;
}

const TFormatSettings& TFormatSettings::posix() {
    static const TFormatSettings forms = [] {
        TFormatSettings fs = example();
        fs.longTimeFormat = buildLongTimeFormat(true, false, false);
        return fs;
    }();
    return forms;
}

const TFormatSettings& TFormatSettings::iso8601() {
    static const TFormatSettings forms = [] {
        TFormatSettings fs = posix();
        fs.shortDateFormat = "yyyy/mm/dd";
        fs.dateSeparator = u'-';
        return fs;
    }();
    return forms;
}

bool TFormatSettings::sameTextForms(const TFormatSettings& other) const {
    // The scheduler asks at every tick: texts still shared are equal without reading them.
    const auto same = [](const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    return dateSeparator == other.dateSeparator && timeSeparator == other.timeSeparator &&
           decimalSeparator == other.decimalSeparator && same(shortDateFormat, other.shortDateFormat) &&
           same(timeAMString, other.timeAMString) && same(timePMString, other.timePMString) &&
           same(longTimeFormat, other.longTimeFormat);
}

QString TFormatSettings::described() const {
    QString name = localeName.isEmpty() ? QCoreApplication::translate("TFormatSettings", "Forms") : localeName;
    const QLocale locale(localeName);
    if (!localeName.isEmpty() && locale.language() != QLocale::C)
        name += QStringLiteral(" (%1, %2)")
                    .arg(QLocale::languageToString(locale.language()), QLocale::territoryToString(locale.territory()));
    // An evening in March after the tenth: day, month and year, and the clock, cannot be told apart wrongly.
    //: The forms of dates and times: their name, then 10 March 2027 and 5 PM written in them.
    return QCoreApplication::translate("TFormatSettings", "%1: dates as %2, times as %3")
        .arg(name, DateToStr(QDate(2027, 3, 10), *this), TimeToStr(TTime::fromHMS(17, 0, 0), *this));
}

QString TFormatSettings::buildLongTimeFormat(bool leadingZero, bool twelveHour, bool designatorFirst) {
    const QString hours = leadingZero ? "hh" : "h";
    const QString before = twelveHour && designatorFirst ? "AMPM " : "";
    const QString after = twelveHour && !designatorFirst ? " AMPM" : "";
    return before + hours + ":mm:ss" + after;
}
