// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop_notifier.h"
#include "platform/sound_player.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Shows nothing and remembers every notification with its actions, as a server would hold them, and every
// ticket withdrawn.
class TRecordingNotifier final : public TDesktopNotifier {
public:
    quint64 notify(TNotification notification) override {
        sent.push_back(std::move(notification));
        return quint64(sent.size());
    }
    void withdraw(quint64 ticket) override { withdrawn.push_back(ticket); }

    // Runs the action of that key of the ticket's notification, as the user's pick does; false without one.
    bool invoke(quint64 ticket, const QString& key) const {
        for (const TNotificationAction& action : sent.at(size_t(ticket - 1)).actions)
            if (action.key == key) {
                action.run();
                return true;
            }
        return false;
    }

    std::vector<TNotification> sent; // the ticket of sent[i] is i + 1
    std::vector<quint64> withdrawn;
};

// Plays nothing and remembers what it was asked to play; whilePlaying runs while the sound would play.
class TRecordingSoundPlayer final : public TSoundPlayer {
public:
    void playWaveFile(const QString& fileName) override {
        played << fileName;
        if (const auto whilePlays = whilePlaying)
            whilePlays(fileName);
    }
    QStringList played;
    std::function<void(const QString& fileName)> whilePlaying;
};
