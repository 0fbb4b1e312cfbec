// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>

// The user's process limit reached, as a full session slice or `ulimit -u` gives it: no thread can be
// started meanwhile. It binds only a process that is not root (see dropRootPrivileges).
class TProcessLimit {
public:
    TProcessLimit() {
        ::getrlimit(RLIMIT_NPROC, &m_before);
        const rlimit reached{1, m_before.rlim_max};
        if (::setrlimit(RLIMIT_NPROC, &reached) != 0)
            qFatal("cannot limit the processes");
    }
    ~TProcessLimit() { ::setrlimit(RLIMIT_NPROC, &m_before); }

private:
    rlimit m_before{};
};

// Whether this process has the program's waiting thread.
inline bool waitThreadRuns() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "tickwell-waits")
            return true;
    }
    return false;
}
