// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on an X display with a tray host, driven and watched from outside as a user would:
// pointer and keys through xdotool, windows through the X tools, files and settings on disk.
#include "e2e/x_session.h"
#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/format_settings.h"
#include "model/line_moment.h"
#include "model/reminder_kind.h"
#include "model/reminder_line.h"
#include "support/notification_server.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using XSession::xdotool;

namespace {

const QStringList ListFiles{"Message.lst", "DayMessage.lst", "DailyMessage.lst", "MonthMessage.lst"};
constexpr int StartTimeoutMs = 30000; // a sanitized build starts slowly

bool isWidget(const TXWindow& w) {
    return w.topLevel && !w.overrideRedirect && w.geometry.size() == QSize(32, 32);
}
bool isTrayIcon(const TXWindow& w) {
    return !w.topLevel;
}
bool isMenu(const TXWindow& w) {
    return w.topLevel && w.overrideRedirect && w.geometry.height() > 60;
}
bool isDragFrame(const TXWindow& w) {
    return w.topLevel && w.overrideRedirect && w.geometry.size() == QSize(32, 32);
}
bool isBox(const TXWindow& w) {
    return w.topLevel && w.type.endsWith(QLatin1String("DIALOG")) && w.name == "Tickwell";
}
bool isMainWindow(const TXWindow& w) {
    return w.topLevel && !w.overrideRedirect && w.name == "Tickwell" && !w.type.endsWith(QLatin1String("DIALOG")) &&
           w.geometry.width() > 100;
}

template <typename Pred> std::optional<TXWindow> find(const QList<TXWindow>& windows, Pred pred) {
    for (const TXWindow& w : windows)
        if (pred(w))
            return w;
    return std::nullopt;
}

// One run of the program, from a copy of the executable in a folder of the test's own.
class TProgram : public TProgramProcess {
public:
    using TProgramProcess::TProgramProcess;
    QList<TXWindow> windows() const { return XSession::visibleWindows(pid()); }
    // Its windows on the screen, for a failure's message.
    QString windowNames() const {
        QStringList names;
        for (const TXWindow& w : windows())
            names << QStringLiteral("'%1' %2 %3,%4 %5x%6")
                         .arg(w.name, w.type.isEmpty() ? QStringLiteral("(in the tray)") : w.type)
                         .arg(w.geometry.x())
                         .arg(w.geometry.y())
                         .arg(w.geometry.width())
                         .arg(w.geometry.height());
        return QStringLiteral("windows: ") + names.join(QStringLiteral(", "));
    }

    template <typename Pred> std::optional<TXWindow> waitFor(Pred pred, int timeoutMs = StartTimeoutMs) {
        return waitUntil([&] { return find(windows(), pred); }, timeoutMs);
    }
    template <typename Pred> bool waitGone(Pred pred, int timeoutMs = 10000) {
        return waitUntilGone([&] { return find(windows(), pred); }, timeoutMs);
    }
    // Where the first window of the kind lies; an empty rectangle when there is none.
    template <typename Pred> QRect where(Pred pred) const {
        const auto w = find(windows(), pred);
        return w ? w->geometry : QRect();
    }
    // Running with the widget and the tray icon on the screen, as the stored options say.
    bool waitReady(bool widget = true, bool tray = true) {
        return (!widget || waitFor(isWidget)) && (!tray || waitFor(isTrayIcon));
    }
    // The start is over, catch-up included, once the event loop runs: only then does a right press on the
    // widget (or the tray icon) open the menu. While a box is up the press is lost, so it is tried again.
    bool waitIdle(int timeoutMs = 2 * StartTimeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        do {
            if (answers())
                return true;
        } while (!deadline.hasExpired() && running());
        return false;
    }
    // One right press on the widget or the tray icon: true when the menu opened (it is closed again).
    bool answers() {
        const auto target = waitFor([](const TXWindow& w) { return isWidget(w) || isTrayIcon(w); });
        if (!target)
            return false;
        const QPoint at = target->geometry.center();
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
        QElapsedTimer sincePress;
        sincePress.start();
        const bool opened = waitFor(isMenu, 2000).has_value();
        if (opened) {
            xdotool({"key", "Escape"});
            waitGone(isMenu);
        }
        // A press in the same place within the double-click time would make a double click of it, which
        // opens no menu: the next one comes later.
        const int doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QTest::qWait(int(std::max<qint64>(0, doubleClickMs + 100 - sincePress.elapsed())));
        return opened && !find(windows(), isMenu);
    }
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_builtExe = builtProgram();
        QVERIFY2(!m_builtExe.isEmpty() && onXDisplay(), "TICKWELL_EXE names the built program, run on an X display");
        // The tray host may still be taking over the tray when the display is handed over; a program started
        // before that would go without its tray icon.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
        m_fs = TFormatSettings::fromLocale(QLocale::system());
    }

    void init() {
        TProgramCopy copy = copyProgram(m_builtExe);
        QVERIFY(!copy.exe.isEmpty());
        m_root = std::move(copy.root);
        const QString r = m_root->path();
        m_appDir = copy.appDir;
        m_exe = copy.exe;
        m_env = copy.env;
        m_listDir = QFileInfo(m_appDir).isWritable() ? m_appDir : r + "/home/.local/share/Tickwell";
        m_ini = r + "/home/.config/Orvanesoft/Tickwell.conf";
        xdotool({"mousemove", "0", "400"});
    }

    void firstStart() {
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        // The main window and the catch-up come after the widget and the tray icon.
        QVERIFY(program.waitIdle());
        const QList<TXWindow> windows = program.windows();
        QVERIFY(find(windows, isTrayIcon));
        QCOMPARE(program.where(isWidget).topLeft(), QPoint(430, 154));
        QVERIFY(!find(windows, isMainWindow));
        for (const QString& name : ListFiles)
            QVERIFY2(!QFile::exists(m_listDir + "/" + name), qPrintable(name));
        QSettings ini(m_ini, QSettings::IniFormat);
        QVERIFY(ini.childGroups().contains("Events"));
        QVERIFY(ini.childGroups().contains("Tray"));
        QCOMPARE(ini.value("Current Version/PathName").toString(), m_appDir + "/Tickwell.exe");

        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
    }

    // Every option with no program running: the files are worked on directly, no display needed.
    void commandLineWithNoProgramRunning() {
        m_env.remove("DISPLAY");
        const QString week = "Friday";
        const QList<std::pair<QStringList, QByteArray>> adds{
            {{"--add", "once", "12/31/26", "9:00 AM", "Dentist -- bring card"},
             "once\t09:00:00\t12/31/26\tDentist -- bring card\n"},
            {{"--add", "WEEKLY", "friday", "17:30", "Bins"}, "weekly\t17:30:00\tFriday\tBins\n"},
            {{"--add", "Daily", "1/5/26", "7:05:09", "Pills"}, "daily\t07:05:09\t1/5/26\tPills\n"},
            {{"--add", "monthly", "15", "12:00", "Rent"}, "monthly\t12:00:00\t15\tRent\n"},
            // After "--" a message may begin with a dash.
            {{"--add", "once", "1/2/27", "23:59:59", "--", "-Second"}, "once\t23:59:59\t1/2/27\t-Second\n"},
            // A day of the month with a leading zero is written without it, as " 5" is.
            {{"--add", "monthly", "05", "8:00", "Gas"}, "monthly\t08:00:00\t5\tGas\n"},
        };
        QByteArray all;
        for (const auto& [args, printed] : adds) {
            const TRun run = cli(args);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, printed);
            QCOMPARE(run.err, QByteArray());
        }
        QCOMPARE(readFile(m_listDir + "/Message.lst"),
                 QByteArray("09:00:00-12/31/26--Dentist -- bring card\r\n23:59:59-1/2/27---Second\r\n"));
        QCOMPARE(readFile(m_listDir + "/DayMessage.lst"), QByteArray("17:30:00-Friday--Bins\r\n"));
        QCOMPARE(readFile(m_listDir + "/DailyMessage.lst"), QByteArray("07:05:09-1/5/26--Pills\r\n"));
        QCOMPARE(readFile(m_listDir + "/MonthMessage.lst"), QByteArray("12:00:00-15--Rent\r\n08:00:00-5--Gas\r\n"));

        TRun run = cli({"--list"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 adds[0].second + adds[4].second + adds[1].second + adds[2].second + adds[3].second + adds[5].second);
        run = cli({"--list", "ONCE"});
        QCOMPARE(run.out, adds[0].second + adds[4].second);
        // Each line's number in its kind first: the N that --remove takes.
        run = cli({"--list", "--numbered"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "1\t" + adds[0].second + "2\t" + adds[4].second + "1\t" + adds[1].second + "1\t" +
                              adds[2].second + "1\t" + adds[3].second + "2\t" + adds[5].second);
        QCOMPARE(cli({"--numbered", "--list", "monthly"}).out, "1\t" + adds[3].second + "2\t" + adds[5].second);

        run = cli({"--remove", "once", "1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, adds[0].second);
        QCOMPARE(readFile(m_listDir + "/Message.lst"), QByteArray("23:59:59-1/2/27---Second\r\n"));
        run = cli({"--remove", "once", "1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(m_listDir + "/Message.lst"), QByteArray());
        QCOMPARE(cli({"--list", "once"}).out, QByteArray());

        run = cli({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: tickwell [--list [--numbered] [--iso] [KIND] | --add KIND WHEN TIME [--] "
                                   "MESSAGE | --remove KIND N"));
        for (const char* option :
             {"--list", "--numbered", "--iso", "--add", "--remove", "--in", "--next", "--show", "--help", "--version"})
            QVERIFY2(run.out.contains(option), option);
        // Qt's options are named, but not listed among the program's own.
        QVERIFY2(run.out.contains("-reverse"), run.out.constData());
        for (const QByteArray& line : run.out.split('\n'))
            QVERIFY2(!line.startsWith("  -") || (!line.contains("reverse") && !line.contains("style")),
                     line.constData());
        run = cli({"--version"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(QRegularExpression("^Tickwell \\d+(\\.\\d+)+\n$").match(QString::fromUtf8(run.out)).hasMatch(),
                 run.out.constData());
        // Nothing is left behind that would make the next start think a program runs.
        QVERIFY(QDir(m_root->path() + "/run").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // --in adds a one-time line at the clock's now plus the duration, printed like --add's, with no program
    // running (on the caller's clock) and through a running one (on its clock); the day after when it is past
    // midnight.
    void commandLineIn_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("now"); // the faked clock at the start
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QDateTime>("at"); // now plus the duration
        QTest::newRow("not running") << false << "2027-03-15 10:00:00"
                                     << "1h30m" << QDateTime(QDate(2027, 3, 15), QTime(11, 30));
        QTest::newRow("not running, past midnight") << false << "2027-03-15 23:50:00"
                                                    << "15m" << QDateTime(QDate(2027, 3, 16), QTime(0, 5));
        QTest::newRow("running") << true << "2027-03-15 10:00:00"
                                 << "45s" << QDateTime(QDate(2027, 3, 15), QTime(10, 0, 45));
    }
    void commandLineIn() {
        QFETCH(bool, running);
        QFETCH(QString, now);
        QFETCH(QString, duration);
        QFETCH(QDateTime, at);
        soundsOff();
        std::unique_ptr<TProgram> program;
        if (running) {
            program = std::make_unique<TProgram>(m_exe, fakedClock(now));
            QVERIFY(program->waitReady());
        }
        const TRun run = cli({"--in", duration, "Tea"}, fakedClock(now));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QByteArrayList fields = run.out.chopped(1).split('\t');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QByteArray("once"));
        QCOMPARE(fields[2], text(DateToStr(at.date(), m_fs)));
        QCOMPARE(fields[3], QByteArray("Tea"));
        // The faked clock runs on from its start: the line is as late as the program took to get there.
        const std::optional<TTime> time = tryStrToTime(QString::fromUtf8(fields[1]), m_fs);
        QVERIFY2(time, fields[1].constData());
        const int late = time->wholeSeconds() - at.time().msecsSinceStartOfDay() / 1000;
        QVERIFY2(late >= 0 && late < 30, fields[1].constData());
        QCOMPARE(readFile(m_listDir + "/Message.lst"),
                 ComposeLine(text(TimeToStr(*time, m_fs)), fields[2], "Tea") + "\r\n");
        // As the first writer, it keeps its forms for the lists.
        QCOMPARE(QSettings(m_ini, QSettings::IniFormat).value("Events/Forms/ShortDate").toString(),
                 m_fs.shortDateFormat);
    }

    // --next: the lines' next moments, soonest first, worked out here from the calendar: Monday 15 March 2027
    // at 10:00 (the program's clock when it runs, else the caller's).
    void commandLineNext() {
        const QDate monday(2027, 3, 15);
        auto at = [&](int h, int m) { return text(TimeToStr(TTime::fromHMS(h, m, 0), m_fs)); };
        writeLists({ComposeLine(at(12, 0), text(DateToStr(monday, m_fs)), "Lunch") + "\r\n" +
                        ComposeLine(at(9, 0), text(DateToStr(monday, m_fs)), "Gone") + "\r\n",
                    ComposeLine(at(9, 0), "Monday", "Standup") + "\r\n",
                    ComposeLine(at(7, 0), text(DateToStr(monday.addDays(-14), m_fs)), "Pills") + "\r\n",
                    ComposeLine(at(18, 0), "Last", "Rent") + "\r\n" + ComposeLine(at(9, 0), "31", "Gas") + "\r\n"});
        const auto moment = [](const QDate& date, int h) {
            return date.toString(Qt::ISODate).toLatin1() + "T" + QTime(h, 0).toString(u"HH:mm:ss").toLatin1();
        };
        const QDate endOfMonth(monday.year(), monday.month(), monday.daysInMonth());
        const QByteArrayList expected{
            moment(monday, 12) + "\tonce\tLunch\n", moment(monday.addDays(1), 7) + "\tdaily\tPills\n",
            moment(monday.addDays(7), 9) + "\tweekly\tStandup\n", moment(QDate(2027, 3, 31), 9) + "\tmonthly\tGas\n",
            moment(endOfMonth, 18) + "\tmonthly\tRent\n"};
        soundsOff();
        for (const bool running : {false, true}) {
            std::unique_ptr<TProgram> program;
            if (running) {
                program = std::make_unique<TProgram>(m_exe, fakedClock("2027-03-15 10:00:00"));
                QVERIFY(program->waitReady());
            }
            TRun run = cli({"--next"}, fakedClock("2027-03-15 10:00:00"));
            QCOMPARE(run.err, QByteArray());
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, expected.join());
            run = cli({"--next", "2"}, fakedClock("2027-03-15 10:00:00"));
            QCOMPARE(run.out, expected[0] + expected[1]);
        }
        // The last day, in any case, is written as the list shows it.
        const TRun added = cli({"--add", "monthly", "LAST", "20:00", "Rent again"});
        QCOMPARE(added.out, QByteArray("monthly\t20:00:00\tLast\tRent again\n"));
        QVERIFY(readFile(m_listDir + "/MonthMessage.lst").endsWith("-Last--Rent again\r\n"));
    }

    void commandLineBadInputChangesNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        const QByteArray tryHelp = "Try 'tickwell --help' for more information.\n";
        QTest::newRow("time") << QStringList{"--add", "daily", "1/1/26", "25:00", "x"}
                              << QByteArray("tickwell: '25:00' is not a valid time.\n");
        // The decimal separator begins the milliseconds: kept in whole seconds, the line would fire at 9:00.
        QTest::newRow("fraction of a second")
            << QStringList{"--add", "daily", "1/1/26", "9.30", "x"}
            << QByteArray("tickwell: '9.30' is not a valid time: it reads as 09:00:00.030, and a reminder keeps "
                          "whole seconds.\n");
        QTest::newRow("date") << QStringList{"--add", "once", "2/30/26", "9:00", "x"}
                              << QByteArray("tickwell: '2/30/26' is not a valid date.\n");
        QTest::newRow("day name") << QStringList{"--add", "weekly", "Funday", "9:00", "x"}
                                  << QByteArray("tickwell: 'Funday' is not a day of the week.\n");
        QTest::newRow("day of month") << QStringList{"--add", "monthly", "32", "9:00", "x"}
                                      << QByteArray("tickwell: '32' is not a day of the month.\n");
        QTest::newRow("day of month with a sign") << QStringList{"--add", "monthly", "+5", "9:00", "x"}
                                                  << QByteArray("tickwell: '+5' is not a day of the month.\n");
        QTest::newRow("kind") << QStringList{"--add", "yearly", "1/1/26", "9:00", "x"}
                              << QByteArray("tickwell: 'yearly' is not a kind of reminder (once, weekly, daily or "
                                            "monthly).\n");
        QTest::newRow("empty message") << QStringList{"--add", "once", "1/1/26", "9:00", ""}
                                       << QByteArray("tickwell: The message is empty.\n");
        QTest::newRow("two lines") << QStringList{"--add", "once", "1/1/26", "9:00", "one\ntwo"}
                                   << QByteArray("tickwell: A message is one line.\n");
        QTest::newRow("tab") << QStringList{"--add", "once", "1/1/26", "9:00", "one\ttwo"}
                             << QByteArray("tickwell: A message cannot hold tabs or control characters (it holds "
                                           "U+0009).\n");
        QTest::newRow("escape") << QStringList{"--add", "once", "1/1/26", "9:00", "\x1b[31mred"}
                                << QByteArray("tickwell: A message cannot hold tabs or control characters (it "
                                              "holds U+001B).\n");
        QTest::newRow("delete") << QStringList{"--add", "once", "1/1/26", "9:00", "rub\x7f"}
                                << QByteArray("tickwell: A message cannot hold tabs or control characters (it "
                                              "holds U+007F).\n");
        QTest::newRow("missing argument") << QStringList{"--add", "once", "1/1/26", "9:00"}
                                          << "tickwell: usage: tickwell --add KIND WHEN TIME MESSAGE\n" + tryHelp;
        QTest::newRow("message with a dash") << QStringList{"--add", "once", "1/1/26", "9:00", "-dash"}
                                             << "tickwell: unknown option '-dash' (a message that begins with a "
                                                "dash goes after --)\n" +
                                                    tryHelp;
        QTest::newRow("no such line") << QStringList{"--remove", "weekly", "2"}
                                      << QByteArray("tickwell: There is no line 2 in the weekly list.\n");
        QTest::newRow("line zero") << QStringList{"--remove", "once", "0"}
                                   << QByteArray("tickwell: There is no line 0 in the once list.\n");
        QTest::newRow("not a number") << QStringList{"--remove", "once", "first"}
                                      << QByteArray("tickwell: There is no line first in the once list.\n");
        QTest::newRow("list of no kind")
            << QStringList{"--list", "yearly"}
            << QByteArray("tickwell: 'yearly' is not a kind of reminder (once, weekly, daily or monthly).\n");
        QTest::newRow("two options") << QStringList{"--list", "--remove", "once", "1"}
                                     << "tickwell: give one of --list, --add, --remove, --in, --next and --show\n" +
                                            tryHelp;
        QTest::newRow("numbered alone") << QStringList{"--numbered"}
                                        << "tickwell: --numbered goes with --list\n" + tryHelp;
        QTest::newRow("unknown option") << QStringList{"--list", "--all"}
                                        << "tickwell: unknown option '--all'\n" + tryHelp;
        // A typo never starts the program nor brings it forward.
        QTest::newRow("typo") << QStringList{"--lsit"} << "tickwell: unknown option '--lsit'\n" + tryHelp;
        QTest::newRow("typo of Qt's") << QStringList{"-revers"} << "tickwell: unknown option '-revers'\n" + tryHelp;
        QTest::newRow("letters run together") << QStringList{"-hv"} << "tickwell: unknown option '-hv'\n" + tryHelp;
        QTest::newRow("Qt's option without its value")
            << QStringList{"-style"} << "tickwell: missing value after '-style'\n" + tryHelp;
        QTest::newRow("argument of a start")
            << QStringList{"bins"} << "tickwell: unexpected argument 'bins'\n" + tryHelp;
        QTest::newRow("argument of --show")
            << QStringList{"--show", "now"} << "tickwell: usage: tickwell --show\n" + tryHelp;
        QTest::newRow("bad duration")
            << QStringList{"--in", "10x", "Tea"}
            << QByteArray("tickwell: '10x' is not a duration (such as 45s, 10m, 1h30m or 2h, up to a year).\n");
        QTest::newRow("no duration") << QStringList{"--in", "0m", "Tea"}
                                     << QByteArray("tickwell: '0m' is not a duration (such as 45s, 10m, 1h30m or "
                                                   "2h, up to a year).\n");
        QTest::newRow("--in, bad message") << QStringList{"--in", "10m", "one\ttwo"}
                                           << QByteArray("tickwell: A message cannot hold tabs or control characters "
                                                         "(it holds U+0009).\n");
        QTest::newRow("--next 0") << QStringList{"--next", "0"}
                                  << QByteArray("tickwell: '0' is not a number of reminders (1 or more).\n");
    }

    // With no program running and with one: exit code 2, the program's message, every file as it was; with
    // none running, nothing was started either (no lock, no settings).
    void commandLineBadInputChangesNothing() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const QByteArrayList lines{"09:00:00-1/2/20--first\r\n09:00:00-1/3/20--second\n", "17:30:00-Friday--Bins\r\n",
                                   "", "12:00:00-15--Rent"};
        writeLists(lines);
        const auto filesUnchanged = [&] { return readLists() == lines; };
        for (const bool running : {false, true}) {
            std::unique_ptr<TProgram> program;
            if (running) {
                // Only a few rows need the program: the rest take the same road through it.
                if (!QByteArrayList{"time", "fraction of a second", "tab", "no such line", "typo", "bad duration"}
                         .contains(QTest::currentDataTag()))
                    continue;
                program = std::make_unique<TProgram>(m_exe, m_env);
                QVERIFY(program->waitReady());
            }
            const TRun run = cli(args);
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.err, message);
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(filesUnchanged(), running ? "running" : "not running");
            if (!running) {
                QVERIFY(QDir(m_root->path() + "/run").isEmpty());
                QVERIFY(!QFile::exists(m_ini));
            }
        }
    }

    // A line written by an editor keeps its four fields when listed: a tab, another control byte and a
    // backslash in a field are escaped; a line that is no reminder's is listed split as it stands.
    void commandLineListsEveryLineInFourFields() {
        writeLists({"09:00:00-1/2/27--tab\there\r\n09:00:00-1/3/27--\x1b[31mred\x7f\r\nC:\\temp\\n-x--y\r\n",
                    "garbage\r\n", "", "12:00:00-15--plain\r\n"});
        const QByteArray listed = "once\t09:00:00\t1/2/27\ttab\\there\n"
                                  "once\t09:00:00\t1/3/27\t\\x1b[31mred\\x7f\n"
                                  "once\tC:\\\\temp\\\\n\tx\ty\n"
                                  "weekly\tgarbage\tgarbage\tarbage\n" // split by the line rule, as ever
                                  "monthly\t12:00:00\t15\tplain\n";
        for (const bool running : {false, true}) {
            std::unique_ptr<TProgram> program;
            if (running) {
                program = std::make_unique<TProgram>(m_exe, m_env);
                QVERIFY(program->waitReady());
            }
            TRun run = cli({"--list"});
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, listed);
            for (const QByteArray& line : run.out.split('\n').mid(0, 5))
                QCOMPARE(line.count('\t'), 3);
            run = cli({"--list", "--numbered", "once"});
            QCOMPARE(run.out, "1\t" + listed.split('\n')[0] + "\n2\t" + listed.split('\n')[1] + "\n3\t" +
                                  listed.split('\n')[2] + "\n");
        }
    }

    // A full disk or a closed output: exit code 1 and the reason on stderr, never a silent empty list.
    void commandLineOutputThatCannotBeWritten_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--list") << QStringList{"--list"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
    }
    void commandLineOutputThatCannotBeWritten() {
        QFETCH(QStringList, args);
        const QByteArrayList lines{"09:00:00-1/2/27--first\r\n", "", "", ""};
        writeLists(lines);
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setStandardOutputFile("/dev/full");
        process.start(m_exe, args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("tickwell: cannot write the output: ") + std::strerror(ENOSPC) + "\n");
        QCOMPARE(readLists(), lines);
    }

    // Without a display Qt can open, a start says so in one line and ends with 1, before it touches anything.
    void startWithoutADisplay_data() {
        QTest::addColumn<QString>("display"); // empty: none named
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("said");
        // A display number no server has.
        int free = 900;
        while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(free)) ||
               QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
            ++free;
        const QString dead = QStringLiteral(":%1").arg(free);
        const QByteArray none = "tickwell: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
        QTest::newRow("none") << QString() << QStringList() << none;
        QTest::newRow("none, --show") << QString() << QStringList{"--show"} << none;
        QTest::newRow("none, Qt's option") << QString() << QStringList{"-reverse"} << none;
        QTest::newRow("one that no server serves")
            << dead << QStringList() << "tickwell: cannot open the display (DISPLAY=" + dead.toLatin1() + ")\n";
    }
    void startWithoutADisplay() {
        QFETCH(QString, display);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, said);
        QProcessEnvironment env = m_env;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(m_exe, args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no abort
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), said);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY(QDir(m_root->path() + "/run").isEmpty());
        QVERIFY(!QFile::exists(m_ini));
    }

    // Qt's own options reach Qt: under -reverse the layout runs right to left, so the menu opens to the left
    // of the pointer (its right edge at the pointer), where it opens to the right otherwise.
    void qtOptionsReachQt() {
        TProgram program(m_exe, m_env, {}, {"-reverse", "-style", "Fusion"});
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        const QPoint pointer = program.where(isWidget).center();
        xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y()), "click", "3"});
        const auto menu = program.waitFor(isMenu, 10000);
        QVERIFY(menu);
        QCOMPARE(menu->geometry.topLeft() + QPoint(menu->geometry.width(), 0), pointer);
        xdotool({"key", "Escape"});
        QVERIFY(program.waitGone(isMenu));
        // A later start with Qt's options is a second start: it brings the first forward. What Qt says of
        // them while the display opens is not held back.
        QProcess second;
        second.setProcessEnvironment(m_env);
        second.start(m_exe, {"-style=NoSuchStyle", "-platformtheme", "gtk3"});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(said.startsWith("QApplication: invalid style override 'NoSuchStyle' passed"), said.constData());
        QVERIFY(program.waitFor(isMainWindow, 10000));
    }

    // Through the running program's socket: its lists in memory change (the exit's save keeps the change).
    void commandLineTalksToTheRunningProgram() {
        writeFile(m_listDir + "/Message.lst", "09:00:00-1/2/20--fixture\r\n");
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        TRun run = cli({"--add", "once", "1/3/20", "10:00", "from the command line"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("once\t10:00:00\t1/3/20\tfrom the command line\n"));
        QCOMPARE(readFile(m_listDir + "/Message.lst"),
                 QByteArray("09:00:00-1/2/20--fixture\r\n10:00:00-1/3/20--from the command line\r\n"));
        run = cli({"--remove", "once", "1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("once\t09:00:00\t1/2/20\tfixture\n"));
        QCOMPARE(cli({"--list"}).out, QByteArray("once\t10:00:00\t1/3/20\tfrom the command line\n"));

        QVERIFY(!find(program.windows(), isMainWindow));
        run = cli({"--show"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(program.waitFor(isMainWindow, 10000));
        // A plain second start still only brings the program forward and ends.
        TProgram second(m_exe, m_env);
        QCOMPARE(second.waitExit(), 0);

        // The main window covers the widget (no window manager keeps it above): exit from the tray.
        openTrayMenu(program);
        chooseItem(program, LastItem);
        QCOMPARE(program.waitExit(), 0);
        QCOMPARE(readFile(m_listDir + "/Message.lst"), QByteArray("10:00:00-1/3/20--from the command line\r\n"));
    }

    // Twenty commands at once, with no program running (each waits for the lock of the one before) and
    // through the running program (more clients than it holds at once wait for their turn): every one is
    // carried out and says so, and a message of 100 KB is taken either way.
    void concurrentCommandsAreAllCarriedOut_data() {
        QTest::addColumn<bool>("programRunning");
        QTest::newRow("no program running") << false;
        QTest::newRow("program running") << true;
    }
    void concurrentCommandsAreAllCarriedOut() {
        QFETCH(bool, programRunning);
        std::optional<TProgram> program;
        if (programRunning) {
            program.emplace(m_exe, m_env);
            QVERIFY(program->waitReady());
        } else {
            m_env.remove("DISPLAY");
        }
        constexpr int Count = 20;
        // Stopped, the program lets the first ones pile up in its socket's queue, and takes them all at once.
        if (programRunning)
            QCOMPARE(::kill(pid_t(program->pid()), SIGSTOP), 0);
        std::vector<std::unique_ptr<QProcess>> adds;
        for (int i = 0; i < Count; ++i) {
            adds.push_back(std::make_unique<QProcess>());
            adds.back()->setProcessEnvironment(m_env);
            adds.back()->start(m_exe, {"--add", "daily", "1/5/26", "7:00", QString("line %1").arg(i)});
        }
        if (programRunning) {
            const QString socket = m_root->path() + "/run/tickwell.socket";
            const bool piledUp = program->waitUntil([&] { return waitingConnections(socket) >= 12; }, 30000);
            QCOMPARE(::kill(pid_t(program->pid()), SIGCONT), 0);
            QVERIFY(piledUp);
        }
        QByteArrayList expected;
        for (int i = 0; i < Count; ++i) {
            QProcess& add = *adds[i];
            QVERIFY(add.waitForFinished(60000));
            const QByteArray err = add.readAllStandardError();
            QVERIFY2(add.exitCode() == 0, err.constData());
            QCOMPARE(add.readAllStandardOutput(), "daily\t07:00:00\t1/5/26\tline " + QByteArray::number(i) + "\n");
            expected << "07:00:00-1/5/26--line " + QByteArray::number(i);
        }
        QByteArrayList lines = readFile(m_listDir + "/DailyMessage.lst").split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        for (QByteArray& line : lines)
            line.chop(1);
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(lines, expected);

        const QByteArray message(100 * 1024, 'm');
        const TRun run = cli({"--add", "monthly", "3", "8:00", QString::fromLatin1(message)});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, "monthly\t08:00:00\t3\t" + message + "\n");
        QCOMPARE(readFile(m_listDir + "/MonthMessage.lst"), "08:00:00-3--" + message + "\r\n");
        if (programRunning)
            QVERIFY(program->running());
    }

    // With no program running, --show starts it with its main window open.
    void showWithNoProgramRunningStartsOne() {
        TProgram program(m_exe, m_env, {}, {"--show"});
        QVERIFY(program.waitFor(isMainWindow));
        QVERIFY(program.waitReady());
        QVERIFY(QFile::exists(m_root->path() + "/run/tickwell.lock"));
        openTrayMenu(program);
        chooseItem(program, LastItem);
        QCOMPARE(program.waitExit(), 0);
    }

    // A program that was killed left its lock and socket: the command works on the files.
    void commandLineAfterAKilledProgram() {
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        ::kill(pid_t(program.pid()), SIGKILL);
        QVERIFY(program.waitExit() != 0);
        const TRun run = cli({"--add", "monthly", "3", "8:00", "after the crash"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(m_listDir + "/MonthMessage.lst"), QByteArray("08:00:00-3--after the crash\r\n"));
    }

    // From cron or `env -i` (no XDG_RUNTIME_DIR, no DISPLAY, no LANG) a command reaches the program that a
    // session started with its runtime folder elsewhere: both find the login manager's folder for the user.
    void commandLineFromABareEnvironmentReachesTheProgram() {
        reachableFromABareEnvironment();
        const QString login = m_root->path() + "/run-user/" + QString::number(::geteuid());
        writeFile(m_listDir + "/DayMessage.lst", "17:00:00-Friday--Bins\r\n");
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        QVERIFY(QFile::exists(login + "/tickwell.lock"));
        QVERIFY(!QFile::exists(m_root->path() + "/run/tickwell.lock"));

        const QProcessEnvironment bare = bareEnvironment();
        TRun run = cli({"--list"}, bare);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("weekly\t17:00:00\tFriday\tBins\n"));
        // Without a display only the running program can open its window.
        run = cli({"--show"}, bare);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(program.waitFor(isMainWindow, 10000));
    }

    // Every writer, in every language and from cron's bare environment, with no program running and through
    // the running one, writes in the lists' forms (those of the first writer, en_US here); each line's box
    // comes at its second.
    void writersInEveryLanguageFireAtTheirSecond() {
        soundsOff();
        reachableFromABareEnvironment();
        const TFormatSettings us = TFormatSettings::fromLocale(QLocale("en_US"));
        // Lines due from a moment the program's start has passed by far, one every few seconds: a box tells
        // which line it shows by when it comes.
        const QDateTime first = wholeSecond(QDateTime::currentDateTime().addSecs(45));
        QList<QDateTime> due;
        QByteArrayList expected; // the list files' lines, in the order of ListFiles
        expected.resize(ListFiles.size());
        int next = 0;
        const auto addFrom = [&](const QString& language) {
            const QDateTime at = first.addSecs(6 * next);
            const TReminderKind kind = AllReminderKinds[size_t(next % ReminderKindCount)];
            ++next;
            // Typed as its writer's own desktop writes dates and times; ISO 8601 from the bare environment.
            const TFormatSettings own =
                language.isEmpty() ? TFormatSettings::iso8601() : TFormatSettings::fromLocale(QLocale(language));
            const QString message = QStringLiteral("from %1 %2").arg(language.isEmpty() ? "cron" : language).arg(next);
            const QString when = kind == rkWeekly    ? dayName(at.date())
                                 : kind == rkMonthly ? dayOfMonthText(at.date())
                                                     : DateToStr(at.date(), own);
            const TTime time = TTime::fromQTime(at.time());
            const TRun run =
                cli({"--add", QString::fromLatin1(kindInfo(kind).name), when, TimeToStr(time, own), message},
                    inLanguage(language));
            QVERIFY2(run.exitCode == 0, run.err.constData());
            const QString storedWhen = kind == rkWeekly || kind == rkMonthly ? when : DateToStr(at.date(), us);
            expected[kind] += ComposeLine(text(TimeToStr(time, us)), text(storedWhen), text(message)) + "\r\n";
            due << at;
        };
        // The first writer keeps its forms for the lists.
        addFrom("en_US");
        for (const char* language : {"", "C", "de_DE", "ja_JP"})
            addFrom(language);
        QCOMPARE(readLists(), expected);

        TProgram program(m_exe, inLanguage("en_US"));
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        for (const char* language : {"", "C", "de_DE", "ja_JP"})
            addFrom(language);
        QCOMPARE(readLists(), expected);
        QVERIFY2(QDateTime::currentDateTime() < first.addSecs(-2), "the start and the writers were done in time");

        boxesComeAtTheirSeconds(program, due);
        if (QTest::currentTestFailed())
            return;
    }

    void changeOfLanguageBetweenStarts_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("kept") << "No";
        QTest::newRow("converted") << "Yes";
        QTest::newRow("a list that cannot be saved") << "Yes, too big";
    }
    // Written under en_US, started under de_DE: the user is asked once whether to write the lists in the
    // desktop's forms; whatever the answer, each line's box comes at its second.
    void changeOfLanguageBetweenStarts() {
        QFETCH(QString, answer);
        soundsOff();
        const TFormatSettings us = TFormatSettings::fromLocale(QLocale("en_US"));
        const TFormatSettings de = TFormatSettings::fromLocale(QLocale("de_DE"));
        const QDateTime first = wholeSecond(QDateTime::currentDateTime().addSecs(50));
        QList<QDateTime> due;
        QByteArrayList lines;
        {
            TProgram earlier(m_exe, inLanguage("en_US"));
            QVERIFY(earlier.waitReady());
            QVERIFY(earlier.waitIdle());
            for (const TReminderKind kind : AllReminderKinds) {
                const QDateTime at = first.addSecs(6 * int(kind));
                const QString when = kind == rkWeekly    ? dayName(at.date())
                                     : kind == rkMonthly ? dayOfMonthText(at.date())
                                                         : DateToStr(at.date(), us);
                const TRun run = cli({"--add", QString::fromLatin1(kindInfo(kind).name), when,
                                      TimeToStr(TTime::fromQTime(at.time()), us), "line"},
                                     inLanguage("en_US"));
                QVERIFY2(run.exitCode == 0, run.err.constData());
                due << at;
            }
            QCOMPARE(::kill(pid_t(earlier.pid()), SIGTERM), 0);
            QCOMPARE(earlier.waitExit(), 0);
        }
        QByteArrayList before = readLists();
        QByteArray tooBig;
        if (answer == "Yes, too big") {
            // More than the file size limit below: the one-time list cannot be written again.
            for (int i = 0; tooBig.size() <= 6000; ++i)
                tooBig += ComposeLine("12:00:00 PM", text(DateToStr(QDate::currentDate().addYears(5), us)),
                                      "far " + QByteArray::number(i)) +
                          "\r\n";
            writeFile(m_listDir + "/Message.lst", before[rkOnce] + tooBig);
            before = readLists();
        }
        const auto limit = [big = !tooBig.isEmpty()] {
            const rlimit fileSize{4096, RLIM_INFINITY};
            if (big)
                ::setrlimit(RLIMIT_FSIZE, &fileSize);
        };
        TProgram program(m_exe, inLanguage("de_DE"), limit);
        // The question in the language of the desktop it starts on.
        const auto isQuestion = [](const TXWindow& w) { return w.topLevel && w.name == "Bestätigen"; };
        QVERIFY(program.waitFor(isQuestion));
        xdotool({"key", answer == "No" ? "Escape" : "Return"});
        QVERIFY(program.waitGone(isQuestion));
        // Read anew each time: the program may write the file after this opens it.
        QSettings ini(m_ini, QSettings::IniFormat);
        const auto storedShortDate = [&ini] {
            ini.sync();
            return ini.value("Events/Forms/ShortDate").toString();
        };
        if (answer == "Yes") {
            QTRY_COMPARE_WITH_TIMEOUT(storedShortDate(), QStringLiteral("dd/mm/yy"), 10000);
            QByteArrayList converted;
            for (qsizetype kind = 0; kind < before.size(); ++kind) {
                QByteArray list;
                for (const QByteArray& line : before[kind].split('\n'))
                    if (!line.isEmpty())
                        list +=
                            lineInForms(TReminderKind(kind), line.chopped(1), us, de, QDate::currentDate()) + "\r\n";
                converted << list;
            }
            QCOMPARE(readLists(), converted);
            QVERIFY(readLists()[rkDaily].contains(text(DateToStr(due[rkDaily].date(), de))));
        } else {
            if (answer != "No") {
                // Said, and the list that could not be written keeps its bytes; the lists keep their forms.
                QVERIFY(program.waitFor(isBox, 10000));
                QCOMPARE(readLists()[rkOnce], before[rkOnce]);
                xdotool({"key", "Return"});
                QVERIFY(program.waitGone(isBox));
            } else {
                QCOMPARE(readLists(), before);
            }
            QCOMPARE(storedShortDate(), QStringLiteral("m/d/yy"));
        }
        QVERIFY2(QDateTime::currentDateTime() < first.addSecs(-2), "the starts were done in time");
        boxesComeAtTheirSeconds(program, due);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
        QCOMPARE(program.waitExit(), 0);

        // Asked once: a later start under the same language asks nothing, unless the lists could not all be
        // written.
        TProgram later(m_exe, inLanguage("de_DE"));
        QVERIFY(later.waitReady());
        if (answer == "Yes, too big") {
            QVERIFY(later.waitFor(isQuestion));
            return;
        }
        QVERIFY2(later.waitIdle(), qPrintable(later.windowNames()));
        QVERIFY(!find(later.windows(), isQuestion));
    }

    void notificationsOnAPrivateBus_data() {
        QTest::addColumn<QString>("notify"); // the stored flag; empty for none
        QTest::addColumn<bool>("answers");
        QTest::newRow("switched off") << "" << true;
        QTest::newRow("switched on") << "1" << true;
        QTest::newRow("a server that never answers") << "1" << false;
    }

    // Each alert goes to the session bus's notification server before its box opens, and its Show brings
    // the box forward; a server that holds the call never holds the box.
    void notificationsOnAPrivateBus() {
        QFETCH(QString, notify);
        QFETCH(bool, answers);
        TNotificationServer server;
        server.answers = answers;
        server.answersCapabilities = answers;
        const TNotificationBus notificationBus(server);
        QVERIFY(notificationBus.isReady());
        const QString address = notificationBus.address();
        QDBusConnection bus = notificationBus.connection();

        soundsOff();
        if (!notify.isEmpty())
            QSettings(m_ini, QSettings::IniFormat).setValue("Tray/TrayIcon/Notify", notify);
        writeMorningReminders();
        QProcessEnvironment env = fakedClock("2027-03-15 10:00:00");
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        TProgram program(m_exe, env);

        const auto first = program.waitFor(isBox);
        QVERIFY(first);
        if (notify.isEmpty()) {
            xdotool({"key", "Return"});
            QVERIFY(program.waitFor(isBox, 10000)); // the second box follows
            QVERIFY(server.calls.isEmpty());
            return;
        }
        // Sent before the box opened: here by the time the test has seen the box (give the bus a moment); from
        // a server that never tells its capabilities, once the wait for them is over.
        QTRY_COMPARE_WITH_TIMEOUT(server.calls.size(), 1, 15000);
        const TNotificationServer::TCall weekly = server.calls[0];
        QCOMPARE(weekly.appName, QStringLiteral("Tickwell"));
        QCOMPARE(weekly.replacesId, 0u);
        QCOMPARE(weekly.summary, QStringLiteral("WEEKLY REMINDER"));
        // Both were missed before the start: the catch-up's boxes say when they were due, and so do their
        // notifications.
        const auto lateBody = [this](const char* message, int hour, int minute) {
            return QStringLiteral("%1\nIt was due at %2.")
                .arg(QLatin1String(message), TimeToStr(TTime::fromHMS(hour, minute, 0), m_fs));
        };
        QCOMPARE(weekly.body, lateBody("Standup", 9, 30));
        QCOMPARE(weekly.actions, (QStringList{"default", "Show", "show", "Show", "snooze", "Snooze 10 min"}));
        QCOMPARE(weekly.hints.value("urgency").toInt(), 1);
        QCOMPARE(weekly.timeout, -1);
        // The desktop entry the program installs, and the icon it names, which the program installs too.
        const QString resources = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/");
        const QString entry = weekly.hints.value("desktop-entry").toString();
        const QSettings desktopEntry(resources + entry + ".desktop.in", QSettings::IniFormat);
        QVERIFY2(QFile::exists(desktopEntry.fileName()), qPrintable(entry));
        QCOMPARE(weekly.icon, desktopEntry.value("Desktop Entry/Icon").toString());
        QVERIFY2(QFile::exists(resources + "icons/" + weekly.icon + ".svg"), qPrintable(weekly.icon));

        if (answers) {
            // A window of another program covers the box; the notification's Show brings the box forward.
            QWidget cover;
            cover.setGeometry(0, 0, 1280, 800);
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover, 15000));
            cover.raise();
            QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(cover.winId(), first->id), 15000);
            QDBusMessage shown = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                            "org.freedesktop.Notifications", "ActionInvoked");
            shown << 1u << QStringLiteral("show");
            // The same signal from another program on the bus is not the server's: the box stays covered.
            QDBusConnection stranger = QDBusConnection::connectToBus(address, QStringLiteral("stranger"));
            const auto disconnectStranger = qScopeGuard([] { QDBusConnection::disconnectFromBus("stranger"); });
            QVERIFY(stranger.isConnected());
            QVERIFY(stranger.send(shown));
            QTest::qWait(2000);
            QVERIFY(stackedAbove(cover.winId(), first->id));
            QVERIFY(bus.send(shown));
            QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(first->id, cover.winId()), 15000);
            cover.hide();
        } else {
            // The calls are still unanswered while its box is up: the capabilities and the notification.
            QCOMPARE(server.unanswered.size(), 2);
        }
        QVERIFY(server.closeCalls.isEmpty());
        click(first->geometry.center());
        xdotool({"key", "Return"});
        QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == first->id; }));

        // The one-time reminder's box: also not held by a server that has not answered the first call.
        const auto second = program.waitFor(isBox, 10000);
        QVERIFY(second);
        QTRY_COMPARE_WITH_TIMEOUT(server.calls.size(), 2, 5000);
        // The first box's notification went with it.
        if (answers)
            QTRY_COMPARE_WITH_TIMEOUT(server.closeCalls, QList<uint>{1}, 5000);
        QCOMPARE(server.calls[1].summary, QStringLiteral("REMINDER"));
        QCOMPARE(server.calls[1].body, lateBody("Dentist", 9, 0));
        QCOMPARE(server.calls[1].hints.value("urgency").toInt(), 2);
        if (!answers) {
            QCOMPARE(server.unanswered.size(), 3);
            return;
        }
        // The notification's Snooze: the box goes, and the reminder is a one-time line ten minutes on.
        server.invoke(server.calls[1].id, QStringLiteral("snooze"));
        QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == second->id; }));
        QByteArrayList lines;
        QTRY_VERIFY_WITH_TIMEOUT((lines = readFile(m_listDir + "/Message.lst").split('\n')).size() == 3, 10000);
        const TReminderLine snoozed = ParseLine(lines[1].chopped(1));
        QCOMPARE(snoozed.MessageText, QByteArray("Dentist"));
        const std::optional<TTime> at = tryStrToTime(QString::fromUtf8(snoozed.TimeText), m_fs);
        QVERIFY2(at && *at >= TTime::fromHMS(10, 10, 0) && *at < TTime::fromHMS(10, 10, 30),
                 snoozed.TimeText.constData());
        QTRY_COMPARE_WITH_TIMEOUT(server.closeCalls, (QList<uint>{1, server.calls[1].id}), 5000);
    }

    // Snooze on a box (Alt+S, with the minutes last used) adds a one-time line a minute on, in its file, whose
    // box comes at its second.
    void snoozeFromTheBox() {
        soundsOff();
        QSettings(m_ini, QSettings::IniFormat).setValue("Events/Time/SnoozeMinutes", "1");
        writeMorningReminders();
        TProgram program(m_exe, fakedClock("2027-03-15 10:00:00"));
        const auto standup = program.waitFor(isBox);
        QVERIFY(standup);
        xdotool({"key", "alt+s"});
        QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == standup->id; }));
        QElapsedTimer sinceSnooze;
        sinceSnooze.start();
        const auto dentist = program.waitFor(isBox, 10000);
        QVERIFY(dentist);
        xdotool({"key", "Return"});
        QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == dentist->id; }));

        // The one-time list: Dentist, then Standup a minute after the snooze (the faked clock began at 10:00).
        QByteArrayList lines;
        QTRY_VERIFY_WITH_TIMEOUT((lines = readFile(m_listDir + "/Message.lst").split('\n')).size() == 3, 10000);
        const TReminderLine snoozed = ParseLine(lines[1].chopped(1));
        QCOMPARE(snoozed.WhenText, text(DateToStr(QDate(2027, 3, 15), m_fs)));
        QCOMPARE(snoozed.MessageText, QByteArray("Standup"));
        const std::optional<TTime> at = tryStrToTime(QString::fromUtf8(snoozed.TimeText), m_fs);
        QVERIFY2(at && *at >= TTime::fromHMS(10, 1, 0) && *at < TTime::fromHMS(10, 1, 30),
                 snoozed.TimeText.constData());
        QCOMPARE(QSettings(m_ini, QSettings::IniFormat).value("Events/Time/SnoozeMinutes").toString(), "1");

        const auto again = program.waitFor(isBox, 90'000);
        QVERIFY(again);
        // A minute after the snooze, give or take the seconds a busy machine takes to show a box.
        QVERIFY2(sinceSnooze.elapsed() >= 58'000 && sinceSnooze.elapsed() < 70'000,
                 qPrintable(QString::number(sinceSnooze.elapsed())));
        xdotool({"key", "Return"});
        QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == again->id; }));
        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
    }

    // The sound module in the copy's folder is kept, gone, or not a library: every box is shown all the same,
    // and a module that cannot be loaded is said once on stderr, however many sounds follow.
    void soundModuleThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("said");
        QTest::newRow("kept") << "kept" << 0;
        QTest::newRow("gone") << "gone" << 1;
        QTest::newRow("not a library") << "text" << 1;
    }
    void soundModuleThatCannotBeLoaded() {
        QFETCH(QString, module);
        QFETCH(int, said);
        const QString moduleFile = m_appDir + "/tickwell-sound.so";
        QVERIFY(QFile::exists(moduleFile));
        if (module == "gone")
            QVERIFY(QFile::remove(moduleFile));
        else if (module == "text")
            writeFile(moduleFile, "not a library\n");
        // The files cannot be played, so each reminder plays the default sound, which the module plays too.
        QSettings ini(m_ini, QSettings::IniFormat);
        for (int kind : {1, 2})
            ini.setValue(QStringLiteral("Events/Alarm Sound/WaveFileName%1").arg(kind), m_root->filePath("none.wav"));
        ini.sync();
        writeMorningReminders();
        const QByteArray errors = QFile::encodeName(m_root->filePath("stderr.txt"));
        TProgram program(m_exe, fakedClock("2027-03-15 10:00:00"), [errors] {
            const int fd = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0)
                ::dup2(fd, STDERR_FILENO);
        });
        for (int box = 0; box < 2; ++box) {
            const auto shown = program.waitFor(isBox);
            QVERIFY2(shown, qPrintable(QStringLiteral("box %1").arg(box + 1)));
            xdotool({"key", "Return"});
            QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == shown->id; }));
        }
        QVERIFY(program.waitIdle());
        const QByteArray err = readFile(m_root->filePath("stderr.txt"));
        QCOMPARE(err.count("Tickwell: sounds cannot be played: "), said);
        if (said)
            QVERIFY2(err.contains(moduleFile.toUtf8()), err.constData());
        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
    }

    void exitSavesEverything() {
        const QByteArrayList lines = farLines();
        writeLists(endedWith(lines, "\n")); // LF only: rewritten as CR LF
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        // A press before the start is over is lost.
        QVERIFY(program.waitIdle());
        openTrayMenu(program);
        xdotool({"key", "Up", "Return"}); // the last item, "Exit Tickwell"
        QVERIFY(program.waitGone(isTrayIcon));
        QCOMPARE(program.waitExit(), 0);
        QCOMPARE(readLists(), endedWith(lines, "\r\n"));
        QSettings ini(m_ini, QSettings::IniFormat);
        QCOMPARE(ini.value("Events/Last Boot/ Date").toString(), DateToStr(QDate::currentDate(), m_fs));
    }

    void menusOpenTheMainWindow() {
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        const TXWindow widget = *find(program.windows(), isWidget);

        // A right press on the widget: the menu at the pointer.
        const QPoint pointer = widget.geometry.center();
        xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y()), "click", "3"});
        auto menu = program.waitFor(isMenu, 10000);
        QVERIFY(menu);
        QCOMPARE(menu->geometry.topLeft(), pointer);
        xdotool({"key", "Escape"});
        QVERIFY(program.waitGone(isMenu));

        // "About Tickwell" shows the About box without blocking: the menu still opens.
        openTrayMenu(program);
        chooseItem(program, AboutItem);
        QVERIFY(program.waitFor([](const TXWindow& w) { return w.topLevel && w.name == "About  Tickwell"; }, 10000));

        // From the tray icon; "Tickwell", the first item, opens the main window.
        openTrayMenu(program);
        chooseItem(program, FirstItem); // "Tickwell"
        QVERIFY(program.waitFor(isMainWindow, 10000));
        QVERIFY(program.waitGone(isMenu));

        // The exit command closes the open main window first. (The tray: without a window manager
        // nothing keeps the widget above the main window, which now covers it.)
        openTrayMenu(program);
        chooseItem(program, LastItem);
        QCOMPARE(program.waitExit(), 0);
    }

    void doubleClickOpensTheMainWindow_data() {
        QTest::addColumn<bool>("onTray");
        QTest::newRow("widget") << false;
        QTest::newRow("tray icon") << true;
    }
    void doubleClickOpensTheMainWindow() {
        QFETCH(bool, onTray);
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        const QPoint at = program.where(onTray ? isTrayIcon : isWidget).center();
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QVERIFY(!find(program.windows(), isMenu));
        // Events are handled in order: once a later right press has opened the menu, the click has been seen.
        xdotool({"click", "3"});
        QVERIFY(program.waitFor(isMenu, 10000));
        QVERIFY2(!find(program.windows(), isMainWindow), "a single click does nothing");
        xdotool({"key", "Escape"});
        QVERIFY(program.waitGone(isMenu));
        xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        QVERIFY(program.waitFor(isMainWindow, 10000));
        QCOMPARE(program.where(isWidget).topLeft(), QPoint(430, 154));
    }

    void reminderAddedInTheMainWindowShowsOnTime() {
        soundsOff();
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        // The time picker is set to the moment the window opens; stepping its seconds up twenty times must
        // stay within the minute, and leave the reminder ahead even when typing is slow on a busy machine.
        while (QTime::currentTime().second() > 30)
            QTest::qWait(200);
        openTrayMenu(program);
        chooseItem(program, FirstItem);
        const auto window = program.waitFor(isMainWindow, 10000);
        QVERIFY(window);
        // The one-time page's entry panel, at its places in the window: message, then the time's seconds.
        const QPoint message = window->geometry.topLeft() + QPoint(250, 50);
        const QPoint seconds = window->geometry.topLeft() + QPoint(155, 103);
        click(message);
        xdotool({"type", "--delay", "20", "Water the plants"});
        click(seconds);
        for (int i = 0; i < 20; ++i)
            xdotool({"key", "Up"});
        click(message);
        xdotool({"key", "Return"});

        // Added and written at once; its time is a few seconds ahead.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_listDir + "/Message.lst"), 15000);
        const QByteArrayList lines = readFile(m_listDir + "/Message.lst").split('\n');
        QCOMPARE(lines.size(), 2);
        const TReminderLine line = ParseLine(lines[0].chopped(1));
        QCOMPARE(line.MessageText, QByteArray("Water the plants"));
        QCOMPARE(line.WhenText, text(DateToStr(QDate::currentDate(), m_fs)));
        const QDateTime due(QDate::currentDate(), StrToTime(fromListText(line.TimeText), m_fs).toQTime());
        QVERIFY2(QDateTime::currentDateTime().msecsTo(due) > 2000, line.TimeText.constData());

        const auto box = program.waitFor(isBox, 30000);
        const QDateTime shown = QDateTime::currentDateTime();
        QVERIFY(box);
        QVERIFY2(shown >= due, qPrintable(shown.toString("hh:mm:ss.zzz")));
        // Within its second; the X tools that watch the screen take their share on a busy machine. How soon
        // exactly is measured by bench/app/measure-program.
        QVERIFY2(shown < due.addMSecs(5000), qPrintable(shown.toString("hh:mm:ss.zzz")));
        xdotool({"key", "Return"});
        QVERIFY(program.waitGone(isBox));
    }

    void secondStartLeavesTheFirstAlone() {
        // A user who has hidden a button column: every group the main window's show opens is there, so its
        // show has nothing to create.
        QSettings(m_ini, QSettings::IniFormat).setValue("Buttons/Button2/Visible", "0");
        TProgram first(m_exe, m_env);
        QVERIFY(first.waitReady());
        QVERIFY(first.waitIdle()); // the main window and the catch-up come after the widget
        const QByteArray settingsBefore = readFile(m_ini);
        const QStringList filesBefore = QDir(m_listDir).entryList(QDir::Files);
        const qsizetype windowsBefore = first.windows().size();

        TProgram second(m_exe, m_env);
        QCOMPARE(second.waitExit(), 0);
        QVERIFY(first.running());
        // Only the bell showed: the first opens its main window, after the second has gone. Its show reads
        // the settings before the window is mapped, so from then on a write would be in the file.
        QVERIFY(first.waitFor(isMainWindow, 10000));
        QCOMPARE(readFile(m_ini), settingsBefore);
        QCOMPARE(QDir(m_listDir).entryList(QDir::Files), filesBefore);
        QCOMPARE(first.windows().size(), windowsBefore + 1);
    }

    // Where its socket cannot be made, the program still starts and runs on its lock: it says that later
    // starts cannot reach it, once its start is over, and a later start gives way.
    void socketThatCannotBeMadeIsSaidAndTheProgramRuns() {
        const QString runtime = m_env.value(QStringLiteral("XDG_RUNTIME_DIR"));
        QVERIFY(!runtime.isEmpty());
        QVERIFY(QDir().mkpath(runtime + QStringLiteral("/tickwell.socket/inside")));
        TProgram first(m_exe, m_env);
        QVERIFY(first.waitReady());
        QVERIFY(first.waitFor(isBox, 10000));
        TProgram second(m_exe, m_env);
        QCOMPARE(second.waitExit(), 0);
        xdotool({"key", "Return"});
        QVERIFY(first.waitGone(isBox));
        QVERIFY(first.running());
        QVERIFY(first.where(isWidget).isValid());
    }

    void secondStartBringsTheFirstForward() {
        TProgram first(m_exe, m_env);
        QVERIFY(first.waitReady());
        openTrayMenu(first);
        chooseItem(first, FirstItem);
        const auto mainWindow = first.waitFor(isMainWindow, 10000);
        QVERIFY(mainWindow);
        // A window of another program covers it.
        QWidget cover;
        cover.setGeometry(mainWindow->geometry);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover, 15000));
        cover.raise();
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(cover.winId(), mainWindow->id), 15000);

        TProgram second(m_exe, m_env);
        QCOMPARE(second.waitExit(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(mainWindow->id, cover.winId()), 15000);
    }

    void catchUp_data() {
        QTest::addColumn<QString>("lastRun"); // when the earlier run started and was ended by Exit
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("earlier the same day") << "2027-03-15 06:00:00" << QStringList();
        QTest::newRow("the day before") << "2027-03-14 22:00:00" << QStringList{"W", "D", "M", "O"};
    }
    void catchUp() {
        QFETCH(QString, lastRun);
        // Monday 15 March 2027, 10:00. Due by now: W, D, M, O; the others are not. The messages' lengths
        // grow in the order the reminders are due, so the boxes' widths grow too.
        const QDate today(2027, 3, 15);
        const QByteArray W(45, 'x'), D(65, 'x'), M(85, 'x'), O(105, 'x');
        auto at = [&](int h, int m) { return text(TimeToStr(TTime::fromHMS(h, m, 0), m_fs)); };
        auto date = [&](const QDate& d) { return text(DateToStr(d, m_fs)); };
        const QByteArray once = ComposeLine(at(9, 59), date(today), O) + "\r\n" +
                                ComposeLine(at(9, 0), date(today.addDays(-1)), "O yesterday") + "\r\n" +
                                ComposeLine(at(11, 0), date(today), "O later") + "\r\n";
        const QByteArray weekly = ComposeLine(at(9, 0), "Tuesday", "W tuesday") + "\r\n" +
                                  ComposeLine(at(9, 0), text(WeekdayNames[DayOfWeek(today) - 1]), W) + "\r\n";
        const QByteArray daily = ComposeLine(at(9, 30), date(today.addDays(-14)), D) + "\r\n" +
                                 ComposeLine(at(9, 30), date(today.addDays(1)), "D tomorrow") + "\r\n";
        const QByteArray monthly =
            ComposeLine(at(8, 0), "15", M) + "\r\n" + ComposeLine(at(8, 0), "16", "M 16") + "\r\n";

        soundsOff();
        {
            // The earlier run, ended by the exit command: it writes the lists and the day of its close.
            TProgram earlier(m_exe, fakedClock(lastRun));
            QVERIFY(earlier.waitReady());
            QVERIFY(earlier.waitIdle()); // no lists yet: nothing to catch up
            exitThroughWidgetMenu(earlier);
            QCOMPARE(earlier.waitExit(), 0);
        }
        writeFile(m_listDir + "/Message.lst", once);
        writeFile(m_listDir + "/DayMessage.lst", weekly);
        writeFile(m_listDir + "/DailyMessage.lst", daily);
        writeFile(m_listDir + "/MonthMessage.lst", monthly);

        TProgram program(m_exe, fakedClock("2027-03-15 10:00:00"));
        QVERIFY(program.waitReady(true, false));
        // Each box is as wide as its message, whose length tells which reminder it shows.
        // The boxes come one after another until the catch-up is over and the event loop runs.
        QStringList shown;
        QList<int> widths;
        const QDeadlineTimer deadline(4 * StartTimeoutMs);
        for (;;) {
            if (auto box = program.waitFor(isBox, 1000)) {
                widths << box->geometry.width();
                xdotool({"key", "Return"});
                QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == box->id; }));
                continue;
            }
            if (program.answers())
                break;
            QVERIFY2(!deadline.hasExpired() && program.running(), "the catch-up ends");
        }
        for (qsizetype i = 0; i < widths.size(); ++i)
            shown << ((i == 0 || widths[i] > widths[i - 1] + 40) ? QString("WDMO").mid(i, 1) : QString("?"));
        QTEST(shown, "shown");
    }

    void killedInstanceDoesNotBlock() {
        {
            TProgram killed(m_exe, m_env);
            QVERIFY(killed.waitReady());
            ::kill(pid_t(killed.pid()), SIGKILL);
            QVERIFY(killed.process().waitForFinished());
        }
        QVERIFY(QFile::exists(m_root->path() + "/run/tickwell.lock"));
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
    }

    void storedOptionsAtStart_data() {
        QTest::addColumn<QString>("notShowOnDesktop");
        QTest::addColumn<QString>("trayShow");
        QTest::addColumn<bool>("widget");
        QTest::addColumn<bool>("tray");
        QTest::newRow("widget off the desktop") << "1"
                                                << "1" << false << true;
        QTest::newRow("icon out of the tray") << "0"
                                              << "0" << true << false;
        QTest::newRow("neither stored as present") << "1"
                                                   << "0" << true << false;
    }
    void storedOptionsAtStart() {
        QFETCH(QString, notShowOnDesktop);
        QFETCH(QString, trayShow);
        QFETCH(bool, widget);
        QFETCH(bool, tray);
        {
            QSettings ini(m_ini, QSettings::IniFormat);
            ini.setValue("Tray/TrayIcon/NotShowOnDesktop", notShowOnDesktop);
            ini.setValue("Tray/TrayIcon/TrayShow", trayShow);
        }
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitFor(widget ? isWidget : isTrayIcon));
        QVERIFY(program.waitIdle());
        const QList<TXWindow> windows = program.windows();
        QCOMPARE(bool(find(windows, isWidget)), widget);
        QCOMPARE(bool(find(windows, isTrayIcon)), tray);
    }

    void dragByFiftyPixels() {
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        dragWidgetRight(program, 50);
        // It stays there: a later event (the menu opening) finds it in the same place.
        QVERIFY(program.answers());
        QCOMPARE(program.where(isWidget).topLeft(), QPoint(480, 154));
    }

    void endSignalSavesLikeExit_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("mainWindowShown");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGINT") << SIGINT << false;
        // The shown main window does not hold the end back, as it holds back a log-out.
        QTest::newRow("SIGTERM, main window shown") << SIGTERM << true;
    }
    // kill, systemctl, a closed terminal or Ctrl+C end the program as Exit does: the lists, the widget's
    // new place and "Last Boot" are saved, and the exit code is 0.
    void endSignalSavesLikeExit() {
        QFETCH(int, signal);
        QFETCH(bool, mainWindowShown);
        const QByteArrayList lines = farLines();
        writeLists(endedWith(lines, "\n")); // LF only: rewritten as CR LF
        TProgram program(m_exe, m_env);
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        dragWidgetRight(program, 50);
        if (mainWindowShown) {
            xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
            QVERIFY(program.waitFor(isMainWindow, 10000));
        }
        QCOMPARE(::kill(pid_t(program.pid()), signal), 0);
        QCOMPARE(program.waitExit(), 0);
        QCOMPARE(readLists(), endedWith(lines, "\r\n"));
        QSettings ini(m_ini, QSettings::IniFormat);
        QCOMPARE(ini.value("Tray/Position/Left").toString(), QStringLiteral("480"));
        QCOMPARE(ini.value("Tray/Position/Top").toString(), QStringLiteral("154"));
        QCOMPARE(ini.value("Events/Last Boot/ Date").toString(), DateToStr(QDate::currentDate(), m_fs));
    }

    // Under a file size limit smaller than the lists, Exit cannot save them: the program says so and keeps
    // running (a write past the limit is an error, not the end of the program), and the files stay whole.
    // A signal then still ends it with code 0.
    void exitThatCannotSaveKeepsRunning() {
        QByteArray once;
        const QByteArray far = farLines()[0];
        // Well over the 4096-byte limit below, however short today's date text is.
        for (int i = 0; once.size() <= 6000; ++i)
            once += far + " " + QByteArray::number(i) + "\n";
        writeFile(m_listDir + "/Message.lst", once);
        TProgram program(m_exe, m_env, [] {
            const rlimit limit{4096, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        exitThroughWidgetMenu(program);
        QVERIFY(program.waitFor(isBox, 10000));
        QTest::qWait(500);
        QVERIFY(program.running());
        QVERIFY(program.where(isWidget).isValid());
        QCOMPARE(readFile(m_listDir + "/Message.lst"), once);
        xdotool({"key", "Return"});
        QVERIFY(program.waitGone(isBox));
        QCOMPARE(::kill(pid_t(program.pid()), SIGTERM), 0);
        QCOMPARE(program.waitExit(), 0);
        QCOMPARE(readFile(m_listDir + "/Message.lst"), once);
    }

    // A settings file that cannot be written never keeps the user from leaving: the first setting that does
    // not reach it is said once, with the file and why, the lists are saved and Exit ends the program.
    void exitWithSettingsThatCannotBeWritten_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("unreadable file") << "unreadable file";
        QTest::newRow("a file in place of the folder") << "a file in place of the folder";
    }
    void exitWithSettingsThatCannotBeWritten() {
        QFETCH(QString, how);
        soundsOff();
        const QByteArray lines = farLines()[0] + "\r\n";
        writeFile(m_listDir + "/Message.lst", lines);
        const QString folder = QFileInfo(m_ini).absolutePath();
        if (how == "a file in place of the folder") {
            QVERIFY(QDir(folder).removeRecursively());
            writeFile(folder, "");
        }
        // As a user whom file permissions bind.
        QVERIFY(giveEverythingToNobody());
        if (how != "a file in place of the folder")
            QVERIFY(QFile::setPermissions(m_ini, how == "read-only file" ? QFile::ReadOwner : QFile::Permissions()));
        const QByteArray settingsBefore = how == "a file in place of the folder" ? readFile(folder) : QByteArray();
        TProgram program(m_exe, m_env, [] {
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(5);
        });
        // The start's first setting says it (before the bell shows), and only that one.
        QVERIFY(program.waitFor(isBox));
        QVERIFY(closeFirstBox(program));
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
        QCOMPARE(readFile(m_listDir + "/Message.lst"), lines);
        if (how == "a file in place of the folder")
            QCOMPARE(readFile(folder), settingsBefore);
    }

    // At the user's process limit no thread can be started, and without one Qt neither draws a window nor
    // answers on the bus: the start says so and waits for one; once the limit is lifted it starts as ever,
    // and today's passed reminder comes.
    void startAtTheProcessLimitWaitsForAThread() {
        soundsOff();
        const QDate today = QDate::currentDate();
        writeFile(m_listDir + "/Message.lst", ComposeLine(text(TimeToStr(TTime::fromHMS(0, 0, 0), m_fs)),
                                                          text(DateToStr(today, m_fs)), "at the limit") +
                                                  "\r\n");
        QVERIFY(giveEverythingToNobody());
        const QByteArray errors = QFile::encodeName(m_root->path() + "/stderr");
        TProgram program(m_exe, m_env, [&errors] {
            const int fd = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // The limit after the user change, which would refuse to run the program at all beyond it; only
            // the soft one, as `ulimit -Su 1` sets it, which the user may lift again.
            rlimit one{};
            ::getrlimit(RLIMIT_NPROC, &one);
            one.rlim_cur = 1;
            if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 ||
                ::setrlimit(RLIMIT_NPROC, &one) != 0)
                ::_exit(5);
        });
        const bool waiting = program.waitUntil(
            [&] { return readFile(QString::fromLocal8Bit(errors)).contains("no thread can be started"); }, 30000);
        QVERIFY2(waiting, readFile(QString::fromLocal8Bit(errors)).constData());
        QVERIFY(program.windows().isEmpty());
        // Lifted by the user, from another process of theirs.
        QProcess lift;
        lift.setChildProcessModifier([] {
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(5);
        });
        rlimit before{};
        ::getrlimit(RLIMIT_NPROC, &before);
        lift.start("prlimit", {"--pid", QString::number(program.pid()), QString("--nproc=%1").arg(before.rlim_max)});
        QVERIFY(lift.waitForFinished(10000));
        QCOMPARE(lift.exitCode(), 0);
        QVERIFY(program.waitFor(isBox));
        QVERIFY(closeFirstBox(program));
        QVERIFY(program.waitReady());
        QVERIFY(program.waitIdle());
        exitThroughWidgetMenu(program);
        QCOMPARE(program.waitExit(), 0);
    }

private:
    static constexpr uid_t Nobody = 65534;

    static QByteArray text(const QString& s) { return toListText(s); }

    // The test's folders, the program's copy and its home among them, for a run of the program as nobody.
    bool giveEverythingToNobody() const {
        QDirIterator all(m_root->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        bool given = ::chown(QFile::encodeName(m_root->path()).constData(), Nobody, Nobody) == 0;
        while (given && all.hasNext())
            given = ::lchown(QFile::encodeName(all.next()).constData(), Nobody, Nobody) == 0;
        return given;
    }

    struct TRun {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // One command line of the program, to its end.
    TRun cli(const QStringList& args) const { return cli(args, m_env); }
    TRun cli(const QStringList& args, const QProcessEnvironment& env) const {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(m_exe, args);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // The connections to the socket at path that wait in its queue, not taken yet.
    static int waitingConnections(const QString& path) {
        QFile table("/proc/net/unix");
        if (!table.open(QIODevice::ReadOnly))
            return -1;
        int waiting = 0;
        // "Num RefCount Protocol Flags Type St Inode Path": St 02 is a connection still being made.
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QByteArrayList fields = line.simplified().split(' ');
            waiting += fields.size() == 8 && fields[5] == "02" && fields[7] == QFile::encodeName(path);
        }
        return waiting;
    }

    static QDateTime wholeSecond(QDateTime at) {
        at.setTime(QTime(at.time().hour(), at.time().minute(), at.time().second()));
        return at;
    }
    // The environment in a language of the desktop (LANG alone, as a session sets it), or with none.
    QProcessEnvironment inLanguage(const QString& language) const {
        if (language.isEmpty())
            return bareEnvironment();
        QProcessEnvironment env = m_env;
        for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", language == "C" ? language : language + ".UTF-8");
        return env;
    }
    // Cron's or `env -i`'s: HOME alone (and the sanitizers' options and the stand-in for /run/user, which
    // are the test's, not the user's environment).
    QProcessEnvironment bareEnvironment() const {
        QProcessEnvironment bare;
        for (const char* name : {"HOME", "TICKWELL_TEST_RUN_USER", "ASAN_OPTIONS", "UBSAN_OPTIONS"})
            if (m_env.contains(name))
                bare.insert(name, m_env.value(name));
        return bare;
    }
    // The login manager's runtime folder for the user, as a stand-in, where every environment finds the program.
    void reachableFromABareEnvironment() {
        const QString runUser = m_root->path() + "/run-user";
        const QString login = runUser + "/" + QString::number(::geteuid());
        QVERIFY(QDir().mkpath(login));
        QVERIFY(QFile::setPermissions(login, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_env.insert("TICKWELL_TEST_RUN_USER", runUser);
    }

    // Each box comes in its second, in order (within 5 s, on the real clock), and is closed.
    void boxesComeAtTheirSeconds(TProgram& program, const QList<QDateTime>& due) {
        for (const QDateTime& at : due) {
            const auto box = program.waitFor(isBox, int(QDateTime::currentDateTime().msecsTo(at)) + 10000);
            const QDateTime shown = QDateTime::currentDateTime();
            QVERIFY2(box, qPrintable(at.toString("hh:mm:ss")));
            QVERIFY2(shown >= at && shown < at.addMSecs(5000),
                     qPrintable(at.toString("hh:mm:ss") + " shown at " + shown.toString("hh:mm:ss.zzz")));
            xdotool({"key", "Return"});
            QVERIFY(program.waitGone([&](const TXWindow& w) { return w.id == box->id; }));
        }
    }

    QByteArrayList farLines() const {
        const QByteArray noon = text(TimeToStr(TTime::fromHMS(12, 0, 0), m_fs));
        // Years ahead, but near enough that a two-digit year still reads back as that year.
        const QByteArray far = text(DateToStr(QDate::currentDate().addYears(5), m_fs));
        // Not before tomorrow: today's would be caught up at start.
        const QDate tomorrow = QDate::currentDate().addDays(1);
        return {ComposeLine(noon, far, "once far"), ComposeLine(noon, text(dayName(tomorrow)), "weekly tomorrow"),
                ComposeLine(noon, far, "daily far"),
                ComposeLine(noon, text(dayOfMonthText(tomorrow)), "monthly tomorrow")};
    }

    // The box is what is watched; the sound before it would only hold it back.
    // Presses the widget, moves the pointer right in steps (only the frame follows) and lets go: the widget
    // moves by exactly that much.
    void dragWidgetRight(TProgram& program, int dx) {
        const QPoint start = program.where(isWidget).topLeft();
        const QPoint from = program.where(isWidget).center();
        xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
        for (int step : {dx / 5, dx / 2, dx * 4 / 5, dx})
            xdotool({"mousemove", QString::number(from.x() + step), QString::number(from.y())});
        const auto frame = program.waitFor(isDragFrame, 5000);
        QVERIFY(frame);
        QTRY_COMPARE_WITH_TIMEOUT(program.where(isDragFrame).topLeft(), start + QPoint(dx, 0), 10000);
        QCOMPARE(program.where(isWidget).topLeft(), start);
        xdotool({"mouseup", "1"});
        QVERIFY(program.waitGone(isDragFrame));
        QTRY_COMPARE_WITH_TIMEOUT(program.where(isWidget).topLeft(), start + QPoint(dx, 0), 10000);
    }

    // Two reminders of Monday 15 March 2027, shown by the catch-up at a start at ten: weekly "Standup" at
    // 9:30 first, then one-time "Dentist" at 9:00.
    void writeMorningReminders() const {
        const QDate monday(2027, 3, 15);
        writeFile(m_listDir + "/DayMessage.lst",
                  ComposeLine(text(TimeToStr(TTime::fromHMS(9, 30, 0), m_fs)), "Monday", "Standup") + "\r\n");
        writeFile(m_listDir + "/Message.lst", ComposeLine(text(TimeToStr(TTime::fromHMS(9, 0, 0), m_fs)),
                                                          text(DateToStr(monday, m_fs)), "Dentist") +
                                                  "\r\n");
    }

    // Enter on the start's first box. With no window of the program's taking the keys yet, the box may take
    // them a moment after it shows.
    bool closeFirstBox(TProgram& program) const {
        for (int tries = 0; tries < 10; ++tries) {
            xdotool({"key", "Return"});
            if (program.waitGone(isBox, 1000))
                return true;
        }
        return false;
    }

    void soundsOff() const {
        QSettings ini(m_ini, QSettings::IniFormat);
        for (int kind = 1; kind <= 4; ++kind)
            ini.setValue(QStringLiteral("Events/Play Sound%1/Play").arg(kind), "0");
    }

    QProcessEnvironment fakedClock(const QString& start) const {
        QProcessEnvironment env = m_env;
        env.insert("LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");
        env.insert("FAKETIME", "@" + start);
        // Timers and lock files keep the real monotonic clock.
        env.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
        return env;
    }

    void openTrayMenu(TProgram& program) {
        const auto icon = program.waitFor(isTrayIcon);
        QVERIFY(icon);
        const QPoint at = icon->geometry.center();
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
        QVERIFY(program.waitFor(isMenu, 10000));
    }

    void exitThroughWidgetMenu(TProgram& program) {
        const auto widget = program.waitFor(isWidget);
        QVERIFY(widget);
        const QPoint at = widget->geometry.center();
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
        QVERIFY(program.waitFor(isMenu, 10000));
        chooseItem(program, LastItem);
    }

    // The pointer's move reaches the program before the press (the X server keeps their order).
    static void click(const QPoint& at) {
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    enum TItem { FirstItem, AboutItem, LastItem };
    void chooseItem(TProgram& program, TItem which) {
        const auto menu = program.waitFor(isMenu, 10000);
        QVERIFY(menu);
        const QRect r = menu->geometry;
        // Eight items and three separators, at their places in the menu.
        const int y = which == FirstItem ? r.top() + 10 : which == AboutItem ? r.top() + 146 : r.bottom() - 10;
        // The press picks the item under the pointer, hovered or not.
        xdotool({"mousemove", "--sync", QString::number(r.left() + 40), QString::number(y), "click", "1"});
    }

    static bool stackedAbove(qulonglong upper, qulonglong lower) {
        const QString tree = XSession::run("xwininfo", {"-root", "-children"});
        const QString u = QStringLiteral("0x%1 ").arg(upper, 0, 16);
        const QString l = QStringLiteral("0x%1 ").arg(lower, 0, 16);
        // xwininfo lists the top of the stack first.
        return tree.indexOf(u) >= 0 && tree.indexOf(l) >= 0 && tree.indexOf(u) < tree.indexOf(l);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // The four list files, in the order of ListFiles.
    void writeLists(const QByteArrayList& contents) const {
        for (qsizetype kind = 0; kind < ListFiles.size(); ++kind)
            writeFile(m_listDir + "/" + ListFiles[kind], contents[kind]);
    }
    QByteArrayList readLists() const {
        QByteArrayList contents;
        for (const QString& name : ListFiles)
            contents << readFile(m_listDir + "/" + name);
        return contents;
    }
    static QByteArrayList endedWith(QByteArrayList lines, const QByteArray& ending) {
        for (QByteArray& line : lines)
            line += ending;
        return lines;
    }

    QString m_builtExe;
    TFormatSettings m_fs;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_appDir;
    QString m_exe;
    QString m_listDir;
    QString m_ini;
    QProcessEnvironment m_env;
};

QTEST_MAIN(TestEndToEnd)
#include "test_e2e.moc"
