// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TDescriptorWait;

// SIGTERM, SIGHUP and SIGINT (kill, systemctl, a closed terminal, Ctrl+C) ask the program to end as Exit
// would. The handler only writes a byte to a pipe, waited on from the waiting thread; this object's thread
// reads it and emits endRequested(), so nothing runs inside the handler. One instance per process.
class TEndSignals : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(QObject* parent = nullptr);
    ~TEndSignals() override;

signals:
    void endRequested();

private:
    TDescriptorWait* m_wait = nullptr;
};
