// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time_text.h"
#include "model/errors.h"

#include <QTest>

namespace {

TTime hms(int h, int m, int s, int ms = 0) {
    return TTime::fromHMS(h, m, s, ms);
}

TFormatSettings withForms(const QString& dateForm, QChar dateSep, const QString& timeForm, QChar timeSep) {
    TFormatSettings fs = TFormatSettings::example();
    fs.shortDateFormat = dateForm;
    fs.dateSeparator = dateSep;
    fs.longTimeFormat = timeForm;
    fs.timeSeparator = timeSep;
    return fs;
}

// German-looking settings: day-first dates with ".", a 24-hour clock with ".", decimal comma, own names.
TFormatSettings germanLike() {
    TFormatSettings fs = withForms("dd/mm/yy", u'.', "hh:mm:ss", u'.');
    fs.decimalSeparator = u',';
    fs.timeAMString = "vorm.";
    fs.timePMString = "nachm.";
    fs.longDayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    fs.shortMonthNames[2] = "Mär";
    return fs;
}

const QDate March7(2001, 3, 7);
const QDate Today(2026, 12, 24);

} // namespace

Q_DECLARE_METATYPE(TTime)
Q_DECLARE_METATYPE(TFormatSettings)

class TestDateTimeText : public QObject {
    Q_OBJECT

private slots:
    void timeTextOfExampleSettings_data() {
        QTest::addColumn<TTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << hms(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("one second after midnight") << hms(0, 0, 1) << "12:00:01 AM";
        QTest::newRow("morning") << hms(9, 30, 0) << "9:30:00 AM";
        QTest::newRow("noon") << hms(12, 0, 0) << "12:00:00 PM";
        QTest::newRow("afternoon") << hms(13, 5, 0) << "1:05:00 PM";
        QTest::newRow("rounds up within half a millisecond")
            << TTime::fromUSecs(((9 * 60 + 29) * 60 + 59) * 1'000'000LL + 999'600) << "9:30:00 AM";
        QTest::newRow("fraction dropped") << hms(9, 29, 59, 900) << "9:29:59 AM";
        QTest::newRow("last instant stays in the day") << TTime::fromUSecs(86'400'000'000LL - 100) << "11:59:59 PM";
    }
    void timeTextOfExampleSettings() {
        QFETCH(TTime, time);
        QFETCH(QString, text);
        QCOMPARE(TimeToStr(time, TFormatSettings::example()), text);
        // The ticks go by whole seconds: those of the rounded time, the last one of the day at most.
        QCOMPARE(time.wholeSeconds(), int(time.roundedMSecs() / 1000));
    }

    void formatDateTimeMasks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<TFormatSettings>("settings");
        QTest::addColumn<TTime>("time");
        QTest::addColumn<QString>("text");
        const TFormatSettings ex = TFormatSettings::example();
        const TTime evening = hms(21, 5, 7);
        QTest::newRow("alert date") << "dddd, mmmm d, yyyy," << ex << evening << "Wednesday, March 7, 2001,";
        QTest::newRow("alert time") << "h:mm AM/PM" << ex << evening << "9:05 PM";
        QTest::newRow("am/pm keeps the mask's case") << "h:mm am/pm" << ex << evening << "9:05 pm";
        QTest::newRow("Am/Pm mixed case") << "h:mm Am/Pm" << ex << hms(9, 5, 0) << "9:05 Am";
        QTest::newRow("a/p") << "h:mm a/p" << ex << evening << "9:05 p";
        QTest::newRow("A/P morning") << "h:mm A/P" << ex << hms(9, 5, 0) << "9:05 A";
        QTest::newRow("AMPM writes the designator") << "h:mm AMPM" << germanLike() << evening << "9.05 nachm.";
        QTest::newRow("designator before the hour") << "AMPM h:mm" << ex << evening << "PM 9:05";
        QTest::newRow("midnight on a 12-hour clock") << "hh AMPM" << ex << hms(0, 0, 0) << "12 AM";
        QTest::newRow("24-hour without designator") << "h:nn:ss" << ex << hms(0, 5, 7) << "0:05:07";
        QTest::newRow("leading zeros") << "hh:nn:ss" << ex << hms(9, 5, 7) << "09:05:07";
        QTest::newRow("no leading zeros") << "h:n:s" << ex << hms(9, 5, 7) << "9:5:7";
        QTest::newRow("m after hour is minutes") << "hmm" << ex << hms(9, 5, 7) << "905";
        QTest::newRow("m after another letter is month") << "h x m" << ex << hms(9, 5, 7) << "9 x 3";
        QTest::newRow("m after year is month") << "yyyy-mm-dd" << ex << evening << "2001-03-07";
        QTest::newRow("mmm after hour is the short month name") << "h:mmm" << ex << evening << "21:Mar";
        QTest::newRow("mmmm after hour is the long month name") << "hh mmmm" << ex << evening << "21 March";
        QTest::newRow("longer run after hour is the long month name") << "hmmmmm" << ex << evening << "21March";
        QTest::newRow("m after a month name is the month") << "h mmm m" << ex << evening << "21 Mar 3";
        QTest::newRow("letters in any case") << "HH:MM DD/MM/YY" << ex << evening << "21:05 07/03/01";
        QTest::newRow("lone a is no designator") << "hh:mm a" << ex << evening << "21:05 a";
        QTest::newRow("names") << "ddd dddd mmm mmmm" << ex << evening << "Wed Wednesday Mar March";
        QTest::newRow("locale names") << "dddd d. mmm" << germanLike() << evening << "Mittwoch 7. Mär";
        QTest::newRow("long runs count as the longest row")
            << "ddddd mmmmm yyyyy sss" << ex << evening << "Wednesday March 2001 07";
        QTest::newRow("one or three y") << "y yyy" << ex << evening << "01 2001";
        QTest::newRow("separators from the settings")
            << "dd/mm/yyyy hh:nn" << germanLike() << evening << "07.03.2001 21.05";
        QTest::newRow("quoted text") << "d 'h:mm' \"dd\" m" << ex << evening << "7 h:mm dd 3";
        QTest::newRow("unterminated quote runs to the end") << "h 'at m" << ex << evening << "21 at m";
        QTest::newRow("other characters stand as written") << "[d] #" << ex << evening << "[7] #";
        // The long s and the Kelvin sign fold to s and k in Unicode, but are no tokens.
        QTest::newRow("letters outside ASCII are no tokens") << QString::fromUtf8("\xc5\xbf \xe2\x84\xaa d") << ex
                                                             << evening << QString::fromUtf8("\xc5\xbf \xe2\x84\xaa 7");
    }
    void formatDateTimeMasks() {
        QFETCH(QString, mask);
        QFETCH(TFormatSettings, settings);
        QFETCH(TTime, time);
        QFETCH(QString, text);
        QCOMPARE(FormatDateTime(mask, March7, time, settings), text);
    }

    // A letter outside the BMP is one character, written as it stands, and the nearest letter before
    // the m that follows it; other characters in two UTF-16 units are no letters.
    void masksWithCharactersOutsideTheBmp_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        const QString gothic = QStringLiteral("\U00010330"); // a letter of a historic script
        const QString emoji = QStringLiteral("\U0001F600");  // no letter
        QTest::newRow("letter before d") << gothic + "d" << gothic + "7";
        QTest::newRow("letter after d") << "d" + gothic << "7" + gothic;
        QTest::newRow("letter before h") << gothic + "h" << gothic + "21";
        QTest::newRow("letter after h") << "h" + gothic << "21" + gothic;
        QTest::newRow("letter before m") << gothic + "m" << gothic + "3";
        QTest::newRow("letter after m") << "m" + gothic << "3" + gothic;
        QTest::newRow("letter between hour and m makes it the month") << "h" + gothic + "m"
                                                                      << "21" + gothic + "3";
        QTest::newRow("emoji between hour and m keeps the minutes") << "h" + emoji + "mm"
                                                                    << "21" + emoji + "05";
        QTest::newRow("emoji around d") << emoji + "d" + emoji << emoji + "7" + emoji;
        const QString loneHigh(QChar(0xD800));
        QTest::newRow("lone high surrogate before m after hour") << "h" + loneHigh + "m"
                                                                 << "21" + loneHigh + "5";
        const QString loneLow(QChar(0xDC00));
        QTest::newRow("lone low surrogate before d") << loneLow + "d" << loneLow + "7";
    }
    void masksWithCharactersOutsideTheBmp() {
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(FormatDateTime(mask, March7, hms(21, 5, 7), TFormatSettings::example()), text);
    }

    void dateText() {
        QCOMPARE(DateToStr(March7, TFormatSettings::example()), "3/7/01");
        QCOMPARE(DateToStr(March7, germanLike()), "07.03.01");
        QCOMPARE(DateToStr(QDate(99, 1, 2), withForms("yyyy/m/d", u'-', "h:mm:ss", u':')), "0099-1-2");
    }

    void longTimeForm_data() {
        QTest::addColumn<bool>("leadingZero");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<bool>("designatorFirst");
        QTest::addColumn<QString>("form");
        QTest::newRow("12-hour, designator after") << false << true << false << "h:mm:ss AMPM";
        QTest::newRow("12-hour, leading zero, designator first") << true << true << true << "AMPM hh:mm:ss";
        QTest::newRow("24-hour") << false << false << false << "h:mm:ss";
        QTest::newRow("24-hour ignores the designator place") << true << false << true << "hh:mm:ss";
    }
    void longTimeForm() {
        QFETCH(bool, leadingZero);
        QFETCH(bool, twelveHour);
        QFETCH(bool, designatorFirst);
        QFETCH(QString, form);
        QCOMPARE(TFormatSettings::buildLongTimeFormat(leadingZero, twelveHour, designatorFirst), form);
    }

    void settingsFromLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateForm");
        QTest::addColumn<QString>("dateSeparator");
        QTest::addColumn<QString>("timeForm");
        QTest::addColumn<QString>("timeSeparator");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("en_US") << "en_US"
                               << "m/d/yy"
                               << "/"
                               << "h:mm:ss AMPM"
                               << ":"
                               << ".";
        QTest::newRow("de_DE") << "de_DE"
                               << "dd/mm/yy"
                               << "."
                               << "hh:mm:ss"
                               << ":"
                               << ",";
        QTest::newRow("fi_FI") << "fi_FI"
                               << "d/m/yyyy"
                               << "."
                               << "h:mm:ss"
                               << "."
                               << ",";
        QTest::newRow("ko_KR designator first") << "ko_KR"
                                                << "yy/m/d"
                                                << "."
                                                << "AMPM h:mm:ss"
                                                << ":"
                                                << ".";
        QTest::newRow("names in the date form fall back") << "C"
                                                          << "m/d/yy"
                                                          << "/"
                                                          << "hh:mm:ss"
                                                          << ":"
                                                          << ".";
        QTest::newRow("literal text in the date form falls back") << "bg_BG"
                                                                  << "m/d/yy"
                                                                  << "/"
                                                                  << "h:mm:ss"
                                                                  << ":"
                                                                  << ",";
    }
    void settingsFromLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, dateForm);
        QFETCH(QString, dateSeparator);
        QFETCH(QString, timeForm);
        QFETCH(QString, timeSeparator);
        QFETCH(QString, decimal);
        const TFormatSettings fs = TFormatSettings::fromLocale(QLocale(locale));
        QCOMPARE(fs.shortDateFormat, dateForm);
        QCOMPARE(QString(fs.dateSeparator), dateSeparator);
        QCOMPARE(fs.longTimeFormat, timeForm);
        QCOMPARE(QString(fs.timeSeparator), timeSeparator);
        QCOMPARE(QString(fs.decimalSeparator), decimal);
        QVERIFY(!fs.timeAMString.isEmpty() && !fs.timePMString.isEmpty());
        // Whatever the locale gives, the texts written read back.
        const TTime t = hms(21, 5, 7);
        QCOMPARE(StrToTime(TimeToStr(t, fs), fs), t);
        QCOMPARE(StrToDate(DateToStr(March7, fs), fs, Today), March7);
    }

    void readTimeBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TFormatSettings>("settings");
        QTest::addColumn<TTime>("time");
        const TFormatSettings ex = TFormatSettings::example();
        QTest::newRow("one second after midnight") << "12:00:01 AM" << ex << hms(0, 0, 1);
        QTest::newRow("designator in lower case") << "12:00:01 am" << ex << hms(0, 0, 1);
        QTest::newRow("noon") << "12:00:00 PM" << ex << hms(12, 0, 0);
        QTest::newRow("PM adds twelve") << "1:05:00 PM" << ex << hms(13, 5, 0);
        QTest::newRow("blanks everywhere") << "  9 : 30 : 15  pm  " << ex << hms(21, 30, 15);
        QTest::newRow("designator first") << "PM 9:30" << ex << hms(21, 30, 0);
        QTest::newRow("hours only") << "9" << ex << hms(9, 0, 0);
        QTest::newRow("hours and minutes") << "9:30" << ex << hms(9, 30, 0);
        QTest::newRow("24-hour") << "23:59:59" << ex << hms(23, 59, 59);
        QTest::newRow("milliseconds") << "9:30:15.250" << ex << hms(9, 30, 15, 250);
        QTest::newRow("settings' designator") << "9.30.15 nachm." << germanLike() << hms(21, 30, 15);
        QTest::newRow("settings' designator in other case") << "9.30 NACHM." << germanLike() << hms(21, 30, 0);
        QTest::newRow("AM letters beside other designators") << "9.30 pm" << germanLike() << hms(21, 30, 0);
        QTest::newRow("decimal comma") << "9.30.15,5" << germanLike() << hms(9, 30, 15, 5);
        TFormatSettings prefixed = ex;
        prefixed.timeAMString = "v";
        prefixed.timePMString = "vn";
        QTest::newRow("a designator beginning like the other") << "9:30 VN" << prefixed << hms(21, 30, 0);
    }
    void readTimeBack() {
        QFETCH(QString, text);
        QFETCH(TFormatSettings, settings);
        QFETCH(TTime, time);
        QCOMPARE(StrToTime(text, settings), time);
    }

    void notATime_data() {
        QTest::addColumn<QString>("text");
        for (const char* text :
             {"0:00:01 AM", "13:00:00 PM", "24:00:00", "9:60", "9:30:60", "9:30:00.1000", "", "  ", "9:", ":30",
              "9:30:00:00", "9:30 AM PM", "AM 9:30 PM", "9:30 xm", "9-30", "12:00:01 AMX", "hello", "99999999999:00"})
            QTest::newRow(text) << QString(text);
    }
    void notATime() {
        QFETCH(QString, text);
        try {
            StrToTime(text, TFormatSettings::example());
            QFAIL("read as a time");
        } catch (const EConvertError& e) {
            QCOMPARE(e.message(), QString("'%1' is not a valid time").arg(text));
        }
    }

    void readDateBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TFormatSettings>("settings");
        QTest::addColumn<QDate>("date");
        const TFormatSettings ex = TFormatSettings::example();
        const TFormatSettings ymd = withForms("yyyy/mm/dd", u'-', "h:mm:ss", u':');
        QTest::newRow("short year") << "3/7/01" << ex << March7;
        QTest::newRow("long year") << " 3 / 7 / 2001 " << ex << March7;
        QTest::newRow("two numbers take the current year") << "3/7" << ex << QDate(2026, 3, 7);
        QTest::newRow("may end with one separator") << "3/7/01/" << ex << March7;
        QTest::newRow("two numbers and a separator") << "3/7/" << ex << QDate(2026, 3, 7);
        QTest::newRow("one-digit year") << "3/7/0" << ex << QDate(2000, 3, 7);
        QTest::newRow("leap day") << "2/29/2024" << ex << QDate(2024, 2, 29);
        QTest::newRow("day first") << "07.03.2001" << germanLike() << March7;
        QTest::newRow("day first, two numbers") << "7.3" << germanLike() << QDate(2026, 3, 7);
        QTest::newRow("year first with hyphens") << "2001-03-07" << ymd << March7;
        QTest::newRow("year first, two numbers are month and day") << "3-7" << ymd << QDate(2026, 3, 7);
        QTest::newRow("three-digit year stands as written") << "3/7/099" << ex << QDate(99, 3, 7);
    }
    void readDateBack() {
        QFETCH(QString, text);
        QFETCH(TFormatSettings, settings);
        QFETCH(QDate, date);
        QCOMPARE(StrToDate(text, settings, Today), date);
    }

    void notADate_data() {
        QTest::addColumn<QString>("text");
        for (const char* text :
             {"2/30/01", "2/29/2023", "13/1/01", "0/1/01", "3/0/01", "3/7/0000", "3/7/01//", "3-7-01", "3/7/01 x", "",
              "3", "/3/7", "3//7", "3/7/12345", "99999999999/1/1", "Friday"})
            QTest::newRow(text) << QString(text);
    }
    void notADate() {
        QFETCH(QString, text);
        try {
            StrToDate(text, TFormatSettings::example(), Today);
            QFAIL("read as a date");
        } catch (const EConvertError& e) {
            QCOMPARE(e.message(), QString("'%1' is not a valid date").arg(text));
        }
    }

    void fiftyYearWindow_data() {
        QTest::addColumn<int>("currentYear");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::newRow("earliest year reading 01 as 2001") << 1952 << "3/7/01" << 2001;
        QTest::newRow("latest year reading 01 as 2001") << 2051 << "3/7/01" << 2001;
        QTest::newRow("one year earlier") << 1951 << "3/7/01" << 1901;
        QTest::newRow("one year later") << 2052 << "3/7/01" << 2101;
        QTest::newRow("fifty years back") << 2026 << "3/7/76" << 1976;
        QTest::newRow("forty-nine years ahead") << 2026 << "3/7/75" << 2075;
    }
    void fiftyYearWindow() {
        QFETCH(int, currentYear);
        QFETCH(QString, text);
        QFETCH(int, year);
        QCOMPARE(StrToDate(text, TFormatSettings::example(), QDate(currentYear, 6, 1)), QDate(year, 3, 7));
    }

    // Every text the writers produce reads back as the value written.
    void everyWrittenTimeReadsBack_data() {
        QTest::addColumn<TFormatSettings>("settings");
        QTest::newRow("example") << TFormatSettings::example();
        QTest::newRow("fallback") << TFormatSettings::fallback();
        QTest::newRow("24-hour with dots") << germanLike();
        TFormatSettings first = germanLike();
        first.longTimeFormat = TFormatSettings::buildLongTimeFormat(true, true, true);
        QTest::newRow("designator first") << first;
    }
    void everyWrittenTimeReadsBack() {
        QFETCH(TFormatSettings, settings);
        for (int second = 0; second < 86'400; ++second) {
            const TTime time = TTime::fromMSecs(second * 1000LL);
            const QString text = TimeToStr(time, settings);
            if (StrToTime(text, settings) != time)
                QFAIL(qPrintable(text));
        }
    }

    void everyWrittenDateReadsBack_data() {
        QTest::addColumn<TFormatSettings>("settings");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("short years within the window")
            << TFormatSettings::example() << QDate(1976, 1, 1) << QDate(2075, 12, 31);
        QTest::newRow("day first") << germanLike() << QDate(1976, 1, 1) << QDate(2075, 12, 31);
        QTest::newRow("four-digit years")
            << withForms("d/m/yyyy", u'.', "h:mm:ss", u':') << QDate(1, 1, 1) << QDate(2200, 12, 31);
        QTest::newRow("year first") << withForms("yyyy/mm/dd", u'-', "h:mm:ss", u':') << QDate(1600, 1, 1)
                                    << QDate(2200, 12, 31);
    }
    void everyWrittenDateReadsBack() {
        QFETCH(TFormatSettings, settings);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            const QString text = DateToStr(d, settings);
            if (StrToDate(text, settings, Today) != d)
                QFAIL(qPrintable(text));
        }
    }

    void dayNumbersAndNames_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<QString>("dayName");
        QTest::addColumn<QString>("dayOfMonth");
        QTest::newRow("Wednesday") << March7 << 4 << "Wednesday"
                                   << "7";
        QTest::newRow("Sunday is 1") << QDate(2026, 12, 27) << 1 << "Sunday"
                                     << "27";
        QTest::newRow("Saturday is 7") << QDate(2026, 12, 26) << 7 << "Saturday"
                                       << "26";
        QTest::newRow("last day of a month") << QDate(2026, 12, 31) << 5 << "Thursday"
                                             << "31";
    }
    void dayNumbersAndNames() {
        QFETCH(QDate, date);
        QFETCH(int, dayOfWeek);
        QFETCH(QString, dayName);
        QFETCH(QString, dayOfMonth);
        QCOMPARE(DayOfWeek(date), dayOfWeek);
        QCOMPARE(::dayName(date), dayName);
        QCOMPARE(WeekdayNames[dayOfWeek - 1], dayName);
        QCOMPARE(dayOfMonthText(date), dayOfMonth);
        // The locale's names are only for the dddd token; the program's names stay English.
        QVERIFY(FormatDateTime("dddd", date, TTime(), germanLike()) != dayName);
    }
};

QTEST_GUILESS_MAIN(TestDateTimeText)
#include "test_date_time_text.moc"
