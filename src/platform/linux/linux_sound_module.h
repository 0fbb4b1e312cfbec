// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The sound module (tickwell-sound.so) holds the decoding and the output, so that libsndfile, its codecs
// and the sound server's libraries are loaded at the first sound instead of at every start. Its one
// entry point, looked up by this name: plays fileName to its end, else defaultSoundFile, else a tone of
// its own; no output device at all returns at once. Never throws.
using TPlayWaveFileFunction = void (*)(const QString& fileName, const QString& defaultSoundFile);
inline constexpr char PlayWaveFileSymbol[] = "tickwell_play_wave_file";
inline constexpr char SoundModuleFileName[] = "tickwell-sound.so";
