// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class TWaitThread;

// SIGTERM, SIGHUP and SIGINT (kill, systemctl, a closed terminal, Ctrl+C) ask the program to end as Exit
// would. The handler only writes a byte to a pipe; the waiting thread reads it and endRequested() is emitted
// on this object's thread, so nothing runs inside the handler. One instance per process.
class TEndSignals : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(QObject* parent = nullptr);
    ~TEndSignals() override;

signals:
    void endRequested();

private:
    std::shared_ptr<TWaitThread> m_thread;
    QSocketNotifier* m_notifier = nullptr; // lives on the waiting thread
};
