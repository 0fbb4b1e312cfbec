// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduling/alert_channel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class TDesktopNotifier;
class TSettingsStore;
class TSoundPlayer;
class TUserPrompts;

// The modal alert box; returns when the user has closed it. A reminder's box offers Snooze with the minutes
// last used, which it remembers.
class TBoxChannel final : public TAlertChannel {
public:
    TBoxChannel(TUserPrompts& prompts, TSettingsStore& settings) : m_prompts(prompts), m_settings(settings) {}
    void alert(const TAlert& alert) override;
    void prepare() override;
    bool isOpen(quint64 alertId) const;
    // Closes the alert's box, as OK does.
    void close(quint64 alertId);
    // Brings the alert's box forward while it is open.
    void raise(quint64 alertId) const;
    // Told of each alert's id as its box closes.
    void setOnClosed(std::function<void(quint64 alertId)> onClosed) { m_onClosed = std::move(onClosed); }

private:
    TUserPrompts& m_prompts;
    TSettingsStore& m_settings;
    QHash<quint64, QPointer<QWidget>> m_open;
    std::function<void(quint64 alertId)> m_onClosed;
};

// The kind's wave file, played to its end when its sound is on.
class TSoundChannel final : public TAlertChannel {
public:
    explicit TSoundChannel(TSoundPlayer& player) : m_player(player) {}
    void alert(const TAlert& alert) override;

private:
    TSoundPlayer& m_player;
};

// The desktop notification while notifications are switched on: sent at the alert's moment, withdrawn when
// the alert's box closes; a click on it or its Show action brings the box forward; a reminder's Snooze action
// snoozes it as the box's Snooze does, and closes the box.
class TNotificationChannel final : public TAlertChannel {
public:
    TNotificationChannel(TDesktopNotifier& notifier, const TSettingsStore& settings, TBoxChannel& boxes);
    void alert(const TAlert& alert) override;

private:
    TDesktopNotifier& m_notifier;
    const TSettingsStore& m_settings;
    TBoxChannel& m_boxes;
    QHash<quint64, quint64> m_tickets; // the notifier's, by the alert's id, while its box is open
};

// The program's channels, in the order each alert reaches them: the notification, the sound, then the box.
class TAlertChannels {
public:
    TAlertChannels(TSoundPlayer& player, TDesktopNotifier& notifier, TUserPrompts& prompts, TSettingsStore& settings);
    // As the engine takes them; they live as long as this.
    std::vector<TAlertChannel*> channels() const;

private:
    std::vector<std::unique_ptr<TAlertChannel>> m_channels;
};
