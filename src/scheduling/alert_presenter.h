// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_kind.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

// One kind's alarm sound: the chosen wave file (empty when none) and whether it is played.
struct TAlarmSound {
    QString WaveFile;
    bool PlayOn = false;
    // The sound is played only when it is on and a file is chosen.
    bool plays() const { return PlayOn && !WaveFile.isEmpty(); }
};

// One alert as every channel is told of it.
struct TAlert {
    quint64 id = 0; // distinct for every alert of the run
    TReminderKind kind = rkOnce;
    QString text; // as ComposeAlertText made it, CRs and all
    TAlarmSound sound;
    QByteArray line; // the list line it shows, as kept in its file
    QString late;    // the late line in the text (lateLine); empty when on time
    // Reminds again in so many minutes, with the same message; none for the Test's boxes. Valid while the
    // alert is being told.
    std::function<void(int minutes)> snooze;
};

// Where the scans' alerts and errors go. Every call blocks until it is done; the box calls run their own
// event loop, so timer ticks (and further alerts) may run nested inside them.
class TAlertPresenter {
public:
    virtual ~TAlertPresenter() = default;
    // The alert to every channel, in their order; returns when the last (the box) is done with it.
    virtual void alert(const TAlert& alert) = 0;
    // The application's standard error box; returns when it is closed.
    virtual void reportError(const QString& message) = 0;
    // An alert may follow within seconds: what the first box of a run sets up (fonts, text layout) is set up
    // now, so that it opens on time.
    virtual void prepareAlert() = 0;
    // A one-time line with the message (its bytes as in the list) at now plus the minutes, added and saved as
    // a page's OK adds one.
    virtual void snooze(const QByteArray& message, int minutes) = 0;
};
