// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/errors.h"
#include "model/format_settings.h"
#include "model/reminder_line.h"
#include "model/reminder_list.h"
#include "scheduling/alert_presenter.h"
#include "scheduling/reminder_scheduler.h"
#include "scheduling/scheduling_window.h"
#include "support/folder_location.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// Reads local wall time from a UTC instant, so zone changes happen as they do on a real machine.
class TFakeClock final : public TClock {
public:
    TDateTime Now() const override {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(m_utcMSecs).toLocalTime();
        return {local.date(), TTime::fromQTime(local.time())};
    }
    qint64 monotonicMSecs() const override { return m_monotonicMSecs; }
    qint64 utcMSecs() const { return m_utcMSecs; }
    // Setting the clock: no time passes.
    void setUtcMSecs(qint64 msecs) { m_utcMSecs = msecs; }
    void setLocal(const QDate& date, const TTime& time) {
        m_utcMSecs = QDateTime(date, time.toQTime()).toMSecsSinceEpoch();
    }
    // Time passing.
    void advance(qint64 msecs) {
        m_utcMSecs += msecs;
        m_monotonicMSecs += msecs;
    }

private:
    qint64 m_utcMSecs = 0;
    qint64 m_monotonicMSecs = 0;
};

// The main window's side, in memory; records what the rollover and the clock labels were given.
class TFakeWindow final : public TSchedulingWindow {
public:
    TFakeWindow() {
        for (const TReminderKind kind : AllReminderKinds)
            m_lists[kind] = std::make_unique<TReminderList>(kind, m_location);
    }
    // Where the four list files are written; a folder that does not exist until a test names one.
    void setListFolder(const QString& folder) { m_location.folder = folder; }
    // As the window's creation handler sets them.
    void setDayFor(const QDate& date) {
        dayStr = dayName(date);
        monthStr = dayOfMonthText(date);
    }

    TReminderList& list(TReminderKind kind) override { return *m_lists[kind]; }
    QString heldDayName() const override { return dayStr; }
    void setHeldDayName(const QString& text) override {
        calls << "editDayStr=" + text;
        dayStr = text;
    }
    QString heldDayOfMonth() const override { return monthStr; }
    void setHeldDayOfMonth(const QString& text) override {
        calls << "editMonthStr=" + text;
        monthStr = text;
    }
    bool clockLabelsShown() const override { return labelsShown; }
    void setClockLabels(const QString& timeText) override { clockLabels = timeText; }
    void setEntryDates(const QDate& date) override { calls << "dates=" + date.toString(Qt::ISODate); }
    void setEntryDayName(const QString& dayName) override { calls << "cbDay=" + dayName; }
    void setEntryDayOfMonth(const QString& dayText) override { calls << "cbDays=" + dayText; }
    bool repeatOn() const override { return repeat; }
    TAlarmSound alarmSound(TReminderKind kind) const override { return sounds[kind]; }
    QString lastCloseDate() const override { return lastClose; }

    QString dayStr;
    QString monthStr;
    bool labelsShown = true;
    QString clockLabels;
    QStringList calls;
    bool repeat = false;
    std::array<TAlarmSound, ReminderKindCount> sounds;
    QString lastClose;

private:
    TFolderLocation m_location{QStringLiteral("/nonexistent")};
    std::array<std::unique_ptr<TReminderList>, ReminderKindCount> m_lists;
};

// Records every sound, box and error with the clock at that moment; the hooks run "while" it plays or
// is open, so tests can move the clock and nest ticks.
class TRecordingPresenter final : public TAlertPresenter {
public:
    enum TEventType { Sound, Box, Error };
    struct TEvent {
        TEventType type;
        TReminderKind kind;
        QString text;
        qint64 atUtcMSecs;
    };

    explicit TRecordingPresenter(const TFakeClock& clock) : m_clock(clock) {}

    void playSound(TReminderKind kind, const QString& waveFile) override {
        events.push_back({Sound, kind, waveFile, m_clock.utcMSecs()});
        if (whileSoundPlays)
            whileSoundPlays(kind);
    }
    void showAlert(TReminderKind kind, const QString& alertText) override {
        events.push_back({Box, kind, alertText, m_clock.utcMSecs()});
        ++openBoxes[kind];
        if (whileBoxOpen)
            whileBoxOpen(kind, alertText);
        --openBoxes[kind];
    }
    void prepareAlert() override { preparedAt.push_back(m_clock.utcMSecs()); }
    void reportError(const QString& message) override {
        events.push_back({Error, rkOnce, message, m_clock.utcMSecs()});
        if (whileErrorOpen)
            whileErrorOpen();
    }

    std::vector<TEvent> ofType(TEventType type) const {
        std::vector<TEvent> found;
        for (const TEvent& event : events)
            if (event.type == type)
                found.push_back(event);
        return found;
    }
    // The messages of the boxes, in the order they opened.
    QStringList boxMessages() const {
        QStringList messages;
        for (const TEvent& event : ofType(Box))
            messages << messageOf(event.text);
        return messages;
    }
    static QString messageOf(const QString& alertText) { return alertText.mid(alertText.lastIndexOf('\r') + 1); }

    std::vector<TEvent> events;
    std::vector<qint64> preparedAt; // when prepareAlert was called
    std::array<int, ReminderKindCount> openBoxes{};
    std::function<void(TReminderKind)> whileSoundPlays;
    std::function<void(TReminderKind, const QString&)> whileBoxOpen;
    std::function<void()> whileErrorOpen;

private:
    const TFakeClock& m_clock;
};

inline QByteArray timeText(int h, int m, int s, const TFormatSettings& fs) {
    return toListText(TimeToStr(TTime::fromHMS(h, m, s), fs));
}
inline QByteArray dateText(const QDate& date, const TFormatSettings& fs) {
    return toListText(DateToStr(date, fs));
}

// The clock, the window, the presenter and the scheduler, wired as the program wires them.
struct TSchedulingRig {
    explicit TSchedulingRig(const QDate& date, const TTime& time, TFormatSettings settings = TFormatSettings::example())
        : fs(std::move(settings)), presenter(clock) {
        clock.setLocal(date, time);
        window.setDayFor(date);
        scheduler = std::make_unique<TReminderScheduler>(clock, fs, window, presenter);
    }
    void add(TReminderKind kind, const QByteArray& time, const QByteArray& when, const QByteArray& message) {
        window.list(kind).Add(ComposeLine(time, when, message));
    }
    // A kind's scan of one second as the main window makes it: passed quietly when nothing can come of
    // it, else scanned (the one-time kind's with the clock labels).
    void tick(TReminderKind kind, const TDateTime& now) {
        if (scheduler->passQuietSecond(kind, now))
            return;
        if (kind == rkOnce)
            scheduler->clockTick(now);
        else
            scheduler->CheckAtTick(kind, now);
    }
    // The four scans of one tick, in their order, with one reading of the clock.
    void tickAll() {
        const TDateTime now = clock.Now();
        for (const TReminderKind kind : AllReminderKinds)
            tick(kind, now);
        scheduler->prepareForComingAlerts(now);
    }
    void setLocal(const QDate& date, const TTime& time) { clock.setLocal(date, time); }

    TFormatSettings fs;
    TFakeClock clock;
    TFakeWindow window;
    TRecordingPresenter presenter;
    std::unique_ptr<TReminderScheduler> scheduler;
};
