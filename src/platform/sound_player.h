// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Plays a wave file and returns when the sound has played to its end, while the caller's event loop runs
// meanwhile (as in a modal box: timers, sockets, input and repaints are served, and may call in again). A
// file that cannot be played plays the default sound instead; no output device at all returns at once.
// Never throws.
class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    virtual void playWaveFile(const QString& fileName) = 0;
};
