// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QFileSystemWatcher;
class TWaitThread;

// Files and folders watched from the waiting thread; a change is told on the thread that made the watch.
class TFileWatch : public QObject {
    Q_OBJECT
public:
    explicit TFileWatch(QObject* parent = nullptr);
    ~TFileWatch() override;

    // Watches those of the paths that are not watched now. A file that was replaced is no longer watched
    // (the watch went with the old file), so it is watched again by this.
    void watch(const QStringList& paths);

signals:
    // A watched file changed, was replaced or removed, or a watched folder's entries changed.
    void changed();

private:
    std::shared_ptr<TWaitThread> m_thread;
    QFileSystemWatcher* m_watcher = nullptr; // lives on the waiting thread
};
