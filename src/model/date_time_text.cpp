// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time_text.h"

#include "model/errors.h"

#include <QCoreApplication>
#include <utility>

const std::array<QString, 7> WeekdayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

QString number(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Mask letters are matched without regard to case in ASCII only, so that no other letter (the long s,
// the Kelvin sign) turns into a token.
QChar asciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

bool startsWithNoCase(const QString& text, qsizetype at, QLatin1StringView token) {
    if (text.size() - at < token.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i)
        if (asciiUpper(text.at(at + i)) != asciiUpper(token.at(i)))
            return false;
    return true;
}

// The length of an AM/PM, A/P or AMPM token at a position, or 0.
qsizetype designatorTokenLength(const QString& mask, qsizetype at) {
    if (startsWithNoCase(mask, at, QLatin1StringView("am/pm")))
        return 5;
    if (startsWithNoCase(mask, at, QLatin1StringView("a/p")))
        return 3;
    if (startsWithNoCase(mask, at, QLatin1StringView("ampm")))
        return 4;
    return 0;
}

// An hour token writes a 12-hour clock when a designator token stands anywhere before it, or when the
// first letter a after it begins one.
bool twelveHourAt(const QString& mask, qsizetype hourAt, bool designatorBefore) {
    if (designatorBefore)
        return true;
    QChar quote;
    for (qsizetype i = hourAt; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'a' || c == u'A') {
            return designatorTokenLength(mask, i) > 0;
        }
    }
    return false;
}

} // namespace

QString FormatDateTime(const QString& mask, const QDate& date, const TTime& time, const TFormatSettings& fs) {
    // A date without a value writes as day zero of the date-time serial, 30 December 1899.
    const QDate day = date.isValid() ? date : QDate(1899, 12, 30);
    const qint64 ms = time.roundedMSecs();
    const int hour = int(ms / 3'600'000), minute = int(ms / 60'000 % 60), second = int(ms / 1000 % 60);

    QString out;
    char32_t lastLetter = 0; // upper case; 'N' for an m that wrote minutes
    bool designatorSeen = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = mask.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            out += QStringView(mask).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'/') {
            out += fs.dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += fs.timeSeparator;
            ++i;
            continue;
        }
        const QChar upper = asciiUpper(c);
        if (upper == u'A') {
            const qsizetype length = designatorTokenLength(mask, i);
            if (length == 5)
                out += QStringView(mask).mid(hour >= 12 ? i + 3 : i, 2);
            else if (length == 3)
                out += mask.at(hour >= 12 ? i + 2 : i);
            else if (length == 4)
                out += hour >= 12 ? fs.timePMString : fs.timeAMString;
            else
                out += c;
            designatorSeen = designatorSeen || length > 0;
            lastLetter = U'A';
            i += length > 0 ? length : 1;
            continue;
        }
        if (upper != u'D' && upper != u'M' && upper != u'Y' && upper != u'H' && upper != u'N' && upper != u'S') {
            // A character is a code point: a letter outside the BMP comes as a surrogate pair.
            const bool pair = c.isHighSurrogate() && i + 1 < mask.size() && mask.at(i + 1).isLowSurrogate();
            const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, mask.at(i + 1)) : upper.unicode();
            if (QChar::isLetter(codePoint))
                lastLetter = codePoint;
            out += QStringView(mask).mid(i, pair ? 2 : 1);
            i += pair ? 2 : 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < mask.size() && asciiUpper(mask.at(i + run)) == upper)
            ++run;
        QChar token = upper;
        // Only m and mm are minutes after an hour; mmm and longer are always the month's name.
        if (token == u'M' && run <= 2 && lastLetter == U'H')
            token = u'N';
        switch (token.unicode()) {
        case u'D':
            if (run == 1)
                out += QString::number(day.day());
            else if (run == 2)
                out += number(day.day(), 2);
            else
                out += (run == 3 ? fs.shortDayNames : fs.longDayNames)[day.dayOfWeek() % 7];
            break;
        case u'M':
            if (run == 1)
                out += QString::number(day.month());
            else if (run == 2)
                out += number(day.month(), 2);
            else
                out += (run == 3 ? fs.shortMonthNames : fs.longMonthNames)[day.month() - 1];
            break;
        case u'Y':
            out += run <= 2 ? number(qAbs(day.year()) % 100, 2) : number(day.year(), 4);
            break;
        case u'H': {
            int h = hour;
            if (twelveHourAt(mask, i + run, designatorSeen))
                h = h % 12 == 0 ? 12 : h % 12;
            out += run == 1 ? QString::number(h) : number(h, 2);
            break;
        }
        case u'N':
            out += run == 1 ? QString::number(minute) : number(minute, 2);
            break;
        case u'S':
            out += run == 1 ? QString::number(second) : number(second, 2);
            break;
        }
        lastLetter = token.unicode();
        i += run;
    }
    return out;
}

QString TimeToStr(const TTime& time, const TFormatSettings& fs) {
    return FormatDateTime(fs.longTimeFormat, QDate(), time, fs);
}

QString DateToStr(const QDate& date, const TFormatSettings& fs) {
    return FormatDateTime(fs.shortDateFormat, date, TTime(), fs);
}

namespace {

// A cursor over a text being read back; blanks before each part are skipped.
class TScanner {
public:
    explicit TScanner(const QString& text) : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
            ++m_pos;
    }
    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }
    bool scanChar(QChar c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // A run of digits; digits tells how many were written. Very long runs count as too large.
    bool scanNumber(int& value, int& digits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (m_pos < m_text.size() && m_text.at(m_pos).unicode() >= '0' && m_text.at(m_pos).unicode() <= '9') {
            if (value < 1'000'000)
                value = value * 10 + (m_text.at(m_pos).unicode() - '0');
            ++digits;
            ++m_pos;
        }
        return digits > 0;
    }
    // 0 for none, 1 for AM, 2 for PM: the settings' designators or the letters AM and PM, in any case.
    // The longest that matches wins, so a designator that begins like the other one is still told apart.
    int scanDesignator(const TFormatSettings& fs) {
        skipBlanks();
        const std::pair<QStringView, int> candidates[] = {
            {fs.timeAMString, 1}, {u"AM", 1}, {fs.timePMString, 2}, {u"PM", 2}};
        const QStringView rest = QStringView(m_text).mid(m_pos);
        qsizetype length = 0;
        int designator = 0;
        for (const auto& [token, value] : candidates) {
            if (token.size() > length && rest.startsWith(token, Qt::CaseInsensitive)) {
                length = token.size();
                designator = value;
            }
        }
        m_pos += length;
        return designator;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

bool scanTime(const QString& text, const TFormatSettings& fs, TTime& result) {
    TScanner scan(text);
    int designator = scan.scanDesignator(fs);
    int parts[3] = {0, 0, 0};
    int digits = 0, count = 0, msec = 0;
    do {
        if (!scan.scanNumber(parts[count], digits))
            return false;
        ++count;
    } while (count < 3 && scan.scanChar(fs.timeSeparator));
    if (scan.scanChar(fs.decimalSeparator) && !scan.scanNumber(msec, digits))
        return false;
    if (designator == 0)
        designator = scan.scanDesignator(fs);
    if (!scan.atEnd())
        return false;
    int hour = parts[0];
    if (designator != 0) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (designator == 2 ? 12 : 0);
    }
    if (hour > 23 || parts[1] > 59 || parts[2] > 59 || msec > 999)
        return false;
    result = TTime::fromHMS(hour, parts[1], parts[2], msec);
    return true;
}

enum class TDateOrder { doMDY, doDMY, doYMD };

TDateOrder dateOrder(const QString& shortDateFormat) {
    for (const QChar c : shortDateFormat) {
        const QChar upper = asciiUpper(c);
        if (upper == u'D')
            return TDateOrder::doDMY;
        if (upper == u'Y')
            return TDateOrder::doYMD;
        if (upper == u'M')
            return TDateOrder::doMDY;
    }
    return TDateOrder::doMDY;
}

bool scanDate(const QString& text, const TFormatSettings& fs, const QDate& today, QDate& result) {
    TScanner scan(text);
    int n[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    if (!scan.scanNumber(n[0], digits[0]) || !scan.scanChar(fs.dateSeparator) || !scan.scanNumber(n[1], digits[1]))
        return false;
    int count = 2;
    // A third number, or the one separator a date may end with.
    if (scan.scanChar(fs.dateSeparator) && scan.scanNumber(n[2], digits[2])) {
        count = 3;
        scan.scanChar(fs.dateSeparator);
    }
    if (!scan.atEnd())
        return false;

    const TDateOrder order = dateOrder(fs.shortDateFormat);
    int year = today.year(), yearDigits = 4, month = 0, day = 0;
    if (count == 2) {
        month = order == TDateOrder::doDMY ? n[1] : n[0];
        day = order == TDateOrder::doDMY ? n[0] : n[1];
    } else if (order == TDateOrder::doMDY) {
        month = n[0], day = n[1], year = n[2], yearDigits = digits[2];
    } else if (order == TDateOrder::doDMY) {
        day = n[0], month = n[1], year = n[2], yearDigits = digits[2];
    } else {
        year = n[0], yearDigits = digits[0], month = n[1], day = n[2];
    }
    if (yearDigits <= 2) {
        // The hundred years that begin fifty years before the current one.
        const int first = today.year() - 50;
        year += first / 100 * 100;
        if (year < first)
            year += 100;
    }
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    result = QDate(year, month, day);
    return true;
}

} // namespace

TTime StrToTime(const QString& text, const TFormatSettings& fs) {
    const std::optional<TTime> result = tryStrToTime(text, fs);
    if (!result)
        throw EConvertError(QCoreApplication::translate("TErrors", "'%1' is not a valid time").arg(text));
    return *result;
}

QDate StrToDate(const QString& text, const TFormatSettings& fs, const QDate& today) {
    const std::optional<QDate> result = tryStrToDate(text, fs, today);
    if (!result)
        throw EConvertError(QCoreApplication::translate("TErrors", "'%1' is not a valid date").arg(text));
    return *result;
}

std::optional<TTime> tryStrToTime(const QString& text, const TFormatSettings& fs) {
    TTime result;
    if (!scanTime(text, fs, result))
        return std::nullopt;
    return result;
}

std::optional<QDate> tryStrToDate(const QString& text, const TFormatSettings& fs, const QDate& today) {
    QDate result;
    if (!scanDate(text, fs, today, result))
        return std::nullopt;
    return result;
}

int DayOfWeek(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
}

QString IntToStr(int value) {
    return QString::number(value);
}

QString dayName(const QDate& date) {
    return WeekdayNames[DayOfWeek(date) - 1];
}

QString dayOfMonthText(const QDate& date) {
    return IntToStr(date.day());
}
