// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program of this shape costs with the same toolkit: one one-second timer, a tray icon and a
// 32 x 32 window, nothing else. measure-program runs it beside Tickwell; the figures that count are the
// ratios between the two.
// With --descriptors it also waits on what Tickwell waits on besides its timer and the display: a
// listening local socket (later starts), a socket pair (end signals) and two file watches (the time zone
// and the list folder). Nothing ever comes on them, so what it costs more is their place in every wait.
#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

void waitOnTickwellsDescriptors(QObject& owner) {
    // Bound with no name, a local socket takes a free abstract one: no file to clean up.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un unnamed{AF_UNIX, {}};
    int pair[2] = {-1, -1};
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&unnamed), sizeof(sa_family_t)) != 0 ||
        ::listen(listener, 50) != 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0)
        qFatal("bench_app_floor: no sockets: %s", std::strerror(errno));
    new QSocketNotifier(listener, QSocketNotifier::Read, &owner);
    new QSocketNotifier(pair[1], QSocketNotifier::Read, &owner);
    new QFileSystemWatcher({QStringLiteral("/etc"), QStringLiteral("/etc/localtime")}, &owner);
    new QFileSystemWatcher({QDir::tempPath()}, &owner);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--descriptors")))
        waitOnTickwellsDescriptors(app);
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
