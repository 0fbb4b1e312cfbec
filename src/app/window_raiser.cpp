// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_raiser.h"

#include <QGuiApplication>

namespace {
// Menus and tooltips come and go, and the desktop bell is always there: none is a window to come back to.
bool isWindowToRaise(const QWindow* window) {
    return window && window->isVisible() && window->type() != Qt::Popup && window->type() != Qt::ToolTip &&
           window->type() != Qt::Tool;
}
} // namespace

TWindowRaiser::TWindowRaiser(std::function<void()> showMainWindow, QObject* parent)
    : QObject(parent), m_showMainWindow(std::move(showMainWindow)) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TWindowRaiser::focusWindowChanged);
}

void TWindowRaiser::focusWindowChanged(QWindow* window) {
    if (isWindowToRaise(window))
        m_lastActive = window;
}

void TWindowRaiser::bringForward() {
    QWindow* window = m_lastActive;
    if (!isWindowToRaise(window)) {
        window = nullptr;
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if (isWindowToRaise(candidate)) {
                window = candidate;
                break;
            }
        }
    }
    if (!window) {
        // Nothing open but the desktop bell: a start from the launcher or a key opens the main window.
        if (m_showMainWindow)
            m_showMainWindow();
        return;
    }
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}
