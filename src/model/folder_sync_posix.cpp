// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/folder_sync.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isOwnRegularFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

namespace {

TFileState stateOf(const struct stat& st) {
    return {true,
            S_ISREG(st.st_mode),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            quint64(st.st_dev),
            quint64(st.st_ino)};
}

} // namespace

TFileState fileStateAt(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stateOf(st);
}

TFileState fileStateOf(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return stateOf(st);
}

bool syncFile(int fd) {
    return ::fsync(fd) == 0;
}

std::optional<quint32> fileMode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return quint32(st.st_mode & 07777);
}

QString writeFileBeside(const QString& path, const QByteArray& data, std::optional<quint32> mode) {
    // A file made read-only is not replaced behind its back, although the folder would allow it.
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != ENOENT)
        return {};
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))]);
        const QByteArray encoded = QFile::encodeName(name);
        // 0666 less the umask, as any new file of the user's.
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {};
        bool ok = !mode || ::fchmod(fd, mode_t(*mode)) == 0;
        for (qsizetype done = 0; ok && done < data.size();) {
            const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            done += written;
        }
        ok = ok && ::fsync(fd) == 0;
        const int reason = errno;
        ok = ::close(fd) == 0 && ok;
        if (ok)
            return name;
        ::unlink(encoded.constData());
        errno = reason;
        return {};
    }
    return {};
}

TPutInPlace putInPlace(const QString& from, const QString& path, const TFileState& expected) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(path);
    if (!expected.exists) {
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return TPutInPlace::Done;
        if (errno == EEXIST)
            return TPutInPlace::Changed;
        if (errno != EINVAL && errno != ENOSYS)
            return TPutInPlace::Failed;
    } else {
        // Swapped, the old file is at from: the one expected, or another's that came meanwhile, swapped back.
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
            const TFileState old = fileStateAt(from);
            const bool same = old.inode == expected.inode && old.device == expected.device;
            // Should the swap back fail, the other's file stays where it is rather than be removed.
            if (same || ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0)
                ::unlink(source.constData());
            return same ? TPutInPlace::Done : TPutInPlace::Changed;
        }
        if (errno != EINVAL && errno != ENOSYS)
            return TPutInPlace::Failed;
    }
    return ::rename(source.constData(), target.constData()) == 0 ? TPutInPlace::Done : TPutInPlace::Failed;
}
