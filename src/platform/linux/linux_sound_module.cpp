// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_sound_module.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <sndfile.h>
#include <type_traits>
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

// Talks to the sound server through a main loop run here, never waiting on it for long: a server that
// accepts and never answers (stalled, stopped) costs the alert at most StallMSecs at each step. Every wait
// ends soon after stop is set.
class TPulseOutput final : public TOutput {
public:
    // Stalled: the server did not answer in time, or the sound was stopped meanwhile.
    enum class TOpen { Opened, NoServer, Stalled };

    static std::unique_ptr<TPulseOutput> open(int rate, int channels, const std::atomic<bool>& stop, TOpen& result) {
        result = TOpen::NoServer;
        const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE, uint32_t(rate), uint8_t(channels)};
        if (!pa_sample_spec_valid(&sampleFormat))
            return nullptr;
        std::unique_ptr<TPulseOutput> output(new TPulseOutput(channels, stop));
        output->m_context = pa_context_new(pa_mainloop_get_api(output->m_loop), "Tickwell");
        if (!output->m_context || pa_context_connect(output->m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return nullptr;
        const auto contextDone = [&] {
            const pa_context_state_t state = pa_context_get_state(output->m_context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        };
        if (!output->runUntil(contextDone, StallMSecs)) {
            result = TOpen::Stalled;
            return nullptr;
        }
        if (pa_context_get_state(output->m_context) != PA_CONTEXT_READY)
            return nullptr;
        output->m_stream = pa_stream_new(output->m_context, "Alarm", &sampleFormat, nullptr);
        if (!output->m_stream ||
            pa_stream_connect_playback(output->m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            return nullptr;
        const auto streamDone = [&] {
            const pa_stream_state_t state = pa_stream_get_state(output->m_stream);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        };
        if (!output->runUntil(streamDone, StallMSecs)) {
            result = TOpen::Stalled;
            return nullptr;
        }
        if (pa_stream_get_state(output->m_stream) != PA_STREAM_READY)
            return nullptr;
        result = TOpen::Opened;
        return output;
    }

    ~TPulseOutput() override {
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_mainloop_free(m_loop);
    }

    // Waits for room in the server's buffer, but never longer than StallMSecs without any.
    bool write(const float* frames, size_t count) override {
        const auto* bytes = reinterpret_cast<const char*>(frames);
        size_t left = count * size_t(m_channels) * sizeof(float);
        while (left > 0) {
            const auto roomOrFailed = [&] { return !streamGood() || pa_stream_writable_size(m_stream) > 0; };
            if (!runUntil(roomOrFailed, StallMSecs) || !streamGood())
                return false;
            const size_t room = pa_stream_writable_size(m_stream);
            if (room == size_t(-1))
                return false;
            // Whole frames only.
            const size_t frameBytes = size_t(m_channels) * sizeof(float);
            const size_t chunk = std::max(frameBytes, std::min(left, room) / frameBytes * frameBytes);
            if (pa_stream_write(m_stream, bytes, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return false;
            bytes += chunk;
            left -= chunk;
        }
        return true;
    }

    // What the server holds plays out, and a little more time, no longer.
    void drain() override {
        bool drained = false;
        pa_operation* operation = pa_stream_drain(
            m_stream, [](pa_stream*, int, void* done) { *static_cast<bool*>(done) = true; }, &drained);
        if (!operation)
            return;
        const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(m_stream);
        const pa_sample_spec* format = pa_stream_get_sample_spec(m_stream);
        const qint64 bufferMSecs = buffer && format ? qint64(pa_bytes_to_usec(buffer->tlength, format) / 1000) : 0;
        runUntil([&] { return drained || !streamGood(); }, bufferMSecs + StallMSecs);
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }

private:
    static constexpr qint64 StallMSecs = 2000;

    TPulseOutput(int channels, const std::atomic<bool>& stop)
        : m_loop(pa_mainloop_new()), m_channels(channels), m_stop(stop) {}

    bool streamGood() const { return PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)); }

    // Runs the loop until done() or the time is up; false when the time ran out or the sound was stopped.
    template <typename F> bool runUntil(const F& done, qint64 msecs) {
        const QDeadlineTimer deadline(msecs);
        while (!done()) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || m_stop)
                return false;
            if (pa_mainloop_prepare(m_loop, int(std::min<qint64>(left, 100)) * 1000) < 0 ||
                pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
                return done();
        }
        return true;
    }

    pa_mainloop* m_loop;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    int m_channels;
    const std::atomic<bool>& m_stop;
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

std::unique_ptr<TOutput> openOutput(int rate, int channels, const std::atomic<bool>& stop) {
    TPulseOutput::TOpen pulseResult;
    if (auto pulse = TPulseOutput::open(rate, channels, stop, pulseResult))
        return pulse;
    // ALSA's default device is often the same server again, and would wait on it without end.
    if (pulseResult == TPulseOutput::TOpen::Stalled)
        return nullptr;
    return TAlsaOutput::open(rate, channels);
}

void play(TSoundSource& source, const std::atomic<bool>& stop) {
    const std::unique_ptr<TOutput> output = openOutput(source.rate(), source.channels(), stop);
    if (!output)
        return;
    // Blocks of a tenth of a second: a stop waits for one block at most (ALSA's writes block for it).
    const size_t blockFrames = size_t(std::max(1, source.rate() / 10));
    std::vector<float> block(blockFrames * size_t(source.channels()));
    while (const size_t frames = source.read(block.data(), blockFrames)) {
        // Closing the output drops what it still holds.
        if (stop || !output->write(block.data(), frames))
            return;
    }
    output->drain();
}

} // namespace

extern "C" __attribute__((visibility("default"))) void
tickwell_play_wave_file_until_stopped(const QString& fileName, const QString& defaultSoundFile,
                                      const std::atomic<bool>& stop) {
    // A failed sound must never stop the alert that follows it.
    try {
        std::unique_ptr<TSoundSource> source = TFileSource::open(fileName);
        if (!source)
            source = TFileSource::open(defaultSoundFile);
        if (!source)
            source = std::make_unique<TToneSource>();
        play(*source, stop);
    } catch (...) {
    }
}
static_assert(std::is_same_v<decltype(&tickwell_play_wave_file_until_stopped), TPlayWaveFileFunction>);
