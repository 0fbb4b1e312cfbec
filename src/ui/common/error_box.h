// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

// The application's standard error box: title "Tickwell", the message with a full stop added when it
// has none, an error icon and one OK button. Every error the user sees goes through here.
void ShowErrorBox(const QString& message);

// The text the box shows for a message.
QString ErrorBoxText(const QString& message);

// Tests answer the box instead of showing it.
using TErrorBoxHook = std::function<void(const QString& shownText)>;
void setErrorBoxHookForTesting(TErrorBoxHook hook);

// Runs one event handler; an error ends the handler and is shown in the standard error box, so no
// exception ever crosses Qt's event loop; then the settings the handler could not read (and read as their
// defaults) are reported. Returns false when the handler failed.
bool RunGuarded(const std::function<void()>& handler);

// Connect-friendly wrapper: guarded(f) is a callable that runs f through RunGuarded.
template <typename F> auto guarded(F&& f) {
    return [f = std::forward<F>(f)](auto&&... args) { RunGuarded([&] { f(std::forward<decltype(args)>(args)...); }); };
}
