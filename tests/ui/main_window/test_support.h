// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stand-ins the main window and its pages are built over in tests and in the screenshot tool.

#include "model/date_time.h"
#include "model/reminder_list.h"
#include "platform/desktop_notifier.h"
#include "platform/sound_player.h"
#include "support/folder_location.h"

#include <QAbstractItemView>
#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The lines a list control shows, top to bottom.
inline QStringList linesShownBy(const QAbstractItemView& list) {
    QStringList lines;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        lines << list.model()->index(row, 0).data().toString();
    return lines;
}

// A clock that stands still at a set moment, or runs on from it with real time.
class TFakeClock final : public TClock {
public:
    TFakeClock() = default;
    TFakeClock(const QDate& date, const TTime& time) : m_now{date, time} {}

    TDateTime Now() const override {
        if (!m_running.isValid())
            return m_now;
        qint64 usecs = m_now.time.usecs() + m_running.nsecsElapsed() / 1000;
        if (m_msOfEverySecond >= 0)
            usecs = usecs / 1'000'000 * 1'000'000 + m_msOfEverySecond * 1000LL;
        return {m_now.date, TTime::fromUSecs(usecs)};
    }
    void set(const QDate& date, const TTime& time) {
        m_now = {date, time};
        m_running.invalidate();
    }
    // From now on the clock advances with real time (within the day). With msOfEverySecond, every reading
    // is that far into its second, however late it is taken.
    void run(int msOfEverySecond = -1) {
        m_msOfEverySecond = msOfEverySecond;
        m_running.start();
    }

private:
    TDateTime m_now{QDate(2001, 3, 7), TTime::fromHMS(9, 30, 0)};
    QElapsedTimer m_running;
    int m_msOfEverySecond = -1;
};

// Shows nothing and remembers every notification with its Show action, as a server would hold them.
class TRecordingNotifier final : public TDesktopNotifier {
public:
    void notify(const TNotification& notification, std::function<void()> onShow) override {
        sent.push_back({notification, std::move(onShow)});
    }
    struct TSent {
        TNotification notification;
        std::function<void()> onShow;
    };
    std::vector<TSent> sent;
};

// Plays nothing and remembers what it was asked to play; whilePlaying, when set, runs in place of the sound.
class TRecordingSoundPlayer final : public TSoundPlayer {
public:
    void playWaveFile(const QString& fileName) override {
        played << fileName;
        if (whilePlaying)
            whilePlaying(fileName);
    }
    QStringList played;
    std::function<void(const QString& fileName)> whilePlaying;
};
