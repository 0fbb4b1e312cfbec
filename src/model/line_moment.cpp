// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/line_moment.h"

#include "model/date_time_text.h"

#include <QCoreApplication>
#include <array>

namespace {

const QLatin1StringView LastDayText("Last");

// The first reading of the lists' forms, the other forms and the fixed ones that succeeds.
template <typename Read> auto readInForms(const TFormatSettings& fs, const Read& read) -> decltype(read(fs)) {
    if (auto value = read(fs))
        return value;
    for (const TFormatSettings& other : fs.otherLineForms)
        if (auto value = read(other))
            return value;
    for (const TFormatSettings* fixed : {&TFormatSettings::posix(), &TFormatSettings::iso8601()})
        if (auto value = read(*fixed))
            return value;
    return std::nullopt;
}

// The days a weekly or monthly line names by a word (its day's name, "Last") as the program writes them, in
// the order of the when-part they read as; the user reads them translated (context TDayNames).
struct TDayWord {
    qint32 when;
    const char* word;
};
constexpr std::array<TDayWord, 7> WeekdayWords{{{1, QT_TRANSLATE_NOOP("TDayNames", "Sunday")},
                                                {2, QT_TRANSLATE_NOOP("TDayNames", "Monday")},
                                                {3, QT_TRANSLATE_NOOP("TDayNames", "Tuesday")},
                                                {4, QT_TRANSLATE_NOOP("TDayNames", "Wednesday")},
                                                {5, QT_TRANSLATE_NOOP("TDayNames", "Thursday")},
                                                {6, QT_TRANSLATE_NOOP("TDayNames", "Friday")},
                                                {7, QT_TRANSLATE_NOOP("TDayNames", "Saturday")}}};
constexpr std::array<TDayWord, 1> MonthlyDayWords{{{TLineMoment::LastDayOfMonth,
                                                    //: The last day of the month, in the monthly page's day field.
                                                    QT_TRANSLATE_NOOP("TDayNames", "Last")}}};

QList<TDayWord> dayWordsOf(TReminderKind kind) {
    switch (kindInfo(kind).when) {
    case wkDate:
        return {};
    case wkDayName:
        return {WeekdayWords.begin(), WeekdayWords.end()};
    case wkDayOfMonth:
        return {MonthlyDayWords.begin(), MonthlyDayWords.end()};
    }
    return {};
}

QString shown(const TDayWord& word) {
    return QCoreApplication::translate("TDayNames", word.word);
}

// "'%1' is not a day of the week", or of the month.
QString notADayText(TReminderKind kind) {
    return kindInfo(kind).when == wkDayName ? QCoreApplication::translate("TErrors", "'%1' is not a day of the week")
                                            : QCoreApplication::translate("TErrors", "'%1' is not a day of the month");
}

} // namespace

std::optional<TTime> readLineTime(const QString& text, const TFormatSettings& fs) {
    return readInForms(fs, [&](const TFormatSettings& forms) { return tryStrToTime(text, forms); });
}

std::optional<QDate> readLineDate(const QString& text, const TFormatSettings& fs, const QDate& today) {
    return readInForms(fs, [&](const TFormatSettings& forms) { return tryStrToDate(text, forms, today); });
}

std::optional<int> readWeekday(QStringView text) {
    const QStringView name = text.trimmed();
    for (int day = 0; day < int(WeekdayNames.size()); ++day)
        if (name.compare(WeekdayNames[size_t(day)], Qt::CaseInsensitive) == 0)
            return day + 1;
    return std::nullopt;
}

QString dayForList(TReminderKind kind, const QString& typed) {
    const QStringView text = QStringView(typed).trimmed();
    for (const TDayWord& word : dayWordsOf(kind)) {
        const QString translated = shown(word);
        // Under English the text stays as typed ("friday"), as it always did.
        if (translated != QLatin1String(word.word) && text.compare(translated, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(word.word);
    }
    return typed;
}

QString dayForField(TReminderKind kind, const QString& listText) {
    const TWhenKind whenKind = kindInfo(kind).when;
    const std::optional<int> when = whenKind == wkDayName      ? readWeekday(listText)
                                    : whenKind == wkDayOfMonth ? readMonthlyDay(listText)
                                                               : std::nullopt;
    for (const TDayWord& word : dayWordsOf(kind))
        if (word.when == when && shown(word) != QLatin1String(word.word))
            return shown(word);
    return listText;
}

std::optional<int> readDayOfMonth(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    int day = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        day = day * 10 + (c.unicode() - '0');
    }
    if (day < 1 || day > 31)
        return std::nullopt;
    return day;
}

std::optional<int> readMonthlyDay(QStringView text) {
    if (text.trimmed().compare(LastDayText, Qt::CaseInsensitive) == 0)
        return TLineMoment::LastDayOfMonth;
    return readDayOfMonth(text);
}

qint32 readWhen(TReminderKind kind, const QString& whenText, const TFormatSettings& fs, const QDate& today) {
    std::optional<qint64> when;
    switch (kindInfo(kind).when) {
    case wkDate:
        if (const std::optional<QDate> date = readLineDate(whenText, fs, today))
            when = date->toJulianDay();
        break;
    case wkDayName:
        when = readWeekday(whenText);
        break;
    case wkDayOfMonth:
        when = readMonthlyDay(whenText);
        break;
    }
    return when ? qint32(*when) : TLineMoment::Unread;
}

QString writeWhen(TReminderKind kind, qint32 when, const TFormatSettings& fs) {
    switch (kindInfo(kind).when) {
    case wkDate:
        return DateToStr(QDate::fromJulianDay(when), fs);
    case wkDayName:
        return WeekdayNames[size_t(when - 1)];
    case wkDayOfMonth:
        return when == TLineMoment::LastDayOfMonth ? QString(LastDayText) : IntToStr(when);
    }
    return {};
}

QString unreadWhenReason(TReminderKind kind, const QString& whenText) {
    if (kindInfo(kind).when == wkDate)
        return QCoreApplication::translate("TErrors", "'%1' is not a valid date").arg(whenText);
    return notADayText(kind).arg(whenText);
}

TLineMoment readLineMoment(TReminderKind kind, const TReminderLineView& parts, const TFormatSettings& fs,
                           const QDate& today) {
    TLineMoment moment;
    if (const std::optional<TTime> time = readLineTime(fromListText(parts.TimeText), fs))
        moment.msecs = qint32(time->roundedMSecs());
    moment.when = readWhen(kind, fromListText(parts.WhenText), fs, today);
    return moment;
}

QByteArray lineInForms(TReminderKind kind, const QByteArray& line, const TFormatSettings& fs, const TFormatSettings& to,
                       const QDate& today) {
    const TReminderLineView parts = splitLine(line);
    // A line that is not three parts joined as the program joins them (no "--") keeps its bytes: its
    // message would not survive the rewrite.
    if (ComposeLine(parts.TimeText.toByteArray(), parts.WhenText.toByteArray(), parts.MessageText.toByteArray()) !=
        line)
        return line;
    const std::optional<TTime> time = readLineTime(fromListText(parts.TimeText), fs);
    const qint32 whenRead = readWhen(kind, fromListText(parts.WhenText), fs, today);
    if (!time || whenRead == TLineMoment::Unread)
        return line;
    QByteArray when = parts.WhenText.toByteArray();
    if (kindInfo(kind).when == wkDate)
        when = toListText(writeWhen(kind, whenRead, to));
    return ComposeLine(toListText(TimeToStr(*time, to)), when, parts.MessageText.toByteArray());
}

QString unreadReason(TReminderKind kind, const TReminderLineView& parts, const TLineMoment& moment) {
    if (!moment.timeRead())
        return QCoreApplication::translate("TErrors", "'%1' is not a valid time").arg(fromListText(parts.TimeText));
    return unreadWhenReason(kind, fromListText(parts.WhenText));
}
