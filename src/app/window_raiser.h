// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

// Remembers the program's window that was active last, so that a later start can bring it forward.
class TWindowRaiser : public QObject {
    Q_OBJECT
public:
    // `showMainWindow` opens the main window when no window of the program is open but the desktop bell.
    explicit TWindowRaiser(std::function<void()> showMainWindow = {}, QObject* parent = nullptr);

    // Brings the last active window that is still on the screen to the front, restored first if it is
    // minimised; else the first visible window of the program; else shows the main window.
    void bringForward();
    QWindow* lastActive() const { return m_lastActive; }

private:
    void focusWindowChanged(QWindow* window);

    QPointer<QWindow> m_lastActive;
    std::function<void()> m_showMainWindow;
};
