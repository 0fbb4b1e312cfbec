// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/handler_ref.h"

#include <QString>
#include <utility>

class TUserPrompts;

// The application's standard error box, shown through `prompts`: the message with a full stop added when it
// has none. Every error the user sees goes through here.
void showErrorBox(TUserPrompts& prompts, const QString& message);

// The text the box shows for a message.
QString errorBoxText(const QString& message);

// Runs one event handler; an error ends the handler and is shown in the standard error box, so no
// exception ever crosses Qt's event loop; then the settings the handler could not read (and read as their
// defaults) are reported. Returns false when the handler failed.
bool runGuarded(TUserPrompts& prompts, THandlerRef handler);

// Connect-friendly wrapper: guarded(prompts, f) is a callable that runs f through runGuarded.
template <typename F> auto guarded(TUserPrompts& prompts, F&& f) {
    return [&prompts, f = std::forward<F>(f)](auto&&... args) {
        runGuarded(prompts, [&] { f(std::forward<decltype(args)>(args)...); });
    };
}
