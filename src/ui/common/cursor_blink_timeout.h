// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class QEvent;
class TClock;
class TClockTimer;

// The text cursor blinks only for a while after the user's last input, then stays shown, as on GTK desktops
// (gtk-cursor-blink-timeout): each blink repaints the field, twice a second for as long as the window shows.
// Qt knows no such timeout. A flash time of 0 stops the blink with the cursor drawn, and a change of the
// flash time restarts the focused field's blink at once; the user's own flash time comes back at the next
// key press, mouse press, input-method input or field taking the focus (GTK blinks again on focus-in too).
// Without input no timer runs.
class TCursorBlinkTimeout final : public QObject {
    Q_OBJECT
public:
    static constexpr int TimeoutMs = 10'000;

    explicit TCursorBlinkTimeout(const TClock& clock, QObject* parent = nullptr);
    ~TCursorBlinkTimeout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inputCame();
    void rest();
    void setFlashTime(int msecs);
    void flashTimeChanged();

    std::unique_ptr<TClockTimer> m_timer;
    // While the cursor rests: the flash time to give back; 0 while it blinks as the user has it.
    int m_userFlashTime = 0;
    bool m_setting = false;
};
