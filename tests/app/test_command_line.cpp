// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the command line as the program reads them: the toolkit's options, in every form Qt takes
// them, start the program and never change what the program's own options read.
#include "app/command_line.h"

#include <QTest>
#include <variant>

Q_DECLARE_METATYPE(TCommand::TAction)

namespace {

// The command, or the reply's stderr as the failure's text.
QString describe(const std::variant<TCommand, TCommandReply>& parsed) {
    if (const auto* reply = std::get_if<TCommandReply>(&parsed))
        return QStringLiteral("exit %1: %2").arg(reply->exitCode).arg(QString::fromLocal8Bit(reply->err));
    const TCommand& command = std::get<TCommand>(parsed);
    return QStringLiteral("action %1 (%2)").arg(command.action).arg(command.values.join(u'|'));
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void toolkitOptionsAreLeftToQt_data() {
        QTest::addColumn<QStringList>("toolkit");
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("--reverse") << QStringList{"--reverse"};
        QTest::newRow("-style X") << QStringList{"-style", "Fusion"};
        QTest::newRow("-style=X") << QStringList{"-style=Fusion"};
        QTest::newRow("--style X") << QStringList{"--style", "Windows"};
        // Qt takes the next word as the value, whatever it looks like.
        QTest::newRow("-style -reverse") << QStringList{"-style", "-reverse"};
        QTest::newRow("-stylesheet X") << QStringList{"-stylesheet", "look.qss"};
        QTest::newRow("-stylesheet=X") << QStringList{"-stylesheet=look.qss"};
        QTest::newRow("-platform X") << QStringList{"-platform", "wayland;xcb"};
        QTest::newRow("-platformtheme X") << QStringList{"-platformtheme", "gtk3"};
        QTest::newRow("-platformpluginpath X") << QStringList{"-platformpluginpath", "/opt/qt/plugins"};
        QTest::newRow("-plugin X") << QStringList{"-plugin", "evdevtouch"};
        QTest::newRow("-visual X") << QStringList{"-visual", "0x21"};
        QTest::newRow("-qwindowgeometry X") << QStringList{"-qwindowgeometry", "300x200+10+10"};
        QTest::newRow("-qwindowtitle X") << QStringList{"-qwindowtitle", "Bell"};
        QTest::newRow("-qwindowicon X") << QStringList{"-qwindowicon", "bell"};
        QTest::newRow("-geometry X") << QStringList{"-geometry", "300x200"};
        QTest::newRow("-title X") << QStringList{"-title", "Bell"};
        QTest::newRow("-icon X") << QStringList{"-icon", "bell"};
        QTest::newRow("-display X") << QStringList{"-display", ":1"};
        QTest::newRow("-name X") << QStringList{"-name", "bell"};
        QTest::newRow("-session X") << QStringList{"-session", "10d7a3b_1"};
        QTest::newRow("-qmljsdebugger=X") << QStringList{"-qmljsdebugger=port:1234"};
        QTest::newRow("flags") << QStringList{"-widgetcount", "-testability", "-nograb", "-dograb", "-sync"};
        QTest::newRow("several") << QStringList{"-reverse", "-style", "Fusion", "-platformtheme", "xdgdesktopportal"};
    }
    void toolkitOptionsAreLeftToQt() {
        QFETCH(QStringList, toolkit);
        const QList<std::pair<QStringList, TCommand::TAction>> cases{
            {toolkit, TCommand::caStart},
            {toolkit + QStringList{"--show"}, TCommand::caShow},
            {toolkit + QStringList{"--list", "weekly"}, TCommand::caList},
            {QStringList{"--list", "weekly"} + toolkit, TCommand::caList},
            {QStringList{"--add", "once", "1/2/27"} + toolkit + QStringList{"9:00", "Dentist"}, TCommand::caAdd},
        };
        for (const auto& [args, action] : cases) {
            const auto parsed = parseCommandLine(QStringList{"tickwell"} + args);
            const auto* command = std::get_if<TCommand>(&parsed);
            QVERIFY2(command && command->action == action, qPrintable(args.join(u' ') + ": " + describe(parsed)));
            // A value of the toolkit's is never taken for KIND, WHEN, TIME or MESSAGE.
            const QStringList values = action == TCommand::caList  ? QStringList{"weekly"}
                                       : action == TCommand::caAdd ? QStringList{"once", "1/2/27", "9:00", "Dentist"}
                                                                   : QStringList{};
            QCOMPARE(command->values, values);
        }
    }

    // After "--" every word is an argument, also one that looks like an option of Qt's or of the program's.
    void wordsAfterTwoDashesAreArguments_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("a dash") << "-dash";
        QTest::newRow("Qt's option") << "-reverse";
        QTest::newRow("the program's option") << "--list";
        QTest::newRow("two dashes") << "--";
    }
    void wordsAfterTwoDashesAreArguments() {
        QFETCH(QString, message);
        auto parsed = parseCommandLine({"tickwell", "--add", "once", "1/2/27", "9:00", "--", message});
        const auto* command = std::get_if<TCommand>(&parsed);
        QVERIFY2(command, qPrintable(describe(parsed)));
        QCOMPARE(command->action, TCommand::caAdd);
        QCOMPARE(command->values, (QStringList{"once", "1/2/27", "9:00", message}));
        // A plain start takes no argument: nothing after "--" starts the program.
        parsed = parseCommandLine({"tickwell", "--", message});
        const auto* reply = std::get_if<TCommandReply>(&parsed);
        QVERIFY2(reply, qPrintable(describe(parsed)));
        QCOMPARE(reply->exitCode, 2);
        QCOMPARE(reply->err, QStringLiteral("tickwell: unexpected argument '%1'\nTry 'tickwell --help' for more "
                                            "information.\n")
                                 .arg(message)
                                 .toLocal8Bit());
    }

    void durations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds"); // 0: not a duration
        QTest::newRow("seconds") << "45s" << qint64(45);
        QTest::newRow("minutes") << "10m" << qint64(600);
        QTest::newRow("hours and minutes") << "1h30m" << qint64(5400);
        QTest::newRow("hours") << "2h" << qint64(7200);
        QTest::newRow("all three, upper case") << "1H2M3S" << qint64(3723);
        QTest::newRow("more minutes than an hour") << "90m" << qint64(5400);
        QTest::newRow("blanks around") << " 5m " << qint64(300);
        QTest::newRow("a year of days") << "8784h" << qint64(8784 * 3600);
        QTest::newRow("more than a year") << "8785h" << qint64(0);
        QTest::newRow("no unit") << "10" << qint64(0);
        QTest::newRow("nothing") << "" << qint64(0);
        QTest::newRow("no time") << "0m" << qint64(0);
        QTest::newRow("out of order") << "30m1h" << qint64(0);
        QTest::newRow("unknown unit") << "1d" << qint64(0);
        QTest::newRow("negative") << "-5m" << qint64(0);
        QTest::newRow("fraction") << "1.5h" << qint64(0);
        QTest::newRow("blank inside") << "1h 30m" << qint64(0);
        QTest::newRow("too many digits") << "9999999999s" << qint64(0);
    }
    void durations() {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        QCOMPARE(readDuration(text).value_or(0), seconds);
    }

    // --in and --next take their arguments; each is one of the options that exclude one another.
    void inAndNextArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("parsed"); // as describe() gives it
        QTest::newRow("--in") << QStringList{"--in", "10m", "Tea"} << "action 5 (10m|Tea)";
        QTest::newRow("--in, a message with a dash")
            << QStringList{"--in", "10m", "--", "-Tea"} << "action 5 (10m|-Tea)";
        QTest::newRow("--in without a message")
            << QStringList{"--in", "10m"}
            << "exit 2: tickwell: usage: tickwell --in DURATION MESSAGE\nTry 'tickwell --help' for more "
               "information.\n";
        QTest::newRow("--next") << QStringList{"--next"} << "action 6 ()";
        QTest::newRow("--next N") << QStringList{"--next", "3"} << "action 6 (3)";
        QTest::newRow("--next N M")
            << QStringList{"--next", "3", "4"}
            << "exit 2: tickwell: usage: tickwell --next [N]\nTry 'tickwell --help' for more information.\n";
        QTest::newRow("--in and --next")
            << QStringList{"--next", "--in", "10m", "Tea"}
            << "exit 2: tickwell: give one of --list, --add, --remove, --in, --next and --show\nTry 'tickwell "
               "--help' for more information.\n";
    }
    void inAndNextArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, parsed);
        QCOMPARE(describe(parseCommandLine(QStringList{"tickwell"} + args)), parsed);
    }

    // A list command's value must be text in the lists' encoding, as every line the page writes is: bytes
    // that are not UTF-8 are refused with where, never stored with U+FFFD in their place. The toolkit's
    // options and a start take what they are given.
    void valuesThatAreNotTextAreRefused_data() {
        QTest::addColumn<QByteArrayList>("argv");
        QTest::addColumn<QString>("refused"); // the message, empty when taken
        const QByteArrayList add{"tickwell", "--add", "once", "1/2/27", "9:00"};
        QTest::newRow("Latin-1 message") << add + QByteArrayList{"caf\xe9"}
                                         << "'caf\\xe9' is not UTF-8 text, the lists' encoding: byte 4 of it is no "
                                            "character's";
        QTest::newRow("a stray byte among characters")
            << add + QByteArrayList{"\xc3\xa9t\xc3 \xf0\x9f\x94\x94"}
            << "'\u00e9t\\xc3 \U0001f514' is not UTF-8 text, the lists' encoding: byte 4 of it is no character's";
        QTest::newRow("a surrogate") << add + QByteArrayList{"\xed\xa0\x80"}
                                     << "'\\xed\\xa0\\x80' is not UTF-8 text, the lists' encoding: byte 1 of it is "
                                        "no character's";
        QTest::newRow("an overlong slash") << add + QByteArrayList{"a\xc0\xaf"}
                                           << "'a\\xc0\\xaf' is not UTF-8 text, the lists' encoding: byte 2 of it "
                                              "is no character's";
        QTest::newRow("cut short at the end") << add + QByteArrayList{"bell \xf0\x9f\x94"}
                                              << "'bell \\xf0\\x9f\\x94' is not UTF-8 text, the lists' encoding: "
                                                 "byte 6 of it is no character's";
        QTest::newRow("kind of --list") << QByteArrayList{"tickwell", "--list", "we\xffkly"}
                                        << "'we\\xffkly' is not UTF-8 text, the lists' encoding: byte 3 of it is no "
                                           "character's";
        QTest::newRow("every plane") << add + QByteArrayList{"\x7f\xc2\x80 \xe0\xa0\x80 \xef\xbf\xbd \xf4\x8f\xbf\xbf"}
                                     << QString();
        QTest::newRow("a start's toolkit option") << QByteArrayList{"tickwell", "-title", "caf\xe9"} << QString();
        QTest::newRow("--add's toolkit option") << add + QByteArrayList{"-title", "caf\xe9", "Dentist"} << QString();
    }
    void valuesThatAreNotTextAreRefused() {
        QFETCH(QByteArrayList, argv);
        QFETCH(QString, refused);
        const auto parsed = parseProgramArguments(argv);
        if (refused.isEmpty()) {
            QVERIFY2(std::holds_alternative<TCommand>(parsed), qPrintable(describe(parsed)));
            return;
        }
        const auto* reply = std::get_if<TCommandReply>(&parsed);
        QVERIFY2(reply, qPrintable(describe(parsed)));
        QCOMPARE(reply->exitCode, 2);
        QCOMPARE(QString::fromUtf8(reply->err), "tickwell: " + refused + ".\n");
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
