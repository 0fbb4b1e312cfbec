// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QIcon;

// The program's icon in a tray that the desktop runs over the session bus: a status notifier watcher takes
// the icon, and a host (the panel) shows it. Nothing here waits for the watcher; its answers, and watchers
// that come and go, arrive later from the event loop.
class TStatusNotifier {
public:
    enum TState {
        snNoWatcher, // no watcher on the bus: the icon needs another kind of tray
        snHidden,    // a watcher is there; the icon is not asked for
        snPending,   // the watcher has been told, its answer has not come
        snShown,     // the watcher took the icon and a host shows its icons
        snRefused,   // the watcher refused it or did not answer in time, or no host shows icons
    };
    struct THandlers {
        std::function<void()> activated;                  // the icon was clicked
        std::function<void(const QPoint&)> menuRequested; // the menu, at this place on the screen
        std::function<void()> stateChanged;
    };
    virtual ~TStatusNotifier() = default;
    virtual void setHandlers(THandlers handlers) = 0;
    virtual void setIcon(const QIcon& icon, const QString& toolTip) = 0;
    // While asked for, the icon goes to every watcher that comes.
    virtual void setShown(bool shown) = 0;
    virtual TState state() const = 0;
};
