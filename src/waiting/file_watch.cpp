// SPDX-License-Identifier: GPL-3.0-or-later
#include "waiting/file_watch.h"

#include "waiting/wait_thread.h"

#include <QFileSystemWatcher>

TFileWatch::TFileWatch(QObject* parent) : QObject(parent), m_thread(TWaitThread::hold()) {
    m_thread->run([this] {
        m_watcher = new QFileSystemWatcher;
        // Told on this object's thread: what a change sets off runs there, never on the waiting thread.
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TFileWatch::changed);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TFileWatch::changed);
    });
}

TFileWatch::~TFileWatch() {
    m_thread->run([this] { delete m_watcher; });
}

void TFileWatch::watch(const QStringList& paths) {
    m_thread->run([this, &paths] {
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        for (const QString& path : paths)
            if (!watched.contains(path))
                m_watcher->addPath(path);
    });
}
