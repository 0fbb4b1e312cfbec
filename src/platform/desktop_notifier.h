// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

// One thing the user can do from a notification. The key "default" is a click on the notification itself.
struct TNotificationAction {
    QString key;
    QString label;
    std::function<void()> run;
};

// One desktop notification of an alert.
struct TNotification {
    QByteArray tag; // a notification replaces the one of the same tag that is still up
    QString summary;
    QString body; // plain text
    bool critical = false;
    std::vector<TNotificationAction> actions;
};

// Sends desktop notifications. notify() returns at once, whether or not a notification server exists or
// answers, and never throws; an action runs later, from the event loop, when the user picks it.
class TDesktopNotifier {
public:
    virtual ~TDesktopNotifier() = default;
    // Gives the ticket that withdraw() takes.
    virtual quint64 notify(TNotification notification) = 0;
    // Takes the ticket's notification off the desktop, unless a later one of its tag has replaced it.
    virtual void withdraw(quint64 ticket) = 0;
};
