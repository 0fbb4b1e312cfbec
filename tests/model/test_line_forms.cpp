// SPDX-License-Identifier: GPL-3.0-or-later
// A line written anew in other forms, as the lists are converted after a change of language.
#include "model/line_moment.h"

#include <QTest>

namespace {

TFormatSettings forms(const char* locale) {
    return TFormatSettings::fromLocale(QLocale(QString::fromLatin1(locale)));
}

// The lists' forms of `lists`, with the forms of `other` also read (the desktop's own).
TFormatSettings listsWithOther(const char* lists, const char* other) {
    TFormatSettings fs = forms(lists);
    fs.otherLineForms = {forms(other)};
    return fs;
}

const QDate Today(2026, 12, 24);

} // namespace

Q_DECLARE_METATYPE(TReminderKind)
Q_DECLARE_METATYPE(TFormatSettings)

class TestLineForms : public QObject {
    Q_OBJECT

private slots:
    void writtenInOtherForms_data() {
        QTest::addColumn<TReminderKind>("kind");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<TFormatSettings>("from");
        QTest::addColumn<TFormatSettings>("to");
        QTest::addColumn<QByteArray>("written");
        const TFormatSettings us = forms("en_US"), de = forms("de_DE"), ja = forms("ja_JP");
        QTest::newRow("once, en_US to de_DE") << rkOnce << QByteArray("5:00:00 PM-3/10/27--Dentist") << us << de
                                              << QByteArray("17:00:00-10.03.27--Dentist");
        QTest::newRow("daily, de_DE to en_US")
            << rkDaily << QByteArray("07:05:09-05.01.26--Pills") << de << us << QByteArray("7:05:09 AM-1/5/26--Pills");
        QTest::newRow("once, ja_JP to en_US")
            << rkOnce << QByteArray("9:30:00-2027/03/10--Call") << ja << us << QByteArray("9:30:00 AM-3/10/27--Call");
        QTest::newRow("once, en_US to ja_JP, after noon") << rkOnce << QByteArray("12:30:00 PM-12/24/26--Cake") << us
                                                          << ja << QByteArray("12:30:00-2026/12/24--Cake");
        // The day of a weekly or monthly line is no regional form: it stays as it stands.
        QTest::newRow("weekly: the day as it stands")
            << rkWeekly << QByteArray("5:00:00 PM-friday--Bins") << us << de << QByteArray("17:00:00-friday--Bins");
        QTest::newRow("monthly: the day as it stands")
            << rkMonthly << QByteArray("8:00:00 AM- 05--Rent") << us << de << QByteArray("08:00:00- 05--Rent");
        // Lines in the other forms the program reads are written in the new forms too.
        QTest::newRow("C forms") << rkOnce << QByteArray("17:00:00-3/10/27--x") << us << de
                                 << QByteArray("17:00:00-10.03.27--x");
        QTest::newRow("ISO 8601") << rkDaily << QByteArray("17:00-2027-03-10--x") << de << us
                                  << QByteArray("5:00:00 PM-3/10/27--x");
        QTest::newRow("the desktop's forms")
            << rkOnce << QByteArray("17:00:00-10.03.27--x") << listsWithOther("en_US", "de_DE") << de
            << QByteArray("17:00:00-10.03.27--x");
        // An ambiguous date reads as the lists' forms say, whatever the other forms would make of it.
        QTest::newRow("3/4/27 in M/D/Y is March 4")
            << rkOnce << QByteArray("9:00:00 AM-3/4/27--x") << listsWithOther("en_US", "en_GB") << forms("en_GB")
            << QByteArray("09:00:00-04/03/2027--x");
        QTest::newRow("3/4/27 in D/M/Y is 3 April")
            << rkOnce << QByteArray("09:00:00-3/4/27--x") << listsWithOther("en_GB", "en_US") << us
            << QByteArray("9:00:00 AM-4/3/27--x");
        QTest::newRow("a date without its year takes today's")
            << rkOnce << QByteArray("9:00:00 AM-3/10--x") << us << de << QByteArray("09:00:00-10.03.26--x");
        QTest::newRow("the message's bytes and dashes kept")
            << rkOnce << QByteArray("5:00:00 PM-3/10/27--a -- b \xc3\xbc-") << us << de
            << QByteArray("17:00:00-10.03.27--a -- b \xc3\xbc-");
        // What does not read is kept byte for byte: the user's text is never lost to a rewrite.
        QTest::newRow("time that reads in no form")
            << rkOnce << QByteArray("25:00:00-3/10/27--x") << us << de << QByteArray("25:00:00-3/10/27--x");
        QTest::newRow("date that reads in no form")
            << rkOnce << QByteArray("5:00:00 PM-2/30/27--x") << us << de << QByteArray("5:00:00 PM-2/30/27--x");
        QTest::newRow("no day of the week")
            << rkWeekly << QByteArray("5:00:00 PM-Funday--x") << us << de << QByteArray("5:00:00 PM-Funday--x");
        QTest::newRow("no message part") << rkOnce << QByteArray("5:00:00 PM-3/10/27") << us << de
                                         << QByteArray("5:00:00 PM-3/10/27");
        QTest::newRow("empty line") << rkOnce << QByteArray() << us << de << QByteArray();
    }
    void writtenInOtherForms() {
        QFETCH(TReminderKind, kind);
        QFETCH(QByteArray, line);
        QFETCH(TFormatSettings, from);
        QFETCH(TFormatSettings, to);
        QFETCH(QByteArray, written);
        QCOMPARE(lineInForms(kind, line, from, to, Today), written);
        // Written in the new forms, the line means the same moment there.
        const TLineMoment before = readLineMoment(kind, splitLine(line), from, Today);
        const TLineMoment after = readLineMoment(kind, splitLine(written), to, Today);
        QCOMPARE(after.msecs, before.msecs);
        QCOMPARE(after.when, before.when);
    }
};

QTEST_GUILESS_MAIN(TestLineForms)
#include "test_line_forms.moc"
