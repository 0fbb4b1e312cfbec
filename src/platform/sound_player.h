// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Plays a wave file synchronously: returns when the sound has played to its end. A file that cannot
// be played plays the default sound instead; no output device at all returns at once. Never throws.
class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    virtual void playWaveFile(const QString& fileName) = 0;
};
