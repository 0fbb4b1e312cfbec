// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/folder_sync.h"

#include <QString>
#include <optional>

// The advisory lock every cooperating writer of a list file holds while it saves: this program, a command
// that works on the files without it, another instance (another home, another machine) sharing the folder.
// It is flock() on a lock file beside the list (".Message.lst.lock"), not on the list itself, which each
// save replaces by a rename: a lock on the old file would not hold the new one. On NFS and SMB mounts
// Linux carries flock() out as fcntl() record locks, which the server shares with its other clients; a
// file-sync tool shares no lock at all, which is why a save still checks the file before it replaces it.
class TListLock {
public:
    explicit TListLock(const QString& listPath);
    ~TListLock();
    TListLock(const TListLock&) = delete;
    TListLock& operator=(const TListLock&) = delete;

    static QString lockPathFor(const QString& listPath);
    QString lockPath() const { return m_path; }

    // Waits up to timeoutMs for the lock. False when another holder kept it that long. A lock file that
    // cannot be made (a read-only folder, where no save can succeed either) is no lock to wait for: true,
    // and the save goes on to fail or succeed on its own.
    bool lock(int timeoutMs);
    void unlock();
    bool isLocked() const { return m_locked; }

    // The file a holder of the lock put in place last, as it left it, kept in the lock file: a file found so
    // was written whole by a cooperating writer and need not be watched for an outside writer to finish.
    void recordWritten(const TFileState& state);
    std::optional<TFileState> lastWritten() const;

private:
    QString m_path;
    int m_fd = -1;
    bool m_locked = false;
};
