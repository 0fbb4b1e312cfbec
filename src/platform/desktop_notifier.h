// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// One desktop notification of an alert.
struct TNotification {
    QString summary;
    QString body;
    bool critical = false;
};

// Sends desktop notifications. notify() returns at once, whether or not a notification server exists or
// answers, and never throws; onShow runs later, from the event loop, when the user picks the
// notification's "Show" action.
class TDesktopNotifier {
public:
    virtual ~TDesktopNotifier() = default;
    virtual void notify(const TNotification& notification, std::function<void()> onShow) = 0;
};
