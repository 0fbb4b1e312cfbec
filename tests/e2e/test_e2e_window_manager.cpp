// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program under a stacking window manager (openbox) that frames its windows: the main window's
// outer place and size survive start after start, the keyboard reaches it, and the desktop lists neither
// window in its task bar. With a tray that speaks D-Bus (the tests' own on a private session bus): one click
// opens the main window, the menu opens where the tray asks, a tray that is late, killed or never answers
// leaves the bell on the desktop. Driven from outside with the X tools, as a user's desktop would.
#include "e2e/x_session.h"
#include "support/notification_server.h"
#include "support/tray_host.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

using XSession::run;
using XSession::xdotool;

namespace {

constexpr int StartTimeoutMs = 30000; // a sanitized build starts slowly

int field(const QString& info, const char* label) {
    const QRegularExpression re(
        QStringLiteral("%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(QLatin1String(label))));
    return re.match(info).captured(1).toInt();
}

QString property(qulonglong id, const char* name) {
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QLatin1String(name)});
}

// What the window manager shows of a client window: its frame's place and size, and its states.
struct TManaged {
    qulonglong id = 0;
    QRect outer;
    QString states;
};

std::optional<TManaged> managed(qulonglong id) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    if (!info.contains(QLatin1String("IsViewable")))
        return std::nullopt;
    const QRect client(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
                       field(info, "Height"));
    // left, right, top, bottom
    const QStringList extents =
        property(id, "_NET_FRAME_EXTENTS").section(QLatin1String(" = "), 1).split(QLatin1Char(','));
    if (extents.size() != 4)
        return std::nullopt; // not framed yet
    const QMargins frame(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(), extents[1].trimmed().toInt(),
                         extents[3].trimmed().toInt());
    return TManaged{id, client.marginsAdded(frame), property(id, "_NET_WM_STATE")};
}

// The root window's property of window ids (_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST_STACKING), in its order.
QList<qulonglong> rootWindows(const char* name) {
    QList<qulonglong> ids;
    const QString value = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(name)});
    for (const QString& id : value.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.trimmed().toULongLong(nullptr, 16);
    return ids;
}

class TProgramRun : public TProgramProcess {
public:
    using TProgramProcess::TProgramProcess;

    // The visible client window of this run that has the title and matches the size test.
    template <typename SizeTest> std::optional<TManaged> window(const QString& title, SizeTest sizeTest) const {
        const QString found =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
        for (const QString& line : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (auto w = managed(line.trimmed().toULongLong()); w && sizeTest(w->outer.size()))
                return w;
        return std::nullopt;
    }
    std::optional<TManaged> mainWindow() const {
        return window(QStringLiteral("Tickwell"), [](const QSize& s) { return s.width() > 100; });
    }
    std::optional<TManaged> widget() const {
        return window(QString(), [](const QSize& s) { return s.width() < 100; });
    }

    // The open menu: a window the window manager does not frame.
    std::optional<TManaged> menu() const {
        const QString found = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                              QStringLiteral("--pid"), QString::number(pid())});
        for (const QString& line : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), line.trimmed()});
            if (info.contains(QLatin1String("Override Redirect State: yes")) && field(info, "Height") > 60)
                return TManaged{line.trimmed().toULongLong(),
                                QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                                      field(info, "Width"), field(info, "Height")),
                                {}};
        }
        return std::nullopt;
    }

    template <typename Find> std::optional<TManaged> waitFor(Find find, int timeoutMs = StartTimeoutMs) {
        return waitUntil(find, timeoutMs);
    }
    template <typename Find> bool waitGone(Find find) { return waitUntilGone(find); }
};

} // namespace

class TestEndToEndWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_builtExe = builtProgram();
        QVERIFY2(!m_builtExe.isEmpty() && onXDisplay(), "TICKWELL_EXE names the built program, run on an X display");
        QVERIFY2(run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"),
                 "runs under a window manager (with-x-display --openbox)");
    }

    void init() {
        TProgramCopy copy = copyProgram(m_builtExe);
        QVERIFY(!copy.exe.isEmpty());
        m_root = std::move(copy.root);
        const QString r = m_root->path();
        m_exe = copy.exe;
        m_appDir = copy.appDir;
        m_env = copy.env;
        m_ini = r + "/home/.config/Orvanesoft/Tickwell.conf";
    }

    // Start after start, the main window opens where it was and as large, and writes back what it read.
    void placeAndSizeSurviveTenStarts() {
        const QRect stored(200, 100, 700, 500);
        storeBounds(stored);
        for (int start = 1; start <= 10; ++start) {
            TProgramRun program(m_exe, m_env);
            const auto window = openMainWindow(program);
            QVERIFY2(window, qPrintable(QStringLiteral("start %1").arg(start)));
            // Framed first, then set to its bounds once the frame is known.
            QTRY_COMPARE_WITH_TIMEOUT(outerOf(program), stored, 10000);
            hideWithEscape(program, *window);
            QCOMPARE(storedBounds(), stored);
            exitProgram(program);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A window the user moved and resized comes back so on the next start.
    void movedAndResizedWindowComesBackSo() {
        storeBounds(QRect(200, 100, 700, 500));
        QRect moved;
        {
            TProgramRun program(m_exe, m_env);
            const auto window = openMainWindow(program);
            QVERIFY(window);
            QTRY_COMPARE_WITH_TIMEOUT(outerOf(program), QRect(200, 100, 700, 500), 10000);
            xdotool({"windowsize", "--sync", QString::number(window->id), "820", "560"});
            xdotool({"windowmove", "--sync", QString::number(window->id), "260", "150"});
            const auto after = program.waitFor([&]() -> std::optional<TManaged> {
                auto w = program.mainWindow();
                return w && w->outer != window->outer && w->outer.width() != window->outer.width() ? w : std::nullopt;
            });
            QVERIFY(after);
            // The program sees the configures before the Escape typed after them: X keeps their order.
            moved = program.mainWindow()->outer;
            hideWithEscape(program, *after);
            QCOMPARE(storedBounds(), moved);
            exitProgram(program);
        }
        for (int start = 1; start <= 2; ++start) {
            TProgramRun program(m_exe, m_env);
            const auto window = openMainWindow(program);
            QVERIFY(window);
            QTRY_COMPARE_WITH_TIMEOUT(outerOf(program), moved, 10000);
            hideWithEscape(program, *window);
            QCOMPARE(storedBounds(), moved);
            exitProgram(program);
        }
    }

    // Reached from the bell and the tray, not from the task bar; the bell stays on top.
    void neitherWindowIsInTheTaskBar() {
        TProgramRun program(m_exe, m_env);
        const auto widget = program.waitFor([&] { return program.widget(); });
        QVERIFY(widget);
        QVERIFY2(widget->states.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(widget->states));
        QVERIFY2(widget->states.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(widget->states));
        QVERIFY2(widget->states.contains("_NET_WM_STATE_ABOVE"), qPrintable(widget->states));
        const auto window = openMainWindow(program);
        QVERIFY(window);
        QVERIFY2(window->states.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(window->states));
        QVERIFY2(window->states.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(window->states));
        exitProgram(program);
    }

    // A second start restores a minimised main window.
    void secondStartRestoresAMinimisedMainWindow() {
        TProgramRun program(m_exe, m_env);
        const auto window = openMainWindow(program);
        QVERIFY(window);
        const QRect firstBounds(67, 114, 775, 506);
        QTRY_COMPARE_WITH_TIMEOUT(outerOf(program), firstBounds, 10000);
        xdotool({"windowminimize", "--sync", QString::number(window->id)});
        QVERIFY(program.waitGone([&] { return program.mainWindow(); }));
        TProgramRun second(m_exe, m_env);
        QCOMPARE(second.waitExit(), 0);
        QVERIFY(program.waitFor([&] { return program.mainWindow(); }, 15000));
        QTRY_COMPARE_WITH_TIMEOUT(outerOf(program), firstBounds, 10000);
        exitProgram(program);
    }

    // One click on the tray's icon opens the main window; the menu opens where the tray asks; Exit takes the
    // icon out of the tray. Stored as tray only, the bell stays off the desktop all along.
    void statusNotifierTray() {
        TPrivateBus bus;
        TTrayHost tray(bus.address());
        QVERIFY(!bus.address().isEmpty() && tray.start());
        storeTrayOnly();
        TProgramRun program(m_exe, onBus(bus));
        const QString registered = tray.waitFor(QStringLiteral("registered"), StartTimeoutMs);
        QVERIFY2(registered.contains(QStringLiteral("-%1-").arg(program.pid())), qPrintable(registered));

        tray.send(QStringLiteral("activate 1270 10"));
        const auto window = program.waitFor([&] { return program.mainWindow(); }, 15000);
        QVERIFY(window);
        hideWithEscape(program, *window);
        QVERIFY(!program.widget());
        exitFromTray(program, tray, QPoint(700, 400));
        QCOMPARE(tray.waitFor(QStringLiteral("unregistered")),
                 QStringLiteral("unregistered ") + registered.section(QLatin1Char(' '), 1, 1));
    }

    // A panel that comes after the program (a login where it is late) gets the icon and the bell, shown
    // while there was no tray, goes; the panel killed mid-run brings the bell back at once; restarted, it
    // gets the icon again.
    void trayComesLateDiesAndRestarts() {
        TPrivateBus bus;
        QVERIFY(!bus.address().isEmpty());
        storeTrayOnly();
        TProgramRun program(m_exe, onBus(bus));
        QVERIFY(program.waitFor([&] { return program.widget(); }));

        TTrayHost late(bus.address());
        QVERIFY(late.start());
        QVERIFY(!late.waitFor(QStringLiteral("registered")).isEmpty());
        QVERIFY(program.waitGone([&] { return program.widget(); }));

        late.kill();
        QVERIFY(program.waitFor([&] { return program.widget(); }, 10000));
        TTrayHost restarted(bus.address());
        QVERIFY(restarted.start());
        QVERIFY(!restarted.waitFor(QStringLiteral("registered")).isEmpty());
        QVERIFY(program.waitGone([&] { return program.widget(); }));
        exitFromTray(program, restarted, QPoint(600, 300));
    }

    // A tray that never answers the registration holds nothing: a second start's command is answered at once
    // while the registration waits, and the bell comes onto the desktop once the time to answer is over.
    void trayThatNeverAnswers() {
        TPrivateBus bus;
        TTrayHost tray(bus.address());
        QVERIFY(!bus.address().isEmpty() && tray.start({QStringLiteral("--hold")}));
        storeTrayOnly();
        const QProcessEnvironment env = onBus(bus);
        TProgramRun program(m_exe, env);
        QVERIFY(!tray.waitFor(QStringLiteral("held"), StartTimeoutMs).isEmpty());
        TProgramRun list(m_exe, env, {}, {QStringLiteral("--list")});
        QCOMPARE(list.waitExit(10000), 0);
        QVERIFY(program.waitFor([&] { return program.widget(); }, 15000));
        exitProgram(program);
    }

    // A click on the alert's notification (its "default" action) brings the box to the front, active, over
    // another program's window; closing the box withdraws its notification.
    void notificationClickRaisesTheBox() {
        TNotificationServer server;
        TNotificationBus bus(server);
        QVERIFY(bus.isReady());
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue("Tray/TrayIcon/Notify", "1");
        for (int kind = 1; kind <= 4; ++kind)
            ini.setValue(QStringLiteral("Events/Play Sound%1/Play").arg(kind), "0");
        ini.sync();
        // Missed earlier today: the start's catch-up shows it, late.
        QFile list(m_appDir + "/MonthMessage.lst");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("09:00:00-15--Standup\r\n");
        list.close();
        QProcessEnvironment env = m_env;
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.insert("LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");
        env.insert("FAKETIME", "@2027-03-15 10:00:00");
        env.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
        TProgramRun program(m_exe, env);
        // The main window is hidden: the box is the one wide window of that title.
        const auto findBox = [&] { return program.mainWindow(); };
        const auto box = program.waitFor(findBox);
        QVERIFY(box);
        QTRY_COMPARE_WITH_TIMEOUT(server.up.size(), 1, 10000);
        const TNotificationServer::TCall call = server.calls[0];
        QVERIFY2(call.body.startsWith("Standup\nIt was due at "), qPrintable(call.body));

        QWidget cover;
        cover.setWindowTitle(QStringLiteral("Another program"));
        cover.setGeometry(0, 0, 1280, 800);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover, 15000));
        xdotool({"windowactivate", "--sync", QString::number(cover.winId())});
        QTRY_COMPARE_WITH_TIMEOUT(rootWindows("_NET_ACTIVE_WINDOW"), QList<qulonglong>{cover.winId()}, 15000);

        server.invoke(call.id, QStringLiteral("default"));
        QTRY_COMPARE_WITH_TIMEOUT(rootWindows("_NET_ACTIVE_WINDOW"), QList<qulonglong>{box->id}, 15000);
        const QList<qulonglong> stacking = rootWindows("_NET_CLIENT_LIST_STACKING"); // bottom first
        QVERIFY(stacking.indexOf(box->id) > stacking.indexOf(cover.winId()));
        QVERIFY(server.closeCalls.isEmpty());

        xdotool({"key", "Return"});
        QVERIFY(program.waitGone(findBox));
        QTRY_COMPARE_WITH_TIMEOUT(server.closeCalls, QList<uint>{call.id}, 10000);
        QVERIFY(server.up.isEmpty());
    }

private:
    void storeBounds(const QRect& outer) {
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue("Events/Position/Left", QString::number(outer.left()));
        ini.setValue("Events/Position/Top", QString::number(outer.top()));
        ini.setValue("Events/Size/Width", QString::number(outer.width()));
        ini.setValue("Events/Size/Height", QString::number(outer.height()));
    }
    QRect storedBounds() const {
        QSettings ini(m_ini, QSettings::IniFormat);
        return QRect(ini.value("Events/Position/Left").toInt(), ini.value("Events/Position/Top").toInt(),
                     ini.value("Events/Size/Width").toInt(), ini.value("Events/Size/Height").toInt());
    }

    // A second start of the program opens the main window of the first, as a launcher or a key would.
    // The bell shows once the first holds the instance guard.
    std::optional<TManaged> openMainWindow(TProgramRun& program) {
        if (!program.waitFor([&] { return program.widget(); }))
            return std::nullopt;
        TProgramRun second(m_exe, m_env);
        if (second.waitExit() != 0)
            return std::nullopt;
        return program.waitFor([&] { return program.mainWindow(); }, 15000);
    }
    // The main window's outer bounds as the window manager shows them; empty while it is not shown.
    static QRect outerOf(const TProgramRun& program) {
        const auto window = program.mainWindow();
        return window ? window->outer : QRect();
    }
    // Escape, typed into the active main window, hides it; its settings are written as it goes.
    void hideWithEscape(TProgramRun& program, const TManaged& window) {
        xdotool({"windowactivate", "--sync", QString::number(window.id)});
        xdotool({"key", "Escape"});
        QVERIFY(program.waitGone([&] { return program.mainWindow(); }));
    }
    // Exit Tickwell from the bell's menu, its last item. A press before the start is over is lost, so
    // it is tried again until the menu shows.
    void exitProgram(TProgramRun& program) {
        const auto widget = program.widget();
        QVERIFY(widget);
        const QPoint at = widget->outer.center();
        QDeadlineTimer deadline(StartTimeoutMs);
        bool menu = false;
        while (!menu && !deadline.hasExpired()) {
            xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
            menu = program.waitFor([&] { return program.menu(); }, 2000).has_value();
        }
        QVERIFY(menu);
        xdotool({"key", "Up", "Return"});
        QCOMPARE(program.waitExit(), 0);
    }

    void storeTrayOnly() { QSettings(m_ini, QSettings::IniFormat).setValue("Tray/TrayIcon/NotShowOnDesktop", "1"); }
    QProcessEnvironment onBus(const TPrivateBus& bus) const {
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        return env;
    }
    // Exit Tickwell from the menu the tray asks for at the place, the menu's last item.
    void exitFromTray(TProgramRun& program, TTrayHost& tray, const QPoint& at) {
        tray.send(QStringLiteral("menu %1 %2").arg(at.x()).arg(at.y()));
        const auto menu = program.waitFor([&] { return program.menu(); }, 10000);
        QVERIFY(menu);
        QCOMPARE(menu->outer.topLeft(), at);
        xdotool({"key", "Up", "Return"});
        QCOMPARE(program.waitExit(), 0);
    }

    QString m_builtExe, m_exe, m_appDir, m_ini;
    QProcessEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_root;
};

QTEST_MAIN(TestEndToEndWindowManager)
#include "test_e2e_window_manager.moc"
