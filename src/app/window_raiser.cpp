// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_raiser.h"

#include <QGuiApplication>

TWindowRaiser::TWindowRaiser(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TWindowRaiser::focusWindowChanged);
}

void TWindowRaiser::focusWindowChanged(QWindow* window) {
    // Menus and tooltips come and go; the window behind them is the one to come back to.
    if (window && window->type() != Qt::Popup && window->type() != Qt::ToolTip)
        m_lastActive = window;
}

void TWindowRaiser::bringForward() {
    QWindow* window = m_lastActive;
    if (!window || !window->isVisible()) {
        window = nullptr;
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->isVisible() && candidate->type() != Qt::Popup && candidate->type() != Qt::ToolTip) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}
