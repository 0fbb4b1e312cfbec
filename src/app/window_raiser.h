// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

// Remembers the program's window that was active last, so that a later start can bring it forward.
class TWindowRaiser : public QObject {
    Q_OBJECT
public:
    explicit TWindowRaiser(QObject* parent = nullptr);

    // Brings the last active window that is still on the screen to the front, restored first if it is
    // minimised; else the first visible window of the program. Nothing when none is visible.
    void bringForward();
    QWindow* lastActive() const { return m_lastActive; }

private:
    void focusWindowChanged(QWindow* window);

    QPointer<QWindow> m_lastActive;
};
