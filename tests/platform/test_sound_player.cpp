// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under with_pulseaudio.sh: a private PulseAudio server whose null sink is recorded through its
// monitor, so the test hears what was played. The last cases take the server away and play through
// ALSA, with a configuration of the test's own.
#include "platform/linux/linux_sound_player.h"
#include "platform/program_folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <numbers>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr double ToneSeconds = 1.5;

// A 440 Hz tone at half scale in the given libsndfile format.
void writeTone(const QString& path, int format, int rate, int channels, double seconds) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY2(file, sf_strerror(nullptr));
    const auto frames = sf_count_t(std::lround(seconds * rate));
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * size_t(channels) + size_t(c)] =
                float(0.5 * std::sin(2 * std::numbers::pi * 440.0 * double(i) / rate));
    QCOMPARE(sf_writef_float(file, samples.data(), frames), frames);
    QCOMPARE(sf_close(file), 0);
}

// Records the null sink's monitor, mono 16-bit at 8 kHz, into a file while the sound plays.
class TMonitorRecording {
public:
    explicit TMonitorRecording(const QString& path) : m_path(path) {
        m_parec.setStandardOutputFile(path);
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=%1.monitor").arg(qEnvironmentVariable("TICKWELL_TEST_SINK")),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                       QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    }
    ~TMonitorRecording() {
        m_parec.kill();
        m_parec.waitForFinished();
    }
    // True once the monitor delivers.
    bool waitUntilRecording() {
        if (!m_parec.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100 && QFile(m_path).size() == 0; ++i)
            QThread::msleep(50);
        return QFile(m_path).size() > 0;
    }
    // Seconds of sound in the recording: 10 ms windows whose level is well above silence.
    double stopAndMeasureSound() {
        // The tail of the sound passes the monitor's latency: 300 ms more of recording (8000 two-byte samples
        // a second) than there is now.
        const qint64 until = QFile(m_path).size() + 2 * 8000 * 300 / 1000;
        const QDeadlineTimer deadline(10000);
        while (QFile(m_path).size() < until && !deadline.hasExpired())
            QThread::msleep(10);
        m_parec.terminate();
        m_parec.waitForFinished(5000);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype count = bytes.size() / 2;
        constexpr int Window = 80;
        int loudWindows = 0;
        for (qsizetype start = 0; start + Window <= count; start += Window) {
            double sum = 0;
            for (int i = 0; i < Window; ++i)
                sum += double(samples[start + i]) * samples[start + i];
            if (std::sqrt(sum / Window) > 1000.0) // full scale is 32767; the tones are near 11000
                ++loudWindows;
        }
        return loudWindows * 0.01;
    }

private:
    QString m_path;
    QProcess m_parec;
};

} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_noDeviceConfig;

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // An ALSA configuration whose default device writes what it plays into a file.
    QString alsaFileConfig(const QString& output) const {
        const QString config = output + QStringLiteral(".conf");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("pcm.!default { type file slave.pcm { type null } file \"%1\" format \"raw\" }\n")
                           .arg(output)
                           .toUtf8());
        return config;
    }

    // Plays and returns the seconds the call took and the seconds of sound the monitor heard.
    std::pair<double, double> playAndRecord(TLinuxSoundPlayer& player, const QString& file) {
        TMonitorRecording recording(path("recording.raw"));
        if (!recording.waitUntilRecording())
            return {-1, -1};
        QElapsedTimer timer;
        timer.start();
        player.playWaveFile(file);
        const double elapsed = timer.nsecsElapsed() / 1e9;
        const double heard = recording.stopAndMeasureSound();
        qInfo("played %.3f s, heard %.2f s of sound", elapsed, heard);
        return {elapsed, heard};
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!qEnvironmentVariableIsEmpty("TICKWELL_TEST_SINK"), "run through with_pulseaudio.sh");
        // ALSA is only ever the test's own: a configuration without any device.
        m_noDeviceConfig = path("alsa-none.conf");
        QFile config(m_noDeviceConfig);
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.close();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(m_noDeviceConfig));
    }

    void playsToTheEnd_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("16-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 1;
        QTest::newRow("8-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 22050 << 1;
        QTest::newRow("24-bit stereo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 48000 << 2;
        QTest::newRow("32-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 44100 << 2;
        QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 44100 << 1;
        QTest::newRow("mu-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 8000 << 1;
        QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 22050 << 1;
    }

    // The call returns once the sound has been heard to its end, and not much later.
    void playsToTheEnd() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        const QString wave = path("tone.wav");
        writeTone(wave, format, rate, channels, ToneSeconds);
        TLinuxSoundPlayer player(QString{});

        const auto [elapsed, heard] = playAndRecord(player, wave);
        QVERIFY2(elapsed >= ToneSeconds, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed <= ToneSeconds + 0.5, qPrintable(QString::number(elapsed)));
        QVERIFY2(std::abs(heard - ToneSeconds) <= 0.15, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
    }

    // The caller's event loop runs while the sound plays: timers fire all through it.
    void eventLoopRunsWhileASoundPlays() {
        const QString wave = path("tone.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, ToneSeconds);
        TLinuxSoundPlayer player(QString{});
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
        timer.start(100);
        const auto [elapsed, heard] = playAndRecord(player, wave);
        QVERIFY2(elapsed >= ToneSeconds, qPrintable(QString::number(elapsed)));
        QVERIFY2(std::abs(heard - ToneSeconds) <= 0.15, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
        // About fifteen; a blocked loop would have let none through.
        QVERIFY2(ticks >= 8, qPrintable(QString::number(ticks)));
    }

    // A sound asked for from the loop while another plays (a nested alert) plays after it, never over it; each
    // call returns once its own sound has ended.
    void soundAskedForWhileOnePlaysFollowsIt() {
        const QString first = path("tone.wav");
        const QString second = path("second.wav");
        writeTone(first, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, ToneSeconds);
        writeTone(second, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, ToneSeconds);
        TLinuxSoundPlayer player(QString{});
        TMonitorRecording recording(path("recording.raw"));
        QVERIFY(recording.waitUntilRecording());
        QElapsedTimer clock;
        double nestedReturned = -1;
        QTimer::singleShot(300, this, [&] {
            player.playWaveFile(second);
            nestedReturned = clock.nsecsElapsed() / 1e9;
        });
        clock.start();
        player.playWaveFile(first);
        const double outerReturned = clock.nsecsElapsed() / 1e9;
        const double heard = recording.stopAndMeasureSound();
        qInfo("nested call returned at %.3f s, outer at %.3f s, heard %.2f s", nestedReturned, outerReturned, heard);
        // Played one after the other: both heard whole. Over each other they would sound for about 1.8 s.
        QVERIFY2(std::abs(heard - 2 * ToneSeconds) <= 0.25, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
        QVERIFY2(nestedReturned >= 2 * ToneSeconds && nestedReturned <= 2 * ToneSeconds + 1.0,
                 qPrintable(QString::number(nestedReturned)));
        QVERIFY(outerReturned >= nestedReturned);
    }

    // The module stops a sound soon after it is told to (the program ends while a sound plays): what was not
    // played yet is not heard.
    void moduleStopsWhenTold() {
        void* module = ::dlopen(QFile::encodeName(ProgramFolders::soundModuleFile()).constData(), RTLD_NOW);
        QVERIFY2(module, ::dlerror());
        const auto play = reinterpret_cast<TPlayWaveFileFunction>(::dlsym(module, PlayWaveFileSymbol));
        QVERIFY2(play, ::dlerror());
        const QString wave = path("long.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 4 * ToneSeconds);
        TMonitorRecording recording(path("recording.raw"));
        QVERIFY(recording.waitUntilRecording());
        std::atomic<bool> stop{false};
        std::atomic<qint64> stoppedAt{-1};
        QElapsedTimer clock;
        clock.start();
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            stoppedAt = clock.elapsed();
            stop = true;
        });
        play(wave, QString{}, stop);
        const qint64 returnedAt = clock.elapsed();
        stopper.join();
        const double heard = recording.stopAndMeasureSound();
        qInfo("stopped at %lld ms, returned at %lld ms, heard %.2f s", qint64(stoppedAt), returnedAt, heard);
        QVERIFY2(returnedAt - stoppedAt <= 400, qPrintable(QString::number(returnedAt - stoppedAt)));
        // Up to the stop, and what the server had been given by then: well short of the file's 6 s.
        QVERIFY2(heard >= 0.5 && heard <= 1.8, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
    }

    // A file that cannot be played plays the default sound, and the call returns.
    void unplayableFilePlaysTheDefault_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("themeBell");
        const QString random = path("random.wav");
        QFile bytes(random);
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QRandomGenerator generator(7);
        for (int i = 0; i < 16384; ++i)
            bytes.putChar(char(generator.generate()));
        bytes.close();
        const QString empty = path("empty.wav");
        QFile(empty).open(QIODevice::WriteOnly);
        const QString noFrames = path("no-frames.wav");
        writeTone(noFrames, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0);

        for (bool themeBell : {false, true}) {
            const char* source = themeBell ? "bell" : "tone";
            QTest::addRow("missing file, %s", source) << path("no-such.wav") << themeBell;
            QTest::addRow("random bytes, %s", source) << random << themeBell;
            QTest::addRow("empty file, %s", source) << empty << themeBell;
            QTest::addRow("no frames, %s", source) << noFrames << themeBell;
            QTest::addRow("a folder, %s", source) << m_dir.path() << themeBell;
        }
    }

    void unplayableFilePlaysTheDefault() {
        QFETCH(QString, file);
        QFETCH(bool, themeBell);
        const QString bell = TLinuxSoundPlayer::themeBellFile();
        if (themeBell && bell.isEmpty())
            QSKIP("the freedesktop sound theme is not installed");
        // Without the theme's bell the player makes its own tone of 0.4 s.
        TLinuxSoundPlayer player(themeBell ? bell : path("no-such-bell.oga"));
        double expected = 0.4;
        if (themeBell) {
            SF_INFO info{};
            SNDFILE* sound = sf_open(QFile::encodeName(bell).constData(), SFM_READ, &info);
            QVERIFY(sound);
            sf_close(sound);
            expected = double(info.frames) / info.samplerate;
        }

        const auto [elapsed, heard] = playAndRecord(player, file);
        QVERIFY2(elapsed >= expected - 0.01 && elapsed <= expected + 0.5, qPrintable(QString::number(elapsed)));
        QVERIFY2(heard >= 0.03 && heard <= expected + 0.1, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
    }

    // A server that takes the connection and never answers holds the alert no more than a moment, and
    // nothing waits on it through another way either.
    void stalledServerDoesNotHoldTheAlert() {
        const QString socketPath = path("stalled");
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath);
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        QCOMPARE(::listen(listener, 8), 0);
        std::atomic<int> accepted{0};
        std::vector<int> held;
        std::thread server([&] {
            // Takes every connection, reads nothing, says nothing.
            for (int fd; (fd = ::accept(listener, nullptr, nullptr)) >= 0;) {
                held.push_back(fd);
                ++accepted;
            }
        });
        const QByteArray pulseBefore = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + name);
        const QString alsaOutput = path("alsa-after-stall.raw");
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsaFileConfig(alsaOutput)));

        const QString wave = path("tone.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, ToneSeconds);
        TLinuxSoundPlayer player(QString{});
        QElapsedTimer timer;
        timer.start();
        player.playWaveFile(wave);
        const qint64 elapsed = timer.elapsed();

        qputenv("PULSE_SERVER", pulseBefore);
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(m_noDeviceConfig));
        ::shutdown(listener, SHUT_RDWR);
        server.join();
        ::close(listener);
        for (int fd : held)
            ::close(fd);
        QVERIFY(accepted > 0);
        // About two seconds of waiting, where an unbounded wait took about a minute.
        QVERIFY2(elapsed < 4000, qPrintable(QString::number(elapsed)));
        QVERIFY(!QFile::exists(alsaOutput));

        // The server that answers is used again at once, and the sound plays to its end before the call returns.
        const auto [playElapsed, heard] = playAndRecord(player, wave);
        QVERIFY2(playElapsed >= ToneSeconds, qPrintable(QString::number(playElapsed)));
        QVERIFY2(std::abs(heard - ToneSeconds) <= 0.15, qPrintable(QStringLiteral("heard %1 s").arg(heard)));
    }

    // The server stops answering while the sound plays (stopped with SIGSTOP): the call gives up within a
    // few seconds instead of waiting for it.
    void serverThatStallsWhilePlaying() {
        const QByteArray socket = qgetenv("PULSE_SERVER").mid(int(qstrlen("unix:")));
        pid_t server = 0;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (entry.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(socket) &&
                entry.toInt() != ::getpid())
                server = pid_t(entry.toInt());
        }
        QVERIFY2(server > 0, "the test's sound server was not found");
        const QString wave = path("long.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 4 * ToneSeconds);
        TLinuxSoundPlayer player(QString{});
        std::atomic<bool> returned{false};
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ::kill(server, SIGSTOP);
            // Let it go on in the end whatever happens, so a player that waits for ever fails instead of hanging.
            for (int i = 0; i < 200 && !returned; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::kill(server, SIGCONT);
        });
        QElapsedTimer timer;
        timer.start();
        player.playWaveFile(wave);
        const qint64 elapsed = timer.elapsed();
        returned = true;
        stopper.join();
        QVERIFY2(elapsed < 7000, qPrintable(QString::number(elapsed)));
        // The server answers again and is used as before.
        const auto [playElapsed, heard] = playAndRecord(player, path("tone.wav"));
        QVERIFY2(playElapsed >= ToneSeconds, qPrintable(QString::number(playElapsed)));
    }

    // A sound module that cannot be used: every sound is silent (the default sound too: its output is in
    // the module), the call returns, and the reason is said once.
    void moduleThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << path("none/tickwell-sound.so") << "no such file";
        QTest::newRow("a folder") << m_dir.path() << "not a file";
        const QString text = path("text.so");
        QFile bytes(text);
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        bytes.write(QByteArray(4096, 'x'));
        bytes.close();
        QTest::newRow("not a library") << text << "invalid ELF header";
        // A real library, though not the module: the one that decodes the tests' tones.
        Dl_info library{};
        QVERIFY(::dladdr(reinterpret_cast<void*>(&sf_open), &library) && library.dli_fname);
        QTest::newRow("no entry point") << QFile::decodeName(library.dli_fname) << "undefined symbol";
    }

    void moduleThatCannotBeLoaded() {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        const QString wave = path("tone.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, ToneSeconds);
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtWarningMsg)
                    warnings << message;
            });
        TLinuxSoundPlayer player(QString{}, module);
        const double heard = playAndRecord(player, wave).second;
        const double againHeard = playAndRecord(player, path("no-such.wav")).second;
        qInstallMessageHandler(before);

        QCOMPARE(heard, 0.0);
        QCOMPARE(againHeard, 0.0);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith(QLatin1String("Tickwell: sounds cannot be played: ")) &&
                     warnings[0].contains(reason) && warnings[0].contains(QFileInfo(module).fileName()),
                 qPrintable(warnings[0]));
    }

    // From here on no sound server answers.
    void alsaWhenNoServerAnswers() {
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + path("no-server")));
        const QString output = path("alsa-output.raw");
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsaFileConfig(output)));

        const QString wave = path("tone.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0.5);
        TLinuxSoundPlayer player(QString{});
        player.playWaveFile(wave);

        // The device took the tone's float samples, and they are not silence.
        QFile played(output);
        QVERIFY(played.open(QIODevice::ReadOnly));
        const QByteArray bytes = played.readAll();
        QVERIFY2(bytes.size() >= qsizetype(0.5 * 44100 * sizeof(float)), qPrintable(QString::number(bytes.size())));
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        float peak = 0;
        for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(float)); ++i)
            peak = std::max(peak, std::abs(samples[i]));
        QVERIFY2(peak > 0.4f && peak <= 0.51f, qPrintable(QString::number(peak)));
    }

    void noDeviceReturnsAtOnce() {
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + path("no-server")));
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(m_noDeviceConfig));
        const QString wave = path("tone.wav");
        writeTone(wave, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, ToneSeconds);
        TLinuxSoundPlayer player(QString{});
        QElapsedTimer timer;
        timer.start();
        player.playWaveFile(wave);
        player.playWaveFile(path("no-such.wav"));
        // Well under the length of the sound: nothing waited for a device.
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"
