// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <type_traits>
#include <utility>

class TUserPrompts;

// The application's standard error box, shown through `prompts`: the message with a full stop added when it
// has none. Every error the user sees goes through here.
void showErrorBox(TUserPrompts& prompts, const QString& message);

// The text the box shows for a message.
QString errorBoxText(const QString& message);

// A handler borrowed for one call: neither copied nor allocated, however much it holds (it runs every second).
class THandlerRef {
public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, THandlerRef>)
        THandlerRef(F&& handler) // implicit: made from the lambda at each call
        : m_handler(const_cast<void*>(static_cast<const void*>(std::addressof(handler)))),
          m_call([](void* h) { (*static_cast<std::remove_reference_t<F>*>(h))(); }) {}
    void operator()() const { m_call(m_handler); }

private:
    void* m_handler;
    void (*m_call)(void*);
};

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
