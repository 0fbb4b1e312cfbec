// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_time.h"

#include "model/clock_timer.h"
#include "waiting/file_watch.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <ctime>

namespace {

// An instant rounded to the nearest millisecond (halves up, also before 1970), as its whole second since
// 1970 UTC and the milliseconds into it.
struct TRoundedInstant {
    qint64 second;
    int msOfSecond;
};

qint64 roundedMSecs(qint64 utcUSecs) {
    return utcUSecs >= 0 ? (utcUSecs + 500) / 1000 : -((-utcUSecs + 499) / 1000);
}

TRoundedInstant roundedInstant(qint64 msecs) {
    const int msOfSecond = int(((msecs % 1000) + 1000) % 1000);
    return {(msecs - msOfSecond) / 1000, msOfSecond};
}

TDateTime localDateTimeOf(const TRoundedInstant& instant) {
    const time_t seconds = time_t(instant.second);
    // localtime_r, unlike localtime and Qt's local time, does not look at the zone file again.
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            TTime::fromHMS(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), instant.msOfSecond)};
}

// Real time's timer. Precise, so a repeating one keeps its phase to the millisecond.
class TRealTimer final : public TClockTimer {
public:
    TRealTimer() {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &TClockTimer::timeout);
    }
    void start(int msecs) override { m_timer.start(msecs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    int remainingTime() const override { return m_timer.remainingTime(); }

private:
    QTimer m_timer;
};

} // namespace

TDateTime localDateTimeAt(qint64 utcUSecs) {
    return localDateTimeOf(roundedInstant(roundedMSecs(utcUSecs)));
}

TDateTime laterBy(const TDateTime& from, qint64 seconds) {
    const QDateTime start(from.date, QTime::fromMSecsSinceStartOfDay(from.time.wholeSeconds() * 1000), Qt::LocalTime);
    const QDateTime later = start.addSecs(seconds);
    return {later.date(), TTime::fromQTime(later.time())};
}

TSystemClock::TSystemClock(const QString& zoneFile) : m_zoneFile(zoneFile) {
    tzset();
    watchZone();
}

TSystemClock::~TSystemClock() = default;

void TSystemClock::watchZone() {
    // The zone is changed by replacing the file (a link, usually) or by writing it: the folder sees the
    // one, the file the other. A watch is set up again after each change, as a replaced file drops it.
    if (!m_watch) {
        m_watch = std::make_unique<TFileWatch>();
        QObject::connect(m_watch.get(), &TFileWatch::changed, m_watch.get(), [this] {
            tzset();
            m_spanEnd = m_spanStart;
            watchZone();
        });
    }
    QStringList paths{QFileInfo(m_zoneFile).absolutePath()};
    if (QFileInfo::exists(m_zoneFile))
        paths << m_zoneFile;
    m_watch->watch(paths);
}

TDateTime TSystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // As roundedMSecs of the microseconds: the whole seconds are whole milliseconds, the rest is not negative.
    return localAtMSecs(qint64(now.tv_sec) * 1000 + (now.tv_nsec + 500'000) / 1'000'000);
}

TDateTime TSystemClock::localAt(qint64 utcUSecs) const {
    return localAtMSecs(roundedMSecs(utcUSecs));
}

TDateTime TSystemClock::localAtMSecs(qint64 msecs) const {
    // Within the span only compares and an addition: a tick reads the clock every second.
    if (msecs < m_spanStart || msecs >= m_spanEnd) {
        const TRoundedInstant instant = roundedInstant(msecs);
        m_spanStart = m_spanEnd = instant.second * 1000;
        const TDateTime lookup = localDateTimeOf({instant.second, 0});
        if (!lookup.date.isValid())
            return {};
        m_spanEnd += (60 - lookup.time.wholeSeconds() % 60) * 1000LL;
        m_spanDate = lookup.date;
        m_spanLocalStart = lookup.time.roundedMSecs();
    }
    return {m_spanDate, TTime::fromMSecs(m_spanLocalStart + msecs - m_spanStart)};
}

qint64 TClock::monotonicMSecs() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::unique_ptr<TClockTimer> TClock::makeTimer() const {
    return std::make_unique<TRealTimer>();
}
