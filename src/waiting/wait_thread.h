// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>
#include <functional>
#include <memory>

// A thread for waits that are rarely over: the end-signal pipe, the instance socket, file watches. On the
// main thread each of them would be looked at again in every wait of the idle second; here they wait in a
// thread that sleeps until one of them is over. Where no thread can be started (the user's process limit
// reached), the waits run on the caller's thread as before, so nothing is lost but the saving.
class TWaitThread {
public:
    // The process's one waiting thread, started when nobody holds it yet; it ends with its last holder.
    static std::shared_ptr<TWaitThread> hold();
    ~TWaitThread();

    // Runs job on the waiting thread and returns once it has run: objects it makes live there, and one
    // made there is deleted there by a later job. Runs job at once where there is no waiting thread.
    void run(const std::function<void()>& job);

private:
    TWaitThread();

    QThread m_thread;
    // The context of the jobs, on the waiting thread.
    std::unique_ptr<QObject> m_home;
};
