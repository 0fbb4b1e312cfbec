// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// Runs `changed` from the event loop after anything that may have taken the X display's tray (XEmbed) away
// or brought one: a window destroyed (the tray's among them), a tray announcing itself. Several such events
// in a row give one call. Without an X display it never runs. The watch lasts as long as the object.
class TXTrayWatch {
public:
    explicit TXTrayWatch(std::function<void()> changed);
    ~TXTrayWatch();
    TXTrayWatch(const TXTrayWatch&) = delete;
    TXTrayWatch& operator=(const TXTrayWatch&) = delete;

private:
    class TFilter;
    std::unique_ptr<TFilter> m_filter;
};
