// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/list_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

TListLock::TListLock(const QString& listPath) : m_path(lockPathFor(listPath)) {}

TListLock::~TListLock() {
    unlock();
}

QString TListLock::lockPathFor(const QString& listPath) {
    const QFileInfo list(listPath);
    return list.absolutePath() + QStringLiteral("/.") + list.fileName() + QStringLiteral(".lock");
}

bool TListLock::lock(int timeoutMs) {
    if (m_locked)
        return true;
    if (m_fd < 0) {
        // Read and write: fcntl() emulation on network mounts takes a write lock only on a file open for writing.
        m_fd =
            ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (m_fd < 0)
            return true;
    }
    const QDeadlineTimer deadline(timeoutMs);
    // A holder keeps it for one save, usually milliseconds: short steps first.
    std::chrono::milliseconds step(1);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return true;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true; // a file system without locks: as without a lock file
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(
            std::min(step, std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime()))));
        step = std::min(step * 2, std::chrono::milliseconds(50));
    }
}

void TListLock::unlock() {
    if (m_fd < 0)
        return;
    // Closing drops the lock; the lock file stays for the next writer (removing it would race with one).
    ::close(m_fd);
    m_fd = -1;
    m_locked = false;
}
