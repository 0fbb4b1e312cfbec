// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_signals.h"

#include "model/wait_thread.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};

void onEndSignal(int signal) {
    const int savedErrno = errno;
    const char byte = char(signal);
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    errno = savedErrno;
}

// True when a request was read.
bool readPipe() {
    char bytes[64];
    bool any = false;
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0)
        any = true;
    return any;
}

} // namespace

TEndSignals::TEndSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qWarning("Tickwell: no pipe for the end signals: %s", qPrintable(qt_error_string(errno)));
        return;
    }
    m_thread = TWaitThread::hold();
    m_thread->run([this] {
        m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read);
        // Read where it is seen, or it would be seen again and again until this object's thread came to it.
        connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] {
            if (readPipe())
                QMetaObject::invokeMethod(this, &TEndSignals::endRequested, Qt::QueuedConnection);
        });
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndSignals)
        ::sigaction(signal, &action, nullptr);
}

TEndSignals::~TEndSignals() {
    if (!m_notifier)
        return;
    for (int signal : EndSignals)
        std::signal(signal, SIG_DFL);
    m_thread->run([this] { delete m_notifier; });
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
