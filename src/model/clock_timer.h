// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// A timer made by a clock (TClock::makeTimer), so it wakes on that clock's time: the system clock's is a
// precise Qt timer, a test clock's wakes when the test lets its time pass. As a Qt timer, it does not wake
// again while its own timeout's handler runs (in a box's loop, say) unless it is started anew in there.
class TClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Wakes after msecs and then every msecs, until stopped; a start while it runs begins a new period.
    virtual void start(int msecs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The period of the last start.
    virtual int interval() const = 0;
    // Milliseconds to the next wake; -1 when it is stopped.
    virtual int remainingTime() const = 0;

signals:
    void timeout();
};
