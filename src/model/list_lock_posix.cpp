// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/list_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>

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
        // Made as the lists are (0666 less the umask): whoever may write them may lock them.
        m_fd =
            ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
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

namespace {

// One line: device, inode, size and time of the file, in decimal.
QByteArray recordOf(const TFileState& state) {
    return QByteArray::number(state.device) + ' ' + QByteArray::number(state.inode) + ' ' +
           QByteArray::number(state.size) + ' ' + QByteArray::number(state.modifiedNs) + '\n';
}

} // namespace

void TListLock::recordWritten(const TFileState& state) {
    if (!m_locked)
        return;
    const QByteArray record = recordOf(state);
    // Best effort: without the record the next writer only waits as for anyone's change.
    if (::pwrite(m_fd, record.constData(), size_t(record.size()), 0) == ssize_t(record.size()))
        (void)::ftruncate(m_fd, record.size());
}

std::optional<TFileState> TListLock::lastWritten() const {
    if (!m_locked)
        return std::nullopt;
    char buffer[128];
    const ssize_t got = ::pread(m_fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0)
        return std::nullopt;
    const QList<QByteArray> fields = QByteArray(buffer, got).trimmed().split(' ');
    if (fields.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    const TFileState state{true,
                           true,
                           fields[2].toLongLong(&ok[2]),
                           fields[3].toLongLong(&ok[3]),
                           fields[0].toULongLong(&ok[0]),
                           fields[1].toULongLong(&ok[1])};
    return std::all_of(std::begin(ok), std::end(ok), [](bool each) { return each; }) ? std::optional(state)
                                                                                     : std::nullopt;
}
