// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program of this shape costs with the same toolkit: one one-second timer, a tray icon and a
// 32 x 32 window, nothing else. measure-program runs it beside Tickwell; the figures that count are the
// ratios between the two.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPixmap bell(32, 32);
    bell.fill(Qt::darkYellow);
    QSystemTrayIcon tray{QIcon(bell)};
    tray.show();
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setFixedSize(32, 32);
    window.show();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    timer.start(1000);
    return QApplication::exec();
}
