// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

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

namespace XSession {
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
// The windows of a process that are on the screen, in stacking order, bottom first.
QList<TXWindow> visibleWindows(qint64 pid);
void xdotool(const QStringList& args);
} // namespace XSession
