// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

// Asks the desktop to list the window in neither its task bar nor its pager: the program is reached
// from its desktop bell and its tray icon. Call it while the window is about to be shown; where the
// desktop has no such hint, it does nothing.
void keepOffTaskbarAndPager(QWindow* window);
// Asks the X display again to map a window that is shown but has not come on the screen, so a window
// manager that left the first request unhandled gets a new one. False where the display is not X: nothing
// was asked.
bool mapAgain(QWindow* window);
// The frame the window manager put around the window, as it reports it (on X, _NET_FRAME_EXTENTS). None
// while a window manager that reports frames has not framed the window yet: until then Qt's own measure
// mixes the frame being built with stale client bounds. Qt's measure where nothing reports frames.
std::optional<QMargins> reportedFrame(QWindow* window);

// Runs `changed` from the event loop after the window manager reported a frame anew, of any window of the
// program. Without an X display it never runs. The watch lasts as long as the object.
class TXFrameWatch {
public:
    explicit TXFrameWatch(std::function<void()> changed);
    ~TXFrameWatch();
    TXFrameWatch(const TXFrameWatch&) = delete;
    TXFrameWatch& operator=(const TXFrameWatch&) = delete;

private:
    class TFilter;
    std::unique_ptr<TFilter> m_filter;
};
