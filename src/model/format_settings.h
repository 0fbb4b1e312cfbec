// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <vector>

// The regional forms that shape every date and time text. One value for the process, filled from the
// system locale at start; tests always pass an explicit one.
struct TFormatSettings {
    QString shortDateFormat;              // e.g. "m/d/yy"
    QChar dateSeparator;                  // every "/" in a mask
    QChar timeSeparator;                  // every ":" in a mask
    QChar decimalSeparator;               // before milliseconds when a time is read back
    QString timeAMString;                 // the AMPM token before noon
    QString timePMString;                 // the AMPM token from noon
    QString longTimeFormat;               // built by buildLongTimeFormat()
    std::array<QString, 7> shortDayNames; // Sunday first
    std::array<QString, 7> longDayNames;  // Sunday first
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    // The locale the forms were taken from ("de_DE", "C"), to tell the user; empty where none.
    QString localeName;
    // Other forms the lines of the lists may have been written in (the desktop's own while the lists keep
    // the forms of an earlier language): read after these, before the C and ISO 8601 forms.
    std::vector<TFormatSettings> otherLineForms;

    // The fallbacks used where the locale supplies nothing.
    static TFormatSettings fallback();
    // "m/d/yy", "/", "h:mm:ss AMPM", ":", "AM"/"PM", English names: the forms the examples use.
    static TFormatSettings example();
    // From a locale (QLocale::system() at start), with the fallbacks where it supplies nothing.
    static TFormatSettings fromLocale(const QLocale& locale);
    // The C locale's forms, as `date +%x` and `%X` write them there: "m/d/yy" and a 24-hour "hh:mm:ss".
    static const TFormatSettings& posix();
    // ISO 8601: "yyyy-mm-dd" and a 24-hour "hh:mm:ss" (minutes alone read too, as every form allows).
    static const TFormatSettings& iso8601();
    // Whether two sets write and read date and time texts alike (the names and the other forms aside).
    bool sameTextForms(const TFormatSettings& other) const;
    // These forms as the user is told of them, with the locale's name and an example of each:
    // "de_DE (German, Germany): dates as 10.03.27, times as 17:00:00".
    QString described() const;

    // Hour token "hh" or "h", ":mm:ss", and " AMPM" after or "AMPM " before for a 12-hour clock.
    static QString buildLongTimeFormat(bool leadingZero, bool twelveHour, bool designatorFirst);
};
