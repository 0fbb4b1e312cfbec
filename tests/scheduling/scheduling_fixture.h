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
#include "support/fake_clock.h"
#include "support/folder_location.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// The main window's side, in memory; records what the rollover and the clock labels were given. Its guard
// shows what a handler fails with as the error box would.
class TFakeWindow final : public TSchedulingWindow {
public:
    bool clockLabelsShown() const override { return labelsShown; }
    void setClockLabels(const QString& timeText) override { clockLabels = timeText; }
    void setEntryDates(const QDate& date) override { calls << "dates=" + date.toString(Qt::ISODate); }
    void setEntryDayName(const QString& dayName) override { calls << "cbDay=" + dayName; }
    void setEntryDayOfMonth(const QString& dayText) override { calls << "cbDays=" + dayText; }
    TAlarmSound alarmSound(TReminderKind kind) const override { return sounds[kind]; }
    QString lastCloseDate() const override { return lastClose; }
    bool runGuarded(THandlerRef handler) override {
        try {
            handler();
            return true;
        } catch (const ETickwellError& error) {
            showError(error.message());
        }
        return false;
    }
    bool hasReports() const override { return false; }
    void showError(const QString& message) override { errors << message; }

    bool labelsShown = true;
    QString clockLabels;
    QStringList calls;
    std::array<TAlarmSound, ReminderKindCount> sounds;
    QString lastClose;
    QStringList errors;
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

    // As the program's channels: the sound when it plays, then the box.
    void alert(const TAlert& alert) override {
        if (alert.sound.plays()) {
            events.push_back({Sound, alert.kind, alert.sound.WaveFile, m_clock.utcMSecs()});
            if (whileSoundPlays)
                whileSoundPlays(alert.kind);
        }
        events.push_back({Box, alert.kind, alert.text, m_clock.utcMSecs()});
        ++openBoxes[alert.kind];
        if (whileBoxOpen)
            whileBoxOpen(alert.kind, alert.text);
        --openBoxes[alert.kind];
    }
    void prepareAlert() override { preparedAt.push_back(m_clock.utcMSecs()); }
    void snooze(const QByteArray& message, int minutes) override { snoozed.push_back({message, minutes}); }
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
    std::vector<qint64> preparedAt;                  // when prepareAlert was called
    std::vector<std::pair<QByteArray, int>> snoozed; // message and minutes of each snooze asked for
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

// The clock, the engine's state, the window, the presenter and the scheduler, wired as the engine wires them.
struct TSchedulingRig {
    explicit TSchedulingRig(const QDate& date, const TTime& time, TFormatSettings settings = TFormatSettings::example())
        : fs(std::move(settings)), presenter(clock) {
        clock.set(date, time);
        // As the window's creation handler sets them.
        state.heldDayName = dayName(date);
        state.heldDayOfMonth = dayOfMonthText(date);
        scheduler = std::make_unique<TReminderScheduler>(clock, fs, state, window, presenter);
    }
    TReminderList& list(TReminderKind kind) { return state.list(kind); }
    void add(TReminderKind kind, const QByteArray& time, const QByteArray& when, const QByteArray& message) {
        list(kind).Add(ComposeLine(time, when, message));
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
    void setLocal(const QDate& date, const TTime& time) { clock.set(date, time); }

    TFormatSettings fs;
    TFakeClock clock;
    // Where the four list files are written; a folder that does not exist until a test names one.
    TFolderLocation location{QStringLiteral("/nonexistent")};
    TSchedulingState state{location};
    TFakeWindow window;
    TRecordingPresenter presenter;
    std::unique_ptr<TReminderScheduler> scheduler;
};
