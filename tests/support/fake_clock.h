// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/clock_timer.h"
#include "model/date_time.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

// The clock of every test: local wall time read from a UTC instant (so zone changes happen as on a real
// machine), and timers on virtual time. Time passes only in advance(): the timers whose moment comes wake
// in the order of their moments, each with the clock at that moment, and what they queue runs before the
// next wake, as in a running event loop. A test's box that stays open lets time pass inside it, so ticks
// nest there as they do in a real box. Setting the clock (set, setUtcMSecs) wakes no timer, as with a
// real clock that is set.
class TFakeClock final : public TClock {
public:
    TFakeClock() : TFakeClock(QDate(2001, 3, 7), TTime::fromHMS(9, 30, 0)) {}
    TFakeClock(const QDate& date, const TTime& time) { set(date, time); }
    ~TFakeClock() override {
        for (TTimer* timer : m_timers)
            timer->m_clock = nullptr;
    }

    TDateTime Now() const override {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(m_utcMSecs).toLocalTime();
        return {local.date(), TTime::fromQTime(local.time())};
    }
    qint64 monotonicMSecs() const override { return m_monotonicMSecs; }
    std::unique_ptr<TClockTimer> makeTimer() const override { return std::make_unique<TTimer>(*this); }

    qint64 utcMSecs() const { return m_utcMSecs; }
    // Setting the clock: no time passes.
    void setUtcMSecs(qint64 msecs) { m_utcMSecs = msecs; }
    void set(const QDate& date, const TTime& time) { m_utcMSecs = QDateTime(date, time.toQTime()).toMSecsSinceEpoch(); }
    // Time passing; the timers wake on their way.
    void advance(qint64 msecs) {
        const qint64 end = m_monotonicMSecs + msecs;
        if (m_timers.empty()) {
            passTo(end);
            return;
        }
        for (;;) {
            runQueued();
            TTimer* next = nullptr;
            for (TTimer* timer : m_timers)
                if (timer->m_active && (!next || timer->m_wake < next->m_wake))
                    next = timer;
            if (!next || next->m_wake + m_wakeLatencyMSecs > end)
                break;
            passTo(std::max(m_monotonicMSecs, next->m_wake + m_wakeLatencyMSecs));
            next->wake();
        }
        passTo(std::max(m_monotonicMSecs, end));
        runQueued();
    }
    // Every timer wakes this much after its moment, as a busy machine's do.
    void setWakeLatency(int msecs) { m_wakeLatencyMSecs = msecs; }
    // The timers that run.
    int activeTimers() const {
        return int(std::count_if(m_timers.begin(), m_timers.end(), [](const TTimer* t) { return t->m_active; }));
    }

private:
    class TTimer final : public TClockTimer {
    public:
        explicit TTimer(const TFakeClock& clock) : m_clock(&clock) { clock.m_timers.push_back(this); }
        ~TTimer() override {
            if (m_clock)
                std::erase(m_clock->m_timers, this);
        }
        void start(int msecs) override {
            m_interval = std::max(0, msecs);
            m_wake = now() + m_interval;
            m_active = true;
            // A new start may wake again inside the handler of the last wake, as a Qt timer started anew does.
            ++m_generation;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int interval() const override { return m_interval; }
        int remainingTime() const override { return m_active ? int(std::max<qint64>(0, m_wake - now())) : -1; }

        // As a precise Qt timer: the next moment keeps the phase; while the handler of this start's last wake
        // still runs, the wake is let go.
        void wake() {
            const qint64 at = now();
            m_wake += std::max(1, m_interval);
            if (m_wake <= at)
                m_wake = at + std::max(1, m_interval);
            if (m_waking == m_generation)
                return;
            const qint64 generation = m_generation;
            m_waking = generation;
            const QPointer<TTimer> alive(this);
            emit timeout();
            if (alive && m_waking == generation)
                m_waking = -1;
        }

        const TFakeClock* m_clock;
        bool m_active = false;
        int m_interval = 0;
        qint64 m_wake = 0;
        qint64 m_generation = 0;
        qint64 m_waking = -1; // the generation whose wake's handler runs

    private:
        qint64 now() const { return m_clock ? m_clock->m_monotonicMSecs : 0; }
    };

    void passTo(qint64 monotonic) {
        m_utcMSecs += monotonic - m_monotonicMSecs;
        m_monotonicMSecs = monotonic;
    }
    // What is queued for the event loop (and whatever else it has to do) is done, as a loop does between wakes.
    static void runQueued() {
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::sendPostedEvents();
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        for (int round = 0; dispatcher && round < 1000 && dispatcher->processEvents(QEventLoop::AllEvents); ++round)
            QCoreApplication::sendPostedEvents();
    }

    qint64 m_utcMSecs = 0;
    qint64 m_monotonicMSecs = 0;
    int m_wakeLatencyMSecs = 0;
    mutable std::vector<TTimer*> m_timers;
};
