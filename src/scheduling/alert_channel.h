// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduling/alert_presenter.h"

// One way an alert reaches the user: the desktop notification, the sound, the box. The engine tells every
// channel of each alert at its moment, in the order the channels were made (see makeAlertChannels), each
// after the one before it is done; a channel that waits (the sound to its end, the box until closed) runs
// an event loop meanwhile, so the program's timers and requests are served.
class TAlertChannel {
public:
    virtual ~TAlertChannel() = default;
    virtual void alert(const TAlert& alert) = 0;
    // An alert may come within seconds: what its first use of the run sets up is set up now.
    virtual void prepare() {}
};
