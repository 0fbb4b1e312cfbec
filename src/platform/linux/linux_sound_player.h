// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/linux/linux_sound_module.h"
#include "platform/sound_player.h"

#include <QString>
#include <atomic>
#include <memory>

class QThread;

// Decodes with libsndfile and plays through PulseAudio (PipeWire answers it too), else through ALSA's
// default device, all in the sound module, loaded at the first sound. The default sound, played in place
// of a file that cannot be played, is the sound theme's bell where the theme is installed, else a short
// tone made here. A module that cannot be loaded leaves every sound silent and says why once, on stderr.
// Each sound plays on a thread of its own while the caller's event loop runs; one asked for while another
// plays (from that loop) waits for it to end, so sounds never overlap on the device.
class TLinuxSoundPlayer final : public TSoundPlayer {
public:
    TLinuxSoundPlayer();
    // Plays defaultSoundFile in place of a file that cannot be played; the tone when that fails too.
    explicit TLinuxSoundPlayer(QString defaultSoundFile);
    // With the module at moduleFile instead of the one the program's folders give.
    TLinuxSoundPlayer(QString defaultSoundFile, QString moduleFile);
    // A sound still playing (the program ends while an alert waits for it) is stopped, its thread joined.
    ~TLinuxSoundPlayer() override;

    void playWaveFile(const QString& fileName) override;

    // The freedesktop theme's bell in the data folders, or empty.
    static QString themeBellFile();

private:
    // Runs the event loop until the sound playing now has ended; false when the loop was ended first (the
    // program ends), the sound still playing.
    bool waitForSoundEnd();

    QString m_defaultSoundFile;
    QString m_moduleFile;
    bool m_loadTried = false;
    TPlayWaveFileFunction m_play = nullptr;
    std::atomic<bool> m_stop{false};
    // The sound playing, or the last one played; none before the first.
    std::unique_ptr<QThread> m_playing;
};
