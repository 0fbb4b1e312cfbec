// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// What the tests see of the program on the X display, through the public X tools (xdotool, xwininfo,
// xprop), as a user's desktop would.
struct TXWindow {
    qulonglong id = 0;
    QRect geometry; // absolute, on the screen
    QString name;
    bool topLevel = false;         // a child of the root window (the tray icon is not: the tray holds it)
    bool overrideRedirect = false; // menus, the drag frame
    QString type;                  // _NET_WM_WINDOW_TYPE, e.g. "_NET_WM_WINDOW_TYPE_DIALOG"
};

// A copy of the built program in a new temporary folder's app/ with the files shipped beside it, and the
// environment to run it in: HOME, the XDG folders and a private runtime folder in that folder, the X
// platform. Empty exe on failure.
struct TProgramCopy {
    std::unique_ptr<QTemporaryDir> root;
    QString exe;
    QString appDir;
    QProcessEnvironment env;
};
TProgramCopy copyProgram(const QString& builtExe);
// The built program the test runs (TICKWELL_EXE) and whether the test runs on an X display; both are
// checked with the test's first check.
QString builtProgram();
bool onXDisplay();

// One run of the program; killed when the test lets go of it still running.
class TProgramProcess {
public:
    // inChild runs in the child before the program starts (a resource limit of its own).
    TProgramProcess(const QString& exe, const QProcessEnvironment& env, const std::function<void()>& inChild = {},
                    const QStringList& args = {});
    ~TProgramProcess();
    TProgramProcess(const TProgramProcess&) = delete;
    TProgramProcess& operator=(const TProgramProcess&) = delete;
    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }
    bool running() const { return m_process.state() == QProcess::Running; }
    // The exit code; -1 when still running after the time (or never started), -2 after a crash.
    int waitExit(int timeoutMs = 30000);

    // Asks `find` until it gives something (an optional or a pointer) or the time is out, and gives that.
    template <typename Find> auto waitUntil(Find find, int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        auto found = find();
        while (!found && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            QTest::qWait(50);
            found = find();
        }
        return found;
    }
    // Whether `find` gives nothing within the time.
    template <typename Find> bool waitUntilGone(Find find, int timeoutMs = 10000) {
        QDeadlineTimer deadline(timeoutMs);
        while (find()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

private:
    QProcess m_process;
};

namespace XSession {
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
// The windows of a process that are on the screen, in stacking order, bottom first.
QList<TXWindow> visibleWindows(qint64 pid);
void xdotool(const QStringList& args);
} // namespace XSession
