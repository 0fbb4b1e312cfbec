// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <type_traits>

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
