// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <vector>

namespace {

// Frames are float samples, channels interleaved, handed on in blocks so that a long file is never
// held in memory whole.
class TSoundSource {
public:
    virtual ~TSoundSource() = default;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Fills up to `frames` frames; returns how many, 0 at the end.
    virtual size_t read(float* out, size_t frames) = 0;
};

class TFileSource final : public TSoundSource {
public:
    // A source only for a regular file that libsndfile decodes and that holds at least one frame.
    static std::unique_ptr<TFileSource> open(const QString& fileName) {
        if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
            return nullptr;
        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info);
        if (!file)
            return nullptr;
        std::unique_ptr<TFileSource> source(new TFileSource(file, info));
        const bool playable = info.frames > 0 && info.channels > 0 && info.channels <= int(PA_CHANNELS_MAX) &&
                              info.samplerate > 0 && info.samplerate <= int(PA_RATE_MAX);
        return playable ? std::move(source) : nullptr;
    }
    ~TFileSource() override { sf_close(m_file); }

    int rate() const override { return m_info.samplerate; }
    int channels() const override { return m_info.channels; }
    size_t read(float* out, size_t frames) override {
        const sf_count_t got = sf_readf_float(m_file, out, sf_count_t(frames));
        return got > 0 ? size_t(got) : 0;
    }

private:
    TFileSource(SNDFILE* file, const SF_INFO& info) : m_file(file), m_info(info) {}
    SNDFILE* m_file;
    SF_INFO m_info;
};

// The program's own default sound: a short tone with soft edges, so it never clicks.
class TToneSource final : public TSoundSource {
public:
    int rate() const override { return Rate; }
    int channels() const override { return 1; }
    size_t read(float* out, size_t frames) override {
        size_t n = 0;
        for (; n < frames && m_position < Length; ++n, ++m_position) {
            const double t = double(m_position) / Rate;
            const double edge = std::min({1.0, t / Fade, (double(Length - m_position) / Rate) / Fade});
            out[n] = float(Amplitude * edge * std::sin(2 * std::numbers::pi * Frequency * t));
        }
        return n;
    }

private:
    static constexpr int Rate = 44100;
    static constexpr int Length = Rate * 2 / 5; // 0.4 s
    static constexpr double Frequency = 880.0;
    static constexpr double Amplitude = 0.4;
    static constexpr double Fade = 0.01;
    int m_position = 0;
};

class TOutput {
public:
    virtual ~TOutput() = default;
    virtual bool write(const float* frames, size_t count) = 0;
    // Returns when everything written has been played.
    virtual void drain() = 0;
};

class TPulseOutput final : public TOutput {
public:
    static std::unique_ptr<TPulseOutput> open(int rate, int channels) {
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, uint32_t(rate), uint8_t(channels)};
        if (!pa_sample_spec_valid(&sampleFormat))
            return nullptr;
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Tickwell", PA_STREAM_PLAYBACK, nullptr, "Alarm", &sampleFormat,
                                          nullptr, nullptr, &error);
        if (!stream)
            return nullptr;
        return std::unique_ptr<TPulseOutput>(new TPulseOutput(stream, channels));
    }
    ~TPulseOutput() override { pa_simple_free(m_stream); }

    bool write(const float* frames, size_t count) override {
        int error = 0;
        return pa_simple_write(m_stream, frames, count * size_t(m_channels) * sizeof(float), &error) == 0;
    }
    void drain() override {
        int error = 0;
        pa_simple_drain(m_stream, &error);
    }

private:
    TPulseOutput(pa_simple* stream, int channels) : m_stream(stream), m_channels(channels) {}
    pa_simple* m_stream;
    int m_channels;
};

// ALSA reports every failed lookup on stderr; a missing device is an expected answer here.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

class TAlsaOutput final : public TOutput {
public:
    static std::unique_ptr<TAlsaOutput> open(int rate, int channels) {
        snd_lib_error_set_handler(&ignoreAlsaMessage);
        snd_pcm_t* pcm = nullptr;
        // Opened without blocking, so a device that another program holds answers at once instead of
        // keeping the alert waiting; then writes block as playback needs.
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
            return nullptr;
        std::unique_ptr<TAlsaOutput> output(new TAlsaOutput(pcm));
        if (snd_pcm_nonblock(pcm, 0) < 0)
            return nullptr;
        // Resampling allowed, half a second of buffer.
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
                               unsigned(rate), 1, 500000) < 0)
            return nullptr;
        output->m_channels = channels;
        return output;
    }
    ~TAlsaOutput() override { snd_pcm_close(m_pcm); }

    bool write(const float* frames, size_t count) override {
        while (count > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(m_pcm, frames, snd_pcm_uframes_t(count));
            if (written < 0)
                written = snd_pcm_recover(m_pcm, int(written), 1);
            if (written < 0)
                return false;
            frames += size_t(written) * size_t(m_channels);
            count -= size_t(written);
        }
        return true;
    }
    void drain() override { snd_pcm_drain(m_pcm); }

private:
    explicit TAlsaOutput(snd_pcm_t* pcm) : m_pcm(pcm) {}
    snd_pcm_t* m_pcm;
    int m_channels = 1;
};

std::unique_ptr<TOutput> openOutput(int rate, int channels) {
    if (auto pulse = TPulseOutput::open(rate, channels))
        return pulse;
    return TAlsaOutput::open(rate, channels);
}

void play(TSoundSource& source) {
    const std::unique_ptr<TOutput> output = openOutput(source.rate(), source.channels());
    if (!output)
        return;
    constexpr size_t BlockFrames = 4096;
    std::vector<float> block(BlockFrames * size_t(source.channels()));
    while (const size_t frames = source.read(block.data(), BlockFrames)) {
        if (!output->write(block.data(), frames))
            return;
    }
    output->drain();
}

} // namespace

TLinuxSoundPlayer::TLinuxSoundPlayer() : m_defaultSoundFile(themeBellFile()) {}

TLinuxSoundPlayer::TLinuxSoundPlayer(QString defaultSoundFile) : m_defaultSoundFile(std::move(defaultSoundFile)) {}

void TLinuxSoundPlayer::playWaveFile(const QString& fileName) {
    // A failed sound must never stop the alert that follows it.
    try {
        std::unique_ptr<TSoundSource> source = TFileSource::open(fileName);
        if (!source)
            source = TFileSource::open(m_defaultSoundFile);
        if (!source)
            source = std::make_unique<TToneSource>();
        play(*source);
    } catch (...) {
    }
}

QString TLinuxSoundPlayer::themeBellFile() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("sounds/freedesktop/stereo/bell.oga"));
}
