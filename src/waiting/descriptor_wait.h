// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class TWaitThread;

// A descriptor waited on from the waiting thread until it can be read, once: ready() is told on the thread
// that made the wait, and the wait is off from then until waitAgain(), so a descriptor not yet read is not
// told of again and again meanwhile. The descriptor stays the caller's, closed only after this is gone.
class TDescriptorWait : public QObject {
    Q_OBJECT
public:
    explicit TDescriptorWait(int fd, QObject* parent = nullptr);
    ~TDescriptorWait() override;

    void waitAgain();

signals:
    void ready();

private:
    std::shared_ptr<TWaitThread> m_thread;
    QSocketNotifier* m_notifier = nullptr; // lives on the waiting thread
};
