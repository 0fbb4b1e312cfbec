// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop_notifier.h"
#include "platform/sound_player.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
