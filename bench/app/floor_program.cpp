// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program of this shape costs with the same toolkit: one one-second timer, a tray icon and a
// 32 x 32 window, nothing else. With --shown it also shows a window whose label shows the time each second,
// the least a shown main window with a clock can cost. measure-program runs it beside Tickwell; the figures
// that count are the ratios between the two.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool shown = app.arguments().contains(QStringLiteral("--shown"));
    QPixmap bell(32, 32);
    bell.fill(Qt::darkYellow);
    QSystemTrayIcon tray{QIcon(bell)};
    tray.show();
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setFixedSize(32, 32);
    window.show();
    // About the main window's size. The label is as wide as its widest text from the start, so a new second
    // asks for no new layout.
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("bench_app_floor clock"));
    auto* clock = new QLabel(QStringLiteral("00:00:00 AM"), &mainWindow);
    clock->setFixedSize(clock->sizeHint());
    (new QVBoxLayout(&mainWindow))->addWidget(clock, 0, Qt::AlignCenter);
    mainWindow.resize(771, 502);
    if (shown)
        mainWindow.show();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks, shown, clock] {
        ++ticks;
        if (shown)
            clock->setText(QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")));
    });
    timer.start(1000);
    return QApplication::exec();
}
