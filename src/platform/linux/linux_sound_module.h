// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>

// The sound module (tickwell-sound.so) holds the decoding and the output, so that libsndfile, its codecs
// and the sound server's libraries are loaded at the first sound instead of at every start. Its one
// entry point, looked up by this name: plays fileName to its end, else defaultSoundFile, else a tone of
// its own; no output device at all returns at once. Once stop is set (from another thread) it returns
// within about a tenth of a second, the rest of the sound unplayed. Never throws.
using TPlayWaveFileFunction = void (*)(const QString& fileName, const QString& defaultSoundFile,
                                       const std::atomic<bool>& stop);
// Named anew with each change of the entry point's form, so a module of another build is refused, not called.
inline constexpr char PlayWaveFileSymbol[] = "tickwell_play_wave_file_until_stopped";
inline constexpr char SoundModuleFileName[] = "tickwell-sound.so";
