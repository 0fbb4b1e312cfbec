// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_kind.h"

#include <QString>

// One kind's alarm sound: the chosen wave file (empty when none) and whether it is played.
struct TAlarmSound {
    QString WaveFile;
    bool PlayOn = false;
};

// What an alert needs from the user interface. Every call blocks until it is done; the box calls run
// their own event loop, so timer ticks (and further alerts) may run nested inside them.
class TAlertPresenter {
public:
    virtual ~TAlertPresenter() = default;
    // Plays the wave file to its end; a file that cannot be played plays the default sound. Never throws.
    virtual void playSound(TReminderKind kind, const QString& waveFile) = 0;
    // The modal alert box: title "Tickwell", the text with each CR as a line break, no icon, one OK.
    // Returns when the user has closed it.
    virtual void showAlert(TReminderKind kind, const QString& alertText) = 0;
    // The application's standard error box; returns when it is closed.
    virtual void reportError(const QString& message) = 0;
    // A box may follow within seconds: what the first box of a run sets up (fonts, text layout) is set up
    // now, so that it opens on time.
    virtual void prepareAlert() = 0;
};
