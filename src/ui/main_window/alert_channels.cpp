// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/alert_channels.h"

#include "model/errors.h"
#include "platform/desktop_notifier.h"
#include "platform/sound_player.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/common/user_prompts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The minutes a reminder's Snooze offers: the ones last used.
int offeredSnoozeMinutes(const TSettingsStore& settings) {
    try {
        return std::clamp(settings.read(SettingsKeys::SnoozeMinutes), 1, 24 * 60);
    } catch (const ETickwellError&) {
        // Snooze is offered all the same, with the usual minutes.
        return SettingsKeys::SnoozeMinutes.defaultValue;
    }
}
} // namespace

void TBoxChannel::alert(const TAlert& alert) {
    std::optional<int> offered;
    if (alert.snooze)
        offered = offeredSnoozeMinutes(m_settings);
    m_open.insert(alert.id, nullptr); // open from here on, its widget known once it opens
    const std::optional<int> snoozed = m_prompts.showAlert(
        alert.text, [this, id = alert.id](QWidget& box) { m_open.insert(id, &box); }, offered);
    m_open.remove(alert.id);
    if (m_onClosed)
        m_onClosed(alert.id);
    if (!snoozed)
        return;
    // The reminder first: a setting that cannot be written costs no snooze.
    alert.snooze(*snoozed);
    m_settings.write(SettingsKeys::SnoozeMinutes, *snoozed);
}

void TBoxChannel::prepare() {
    m_prompts.prepareAlert();
}

bool TBoxChannel::isOpen(quint64 alertId) const {
    return m_open.contains(alertId);
}

void TBoxChannel::close(quint64 alertId) {
    // As the box's Escape: closed as by OK; no longer open for what comes before it has gone.
    if (QWidget* box = m_open.take(alertId))
        box->close();
}

void TBoxChannel::raise(quint64 alertId) const {
    if (QWidget* box = m_open.value(alertId)) {
        box->raise();
        box->activateWindow();
    }
}

void TSoundChannel::alert(const TAlert& alert) {
    if (alert.sound.plays())
        m_player.playWaveFile(alert.sound.WaveFile);
}

TNotificationChannel::TNotificationChannel(TDesktopNotifier& notifier, const TSettingsStore& settings,
                                           TBoxChannel& boxes)
    : m_notifier(notifier), m_settings(settings), m_boxes(boxes) {
    // The box's notification is no news once the box is closed.
    boxes.setOnClosed([this](quint64 alertId) {
        if (const quint64 ticket = m_tickets.take(alertId))
            m_notifier.withdraw(ticket);
    });
}

void TNotificationChannel::alert(const TAlert& alert) {
    try {
        if (!m_settings.read(SettingsKeys::Notify))
            return;
    } catch (const ETickwellError&) {
        // A setting that cannot be read leaves the notification out; the box is shown all the same.
        return;
    }
    // The banner's words and the message: the text after the last line break; the late line after it.
    const QString summary = alert.text.section(QLatin1Char('\r'), 0, 0).simplified();
    QString body = alert.text.mid(alert.text.lastIndexOf(QLatin1Char('\r')) + 1);
    if (!alert.late.isEmpty())
        body += QLatin1Char('\n') + alert.late.trimmed();
    const auto raiseBox = [&boxes = m_boxes, id = alert.id] { boxes.raise(id); };
    // What the notification offers, one action a row; "default" is a click on the notification itself.
    //: The notification's action that brings the reminder's box to the front.
    const QString show = QCoreApplication::translate("TAlertChannels", "Show");
    std::vector<TNotificationAction> actions{
        {QStringLiteral("default"), show, raiseBox},
        {QStringLiteral("show"), show, raiseBox},
    };
    if (alert.snooze) {
        // As the box's Snooze with the minutes it offers, while the box is open; the box goes with it.
        const int minutes = offeredSnoozeMinutes(m_settings);
        actions.push_back({QStringLiteral("snooze"),
                           QCoreApplication::translate("TAlertChannels", "Snooze %1 min").arg(minutes),
                           [&boxes = m_boxes, id = alert.id, snooze = alert.snooze, minutes] {
                               if (!boxes.isOpen(id))
                                   return;
                               snooze(minutes);
                               boxes.close(id);
                           }});
    }
    // One notification per line: a repeat of the line replaces the one still up.
    const QByteArray tag = QByteArray::number(int(alert.kind)) + ' ' + alert.line;
    m_tickets.insert(alert.id, m_notifier.notify({tag, summary, body, alert.kind == rkOnce, std::move(actions)}));
}

TAlertChannels::TAlertChannels(TSoundPlayer& player, TDesktopNotifier& notifier, TUserPrompts& prompts,
                               TSettingsStore& settings) {
    auto boxes = std::make_unique<TBoxChannel>(prompts, settings);
    // A new channel is one more line here, where its place in the order is.
    m_channels.push_back(std::make_unique<TNotificationChannel>(notifier, settings, *boxes));
    m_channels.push_back(std::make_unique<TSoundChannel>(player));
    m_channels.push_back(std::move(boxes));
}

std::vector<TAlertChannel*> TAlertChannels::channels() const {
    std::vector<TAlertChannel*> channels;
    for (const std::unique_ptr<TAlertChannel>& channel : m_channels)
        channels.push_back(channel.get());
    return channels;
}
