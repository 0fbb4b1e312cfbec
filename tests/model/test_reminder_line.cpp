// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reminder_line.h"

#include <QTest>

class TestReminderLine : public QObject {
    Q_OBJECT

private slots:
    void parseLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("timeText");
        QTest::addColumn<QByteArray>("whenText");
        QTest::addColumn<QByteArray>("messageText");
        QTest::newRow("one-time") << QByteArray("9:30:00 AM-3/7/01--Dentist at ten") << QByteArray("9:30:00 AM")
                                  << QByteArray("3/7/01") << QByteArray("Dentist at ten");
        QTest::newRow("separators in the message")
            << QByteArray("9:30:00 AM-3/7/01--Call Ann -- not Bob - at home") << QByteArray("9:30:00 AM")
            << QByteArray("3/7/01") << QByteArray("Call Ann -- not Bob - at home");
        QTest::newRow("hyphens in the date") << QByteArray("9:30:00 AM-2001-03-07--Dentist") << QByteArray("9:30:00 AM")
                                             << QByteArray("2001-03-07") << QByteArray("Dentist");
        QTest::newRow("blank line") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("no hyphen") << QByteArray("hello") << QByteArray("hello") << QByteArray("hello")
                                   << QByteArray("ello");
        QTest::newRow("hyphen but no double hyphen") << QByteArray("9:30:00 AM-hello") << QByteArray("9:30:00 AM")
                                                     << QByteArray("hello") << QByteArray(":30:00 AM-hello");
        QTest::newRow("only separators") << QByteArray("---") << QByteArray() << QByteArray() << QByteArray("-");
        QTest::newRow("empty WhenText") << QByteArray("5:00:00 PM---Hand in") << QByteArray("5:00:00 PM")
                                        << QByteArray() << QByteArray("-Hand in");
        QTest::newRow("WhenText beginning with a hyphen")
            << QByteArray("5:00:00 PM--x--Hand in") << QByteArray("5:00:00 PM") << QByteArray()
            << QByteArray("x--Hand in");
        QTest::newRow("WhenText ending with a hyphen")
            << QByteArray("5:00:00 PM-x---Hand in") << QByteArray("5:00:00 PM") << QByteArray("x")
            << QByteArray("-Hand in");
        QTest::newRow("WhenText containing a double hyphen")
            << QByteArray("5:00:00 PM-a--b--Hand in") << QByteArray("5:00:00 PM") << QByteArray("a")
            << QByteArray("b--Hand in");
        // The bytes of "–" (U+2013) and of other UTF-8 characters never count as a hyphen.
        QTest::newRow("multi-byte characters")
            << QByteArray("9:30 \xe2\x80\x93-\xc3\xa9t\xc3\xa9--caf\xc3\xa9") << QByteArray("9:30 \xe2\x80\x93")
            << QByteArray("\xc3\xa9t\xc3\xa9") << QByteArray("caf\xc3\xa9");
    }
    void parseLine() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, timeText);
        QFETCH(QByteArray, whenText);
        QFETCH(QByteArray, messageText);
        const TReminderLine parts = ParseLine(line);
        QCOMPARE(parts.TimeText, timeText);
        QCOMPARE(parts.WhenText, whenText);
        QCOMPARE(parts.MessageText, messageText);
    }

    // Lines whose parts keep the rules of the format split back into the parts that were joined.
    void composeThenParse_data() {
        QTest::addColumn<QByteArray>("timeText");
        QTest::addColumn<QByteArray>("whenText");
        QTest::addColumn<QByteArray>("messageText");
        QTest::newRow("weekly") << QByteArray("5:00:00 PM") << QByteArray("Friday")
                                << QByteArray("Hand in the timesheet");
        QTest::newRow("day name in lower case")
            << QByteArray("5:00:00 PM") << QByteArray("friday") << QByteArray("Hand in");
        QTest::newRow("monthly") << QByteArray("12:00:00 PM") << QByteArray("15") << QByteArray("Pay the rent");
        QTest::newRow("empty message") << QByteArray("8:15:00 AM") << QByteArray("3/7/01") << QByteArray();
        QTest::newRow("long message") << QByteArray("8:15:00 AM") << QByteArray("3/7/01")
                                      << QByteArray(300, 'x').append("--").append(QByteArray(300, '-'));
        QTest::newRow("inner hyphens in the date")
            << QByteArray("9:30:00 AM") << QByteArray("2001-03-07") << QByteArray("- Dentist -");
    }
    void composeThenParse() {
        QFETCH(QByteArray, timeText);
        QFETCH(QByteArray, whenText);
        QFETCH(QByteArray, messageText);
        const QByteArray line = ComposeLine(timeText, whenText, messageText);
        QCOMPARE(line, timeText + '-' + whenText + "--" + messageText);
        const TReminderLine parts = ParseLine(line);
        QCOMPARE(parts.TimeText, timeText);
        QCOMPARE(parts.WhenText, whenText);
        QCOMPARE(parts.MessageText, messageText);
    }

    void emptyWeekdayComposesThreeHyphens() {
        QCOMPARE(ComposeLine("5:00:00 PM", "", "Hand in"), QByteArray("5:00:00 PM---Hand in"));
    }

    void listTextKeepsUtf8() {
        const QString text = QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x93 Zahnarzt");
        QCOMPARE(toListText(text), QByteArray("Caf\xc3\xa9 \xe2\x80\x93 Zahnarzt"));
        QCOMPARE(fromListText(toListText(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestReminderLine)
#include "test_reminder_line.moc"
