// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/x_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

QString builtProgram() {
    const QString exe = qEnvironmentVariable("TICKWELL_EXE");
    return QFile::exists(exe) ? exe : QString();
}

bool onXDisplay() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

TProgramCopy copyProgram(const QString& builtExe) {
    TProgramCopy copy;
    copy.root = std::make_unique<QTemporaryDir>();
    if (!copy.root->isValid())
        return copy;
    const QString root = copy.root->path();
    // The lists go beside this copy, never into the build.
    copy.appDir = root + "/app";
    const QString exe = copy.appDir + "/tickwell";
    if (!QDir().mkpath(copy.appDir) || !QFile::copy(builtExe, exe))
        return copy;
    const QString shipped = QFileInfo(builtExe).absolutePath();
    for (const char* name : {"Tickwell.html", "check.bmp", "undo.bmp", "tickwell-sound.so"})
        QFile::copy(shipped + "/" + name, copy.appDir + "/" + QLatin1String(name));
    if (!QDir().mkpath(root + "/home/.config/Orvanesoft") || !QDir().mkpath(root + "/home/.local/share") ||
        !QDir().mkpath(root + "/run"))
        return copy;
    QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copy.env = QProcessEnvironment::systemEnvironment();
    copy.env.insert("HOME", root + "/home");
    copy.env.insert("XDG_CONFIG_HOME", root + "/home/.config");
    copy.env.insert("XDG_DATA_HOME", root + "/home/.local/share");
    copy.env.insert("XDG_RUNTIME_DIR", root + "/run");
    copy.env.insert("QT_QPA_PLATFORM", "xcb");
    copy.env.insert("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1:verify_asan_link_order=0");
    copy.env.remove("SESSION_MANAGER");
    copy.exe = exe;
    return copy;
}

TProgramProcess::TProgramProcess(const QString& exe, const QProcessEnvironment& env,
                                 const std::function<void()>& inChild, const QStringList& args) {
    m_process.setProcessEnvironment(env);
    if (inChild)
        m_process.setChildProcessModifier(inChild);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(exe, args);
}

TProgramProcess::~TProgramProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

int TProgramProcess::waitExit(int timeoutMs) {
    // It may have ended while the test waited for something else (its tray icon to go), and a process
    // already seen to end is no longer waited for: waitForFinished() gives false at once.
    if (m_process.error() == QProcess::FailedToStart)
        return -1;
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
}

namespace XSession {

QString run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(10000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void xdotool(const QStringList& args) {
    run(QStringLiteral("xdotool"), args);
}

namespace {
int field(const QString& info, const char* label) {
    const QRegularExpression re(
        QStringLiteral("%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(QLatin1String(label))));
    return re.match(info).captured(1).toInt();
}

// Top-level windows (children of the root) in stacking order, bottom first.
QList<qulonglong> rootChildren() {
    QList<qulonglong> ids;
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "), QRegularExpression::MultilineOption);
    for (auto it = child.globalMatch(tree); it.hasNext();)
        ids.prepend(it.next().captured(1).toULongLong(nullptr, 16)); // xwininfo lists the top first
    return ids;
}
} // namespace

QList<TXWindow> visibleWindows(qint64 pid) {
    const QString found = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                          QStringLiteral("--pid"), QString::number(pid)});
    const QList<qulonglong> stacking = rootChildren();
    QList<TXWindow> windows;
    for (const QString& line : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        TXWindow w;
        w.id = line.trimmed().toULongLong();
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w.id)});
        if (!info.contains(QLatin1String("IsViewable")))
            continue;
        w.geometry = QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                           field(info, "Width"), field(info, "Height"));
        static const QRegularExpression name(QStringLiteral("Window id: 0x[0-9a-f]+ \"(.*)\""));
        w.name = name.match(info).captured(1);
        w.overrideRedirect = info.contains(QLatin1String("Override Redirect State: yes"));
        w.topLevel = stacking.contains(w.id);
        w.type = run(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), QString::number(w.id), QStringLiteral("_NET_WM_WINDOW_TYPE")})
                     .section(QLatin1String(" = "), 1)
                     .section(QLatin1Char(','), 0, 0)
                     .trimmed();
        windows << w;
    }
    std::sort(windows.begin(), windows.end(),
              [&](const TXWindow& a, const TXWindow& b) { return stacking.indexOf(a.id) < stacking.indexOf(b.id); });
    return windows;
}

} // namespace XSession
