// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/cursor_blink_timeout.h"

#include "model/clock_timer.h"
#include "model/date_time.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

TCursorBlinkTimeout::TCursorBlinkTimeout(const TClock& clock, QObject* parent)
    : QObject(parent), m_timer(clock.makeTimer()) {
    connect(m_timer.get(), &TClockTimer::timeout, this, &TCursorBlinkTimeout::rest);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
            &TCursorBlinkTimeout::flashTimeChanged);
    // Qt has no signal for the user's input: the application's filter sees every event of the program.
    QCoreApplication::instance()->installEventFilter(this);
}

TCursorBlinkTimeout::~TCursorBlinkTimeout() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_userFlashTime != 0)
        setFlashTime(m_userFlashTime);
}

bool TCursorBlinkTimeout::eventFilter(QObject*, QEvent* event) {
    // Called for every event of every object: it only compares the type. A touch or a pen that no field
    // takes comes as a mouse press too.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        inputCame();
        break;
    default:
        break;
    }
    return false;
}

void TCursorBlinkTimeout::inputCame() {
    m_timer->start(TimeoutMs);
    if (m_userFlashTime != 0) {
        const int flashTime = m_userFlashTime;
        m_userFlashTime = 0;
        setFlashTime(flashTime);
    }
}

void TCursorBlinkTimeout::rest() {
    // Once: the next input starts the count again.
    m_timer->stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // A user who has the blink off keeps it off.
    if (flashTime == 0)
        return;
    m_userFlashTime = flashTime;
    setFlashTime(0);
}

void TCursorBlinkTimeout::setFlashTime(int msecs) {
    m_setting = true;
    QGuiApplication::styleHints()->setCursorFlashTime(msecs);
    m_setting = false;
}

void TCursorBlinkTimeout::flashTimeChanged() {
    // Someone else set a flash time while the cursor rests: that one is the user's now, kept as set.
    if (m_setting || m_userFlashTime == 0)
        return;
    m_userFlashTime = 0;
    m_timer->start(TimeoutMs);
}
