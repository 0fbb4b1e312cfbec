// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/x_session.h"

#include <QProcess>
#include <QRegularExpression>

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
