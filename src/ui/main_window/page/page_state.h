// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a page keeps for the rest of the program: its kind's alarm sound and, on the one-time page, the
// repeat interval's numbers. The main window holds one for each kind from its creation on, before any page
// is built; a page shows it once built and writes every change into it.
struct TPageState {
    QString waveFile;   // edtReminderSound ...; empty when none is chosen
    bool playOn = true; // the "Play Sounds" check mark
    // spneditHours / spneditMinutes as last typed or set, each within its box's range.
    int intervalHours = 0;
    int intervalMinutes = 0;
};
