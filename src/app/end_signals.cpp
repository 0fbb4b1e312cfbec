// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_signals.h"

#include "waiting/descriptor_wait.h"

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
    m_wait = new TDescriptorWait(pipeEnds[1], this);
    connect(m_wait, &TDescriptorWait::ready, this, [this] {
        const bool requested = readPipe();
        m_wait->waitAgain();
        if (requested)
            emit endRequested();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndSignals)
        ::sigaction(signal, &action, nullptr);
}

TEndSignals::~TEndSignals() {
    if (!m_wait)
        return;
    for (int signal : EndSignals)
        std::signal(signal, SIG_DFL);
    delete m_wait;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
