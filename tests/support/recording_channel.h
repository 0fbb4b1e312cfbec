// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/date_time.h"
#include "scheduling/alert_channel.h"

#include <QString>
#include <functional>
#include <vector>

// Remembers every alert it is told of with the clock at that moment and how many alerts were open then;
// whileOpen runs while the alert would be shown, so a test can let time pass in there.
class TRecordingChannel final : public TAlertChannel {
public:
    struct TTold {
        TAlert alert;
        TDateTime at;
        int depth; // alerts of this channel open beneath it
    };

    explicit TRecordingChannel(const TClock& clock) : m_clock(clock) {}
    void alert(const TAlert& alert) override {
        told.push_back({alert, m_clock.Now(), m_open});
        ++m_open;
        if (const auto whileShown = whileOpen)
            whileShown(alert);
        --m_open;
    }
    void prepare() override { ++prepared; }

    // The messages told, in order: the text after the last line break.
    QStringList messages() const {
        QStringList shown;
        for (const TTold& one : told)
            shown << one.alert.text.section(QLatin1Char('\r'), -1);
        return shown;
    }

    std::vector<TTold> told;
    int prepared = 0;
    std::function<void(const TAlert&)> whileOpen;

private:
    const TClock& m_clock;
    int m_open = 0;
};
