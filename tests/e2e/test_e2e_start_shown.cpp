// SPDX-License-Identifier: GPL-3.0-or-later
// Start after start as at a login: each on a new X display, the window manager starting at the same moment
// as the program (which is started as soon as the window manager names itself), the machine busy with a
// load the test makes. Every start ends with the bell on the screen, under openbox (and managed by it),
// without a window manager and beside a tray that speaks D-Bus. The loss that was found is also made on
// purpose: openbox held at the very start of its own start until the program has asked for its bell.
// TICKWELL_STARTS sets the starts of each case (20), TICKWELL_START_LOAD the spinning threads (one per
// processor); larger numbers find rarer losses by hand.
#include "e2e/x_session.h"
#include "support/tray_host.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A start of the sanitized build on a busy machine, the window manager's retries included.
constexpr int ShownTimeoutMs = 90000;

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

// Threads that keep every processor busy until the case ends.
class TCpuLoad {
public:
    explicit TCpuLoad(int threads) {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~TCpuLoad() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    TCpuLoad(const TCpuLoad&) = delete;
    TCpuLoad& operator=(const TCpuLoad&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

QString runOn(const QString& display, const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(10000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A new Xvfb display; name() is empty when none started. Numbers are tried in turn, as with-x-display does.
class TFreshDisplay {
public:
    TFreshDisplay() {
        const int first = 300 + int(QCoreApplication::applicationPid() % 500);
        for (int n = first; n < first + 60 && m_name.isEmpty(); ++n) {
            // Xvfb takes a number through its lock file (a stale one it takes over) and leaves at once when
            // the number is another server's.
            const QString name = QStringLiteral(":%1").arg(n);
            m_server.start(QStringLiteral("Xvfb"),
                           {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
            QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
            QDeadlineTimer deadline(30000);
            while (m_server.waitForStarted() && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
                int answered = -1;
                if (lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == m_server.processId()) {
                    runOn(name, QStringLiteral("xdpyinfo"), {}, &answered);
                    if (answered == 0) {
                        m_name = name;
                        break;
                    }
                }
                lock.close();
                QTest::qWait(20);
            }
            if (m_name.isEmpty())
                stop(m_server);
        }
    }
    ~TFreshDisplay() {
        stop(m_windowManager);
        stop(m_server);
    }
    TFreshDisplay(const TFreshDisplay&) = delete;
    TFreshDisplay& operator=(const TFreshDisplay&) = delete;

    QString name() const { return m_name; }
    QString run(const QString& program, const QStringList& args) const { return runOn(m_name, program, args); }

    // openbox started, and back the moment it names itself on the root window (seen on a connection of the
    // test's own): the program then starts while openbox is still starting. Held there (stopped) when asked.
    bool startOpenbox(const QProcessEnvironment& env, bool hold) {
        xcb_connection_t* c = xcb_connect(qPrintable(m_name), nullptr);
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(c, &xcb_disconnect);
        if (xcb_connection_has_error(c))
            return false;
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t check = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, XCB_CW_EVENT_MASK,
                                     &mask);
        xcb_flush(c);

        QProcessEnvironment onDisplay = env;
        onDisplay.insert(QStringLiteral("DISPLAY"), m_name);
        m_windowManager.setProcessEnvironment(onDisplay);
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        // Held, it also gets the processor last (as on a busy login), so the stop comes while it starts.
        const QStringList command{QStringLiteral("openbox"), QStringLiteral("--sm-disable")};
        if (hold)
            m_windowManager.start(QStringLiteral("nice"),
                                  QStringList{QStringLiteral("-n"), QStringLiteral("19")} + command);
        else
            m_windowManager.start(command[0], command.mid(1));
        if (!m_windowManager.waitForStarted())
            return false;
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && !xcb_connection_has_error(c)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const bool named = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
                                   reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == check;
                std::free(event);
                if (named) {
                    if (hold)
                        signalWindowManager(SIGSTOP);
                    return true;
                }
            }
            pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&ready, 1, 20);
        }
        return false;
    }
    void signalWindowManager(int signal) { ::kill(pid_t(m_windowManager.processId()), signal); }

    // The program's 32 x 32 window: whether it is on the screen, and whether a window manager manages it.
    struct TBell {
        bool viewable = false;
        bool managed = false;
    };
    std::optional<TBell> bell(qint64 pid) const {
        const QString found =
            run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(pid)});
        for (const QString& id : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id.trimmed()});
            if (!info.contains(QLatin1String("Width: 32\n")) || !info.contains(QLatin1String("Height: 32\n")) ||
                !info.contains(QLatin1String("Override Redirect State: no")))
                continue;
            return TBell{info.contains(QLatin1String("IsViewable")),
                         run(QStringLiteral("xprop"), {QStringLiteral("-id"), id.trimmed(), QStringLiteral("WM_STATE")})
                             .contains(QLatin1String("window state: Normal"))};
        }
        return std::nullopt;
    }

private:
    // Asked to end (a held openbox let go on to hear it), so a server takes its lock file and socket away;
    // killed when it does not end.
    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        ::kill(pid_t(process.processId()), SIGCONT);
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
};

// One start of a fresh copy, its standard error kept.
class TStart {
public:
    TStart(const TProgramCopy& copy, const QString& display, const QString& busAddress) {
        QProcessEnvironment env = copy.env;
        env.insert(QStringLiteral("DISPLAY"), display);
        if (busAddress.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(env);
        m_process.start(copy.exe, {});
        m_process.waitForStarted();
    }
    ~TStart() {
        m_process.kill();
        m_process.waitForFinished();
    }
    TStart(const TStart&) = delete;
    TStart& operator=(const TStart&) = delete;
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString errors() {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_errors;
    }

private:
    QProcess m_process;
    QString m_errors;
};

enum TDesktop { dkOpenbox, dkNoWindowManager, dkOpenboxWithTray, dkOpenboxHeld };

} // namespace

class TestEndToEndStartShown : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_builtExe = builtProgram();
        QVERIFY2(!m_builtExe.isEmpty(), "TICKWELL_EXE names the built program");
        m_starts = fromEnvironment("TICKWELL_STARTS", 20);
        m_load = fromEnvironment("TICKWELL_START_LOAD", QThread::idealThreadCount());
        qInfo("%d starts a case, %d spinning threads", m_starts, m_load);
    }

    void everyStartShowsTheBell_data() {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("starts");
        QTest::newRow("openbox") << int(dkOpenbox) << m_starts;
        QTest::newRow("no window manager") << int(dkNoWindowManager) << m_starts;
        QTest::newRow("openbox and a status notifier tray") << int(dkOpenboxWithTray) << m_starts;
        // openbox takes the map request into a queue of its own while it starts and handles that queue only
        // at its next event: the program must ask again. A few starts that lost it: each waits for the
        // program's retry.
        QTest::newRow("openbox held as it starts") << int(dkOpenboxHeld) << qMin(m_starts, 3);
    }

    void everyStartShowsTheBell() {
        QFETCH(int, desktop);
        QFETCH(int, starts);
        // The held start needs no load, and the test's own answer to openbox is quickest without.
        const TCpuLoad load(desktop == dkOpenboxHeld ? 0 : m_load);
        qint64 slowestMs = 0;
        int askedAgain = 0;
        // A held openbox that had gone past its reading of events before the stop took effect handles the
        // request at once and shows nothing of the loss: such a start is made again, a few times at most.
        const int attempts = desktop == dkOpenboxHeld ? 4 * starts : starts;
        int made = 0;
        int start = 0;
        while (made < starts && start < attempts) {
            ++start;
            const QByteArray where = QByteArray("start ") + QByteArray::number(start);
            TProgramCopy copy = copyProgram(m_builtExe);
            QVERIFY2(!copy.exe.isEmpty(), where.constData());
            TFreshDisplay display;
            QVERIFY2(!display.name().isEmpty(), (where + ": no Xvfb display").constData());
            std::unique_ptr<TPrivateBus> bus;
            std::unique_ptr<TTrayHost> tray;
            if (desktop == dkOpenboxWithTray) {
                bus = std::make_unique<TPrivateBus>();
                tray = std::make_unique<TTrayHost>(bus->address());
                QVERIFY2(!bus->address().isEmpty() && tray->start(), (where + ": no tray").constData());
            }
            if (desktop != dkNoWindowManager)
                QVERIFY2(display.startOpenbox(copy.env, desktop == dkOpenboxHeld),
                         (where + ": openbox did not start").constData());

            QElapsedTimer sinceStart;
            sinceStart.start();
            TStart program(copy, display.name(), bus ? bus->address() : QString());
            if (desktop == dkOpenboxHeld) {
                // The bell's map request has reached openbox once the start has written on from its show.
                QFile ini(copy.root->path() + "/home/.config/Orvanesoft/Tickwell.conf");
                QDeadlineTimer deadline(ShownTimeoutMs);
                while (!(ini.open(QIODevice::ReadOnly) && ini.readAll().contains("PathName")) &&
                       !deadline.hasExpired() && program.running()) {
                    ini.close();
                    QTest::qWait(20);
                }
                display.signalWindowManager(SIGCONT);
            }

            std::optional<TFreshDisplay::TBell> bell;
            QDeadlineTimer deadline(ShownTimeoutMs);
            for (;;) {
                bell = display.bell(program.pid());
                if ((bell && bell->viewable && (bell->managed || desktop == dkNoWindowManager)) ||
                    deadline.hasExpired() || !program.running())
                    break;
                QTest::qWait(50);
            }
            const QByteArray state = !bell             ? "no bell window"
                                     : !bell->viewable ? "the bell is not on the screen"
                                                       : "the bell is not managed";
            QVERIFY2(bell && bell->viewable,
                     (where + ": " + state + "\n" + program.errors().toLocal8Bit()).constData());
            if (desktop != dkNoWindowManager)
                QVERIFY2(bell->managed, (where + ": " + state).constData());
            slowestMs = qMax(slowestMs, sinceStart.elapsed());
            if (tray)
                QVERIFY2(!tray->waitFor(QStringLiteral("registered"), ShownTimeoutMs).isEmpty(),
                         (where + ": the icon did not come into the tray").constData());
            // Said on the standard error stream whenever the program asks again.
            const bool asked = program.errors().contains(QLatin1String("it is shown again"));
            askedAgain += asked;
            made += desktop != dkOpenboxHeld || asked;
        }
        qInfo("%d starts, each bell on the screen, the slowest after %lld ms; the program asked again in %d", start,
              slowestMs, askedAgain);
        if (made < starts)
            QSKIP("openbox was not held before it read the map request");
    }

private:
    QString m_builtExe;
    int m_starts = 20;
    int m_load = 1;
};

QTEST_GUILESS_MAIN(TestEndToEndStartShown)
#include "test_e2e_start_shown.moc"
