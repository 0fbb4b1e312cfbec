// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <memory>

class TClockTimer;
class TFileWatch;

// A local time of day, kept to the microsecond as the clock reads it, so that rounding to the
// millisecond happens where the texts are written and not before.
class TTime {
public:
    constexpr TTime() = default;
    static constexpr TTime fromUSecs(qint64 usecs) { return TTime(usecs); }
    static constexpr TTime fromMSecs(qint64 msecs) { return TTime(msecs * 1000); }
    static constexpr TTime fromHMS(int h, int m, int s, int ms = 0) {
        return fromMSecs(((h * 60LL + m) * 60 + s) * 1000 + ms);
    }
    static TTime fromQTime(const QTime& t) { return fromMSecs(t.msecsSinceStartOfDay()); }

    constexpr qint64 usecs() const { return m_usecs; }
    // Rounded to the millisecond (half a millisecond rounds up), capped at the last millisecond of the day.
    constexpr qint64 roundedMSecs() const {
        const qint64 ms = (m_usecs + 500) / 1000;
        return ms > 86'399'999 ? 86'399'999 : ms;
    }
    // The whole seconds of the rounded time: every time within one second gives the same value.
    constexpr int wholeSeconds() const {
        // As roundedMSecs() / 1000, with one division.
        const qint64 s = (m_usecs + 500) / 1'000'000;
        return int(s > 86'399 ? 86'399 : s);
    }
    QTime toQTime() const { return QTime::fromMSecsSinceStartOfDay(int(roundedMSecs())); }

    friend constexpr auto operator<=>(TTime, TTime) = default;

private:
    constexpr explicit TTime(qint64 usecs) : m_usecs(usecs) {}
    qint64 m_usecs = 0;
};

// A local date and time of day from one reading of the clock.
struct TDateTime {
    QDate date;
    TTime time;
    friend bool operator==(const TDateTime&, const TDateTime&) = default;
};

// The clock is injected everywhere: the real one reads local time, tests use a fake.
class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime Now() const = 0;
    // Time that passed, in milliseconds from any fixed start, whatever is done to the wall clock.
    virtual qint64 monotonicMSecs() const;
    // A stopped timer that wakes on this clock's time; the real time's, a precise Qt timer, unless told otherwise.
    virtual std::unique_ptr<TClockTimer> makeTimer() const;
    QDate Date() const { return Now().date; }
    TTime Time() const { return Now().time; }
};

// The local date and time of an instant (microseconds since 1970 UTC), rounded to the nearest
// millisecond first, so the date and the time of day always belong to the same rounded instant.
TDateTime localDateTimeAt(qint64 utcUSecs);

// The local date and time `seconds` after from's whole second: across a change of the clocks, the seconds
// that pass, not those on the dial.
TDateTime laterBy(const TDateTime& from, qint64 seconds);

// Local wall-clock time of this machine. The zone rules are read once and again only when the zone
// file changes (seen through a file watch, so a read costs no file system call); a clock that is set
// is seen at the next read.
class TSystemClock final : public TClock {
public:
    explicit TSystemClock(const QString& zoneFile = QStringLiteral("/etc/localtime"));
    ~TSystemClock() override;
    TDateTime Now() const override;
    // What Now() reads at an instant (microseconds since 1970 UTC), as localDateTimeAt gives it. Within
    // the local minute of the last lookup the seconds are counted on from it (zones change their offset
    // only at the start of a local minute); local time is looked up again at the next minute, when the
    // clock went back, and after a change of zone.
    TDateTime localAt(qint64 utcUSecs) const;

private:
    void watchZone();
    // localAt of an instant rounded to the millisecond (milliseconds since 1970 UTC).
    TDateTime localAtMSecs(qint64 msecs) const;

    QString m_zoneFile;
    std::unique_ptr<TFileWatch> m_watch;
    // The local minute of the last lookup, as UTC milliseconds [m_spanStart, m_spanEnd) (empty: none), its
    // date and the local milliseconds of the day at its start.
    mutable qint64 m_spanStart = 0;
    mutable qint64 m_spanEnd = 0;
    mutable QDate m_spanDate;
    mutable qint64 m_spanLocalStart = 0;
};
