// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (kill, systemctl, a closed terminal, Ctrl+C) ask the program to end as Exit
// would. The handler only writes a byte to a pipe; the event loop reads it and emits endRequested(), so
// nothing runs inside the handler. One instance per process.
class TEndSignals : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(QObject* parent = nullptr);
    ~TEndSignals() override;

signals:
    void endRequested();

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
