// SPDX-License-Identifier: GPL-3.0-or-later
#include "waiting/wait_thread.h"

#include <mutex>

std::shared_ptr<TWaitThread> TWaitThread::hold() {
    static std::mutex mutex;
    static std::weak_ptr<TWaitThread> held;
    const std::lock_guard lock(mutex);
    std::shared_ptr<TWaitThread> thread = held.lock();
    if (!thread) {
        thread.reset(new TWaitThread);
        held = thread;
    }
    return thread;
}

TWaitThread::TWaitThread() : m_home(std::make_unique<QObject>()) {
    m_thread.setObjectName(QStringLiteral("tickwell-waits"));
    m_thread.start();
    // Not started: the jobs run on the caller's thread, and their context stays there.
    if (m_thread.isRunning())
        m_home->moveToThread(&m_thread);
}

TWaitThread::~TWaitThread() {
    m_thread.quit();
    m_thread.wait();
}

void TWaitThread::run(const std::function<void()>& job) {
    if (!m_thread.isRunning() || QThread::currentThread() == &m_thread)
        return job();
    QMetaObject::invokeMethod(m_home.get(), job, Qt::BlockingQueuedConnection);
}
