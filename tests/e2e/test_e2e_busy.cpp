// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program while it is busy: a long alarm sound playing on a PulseAudio server of the test's own
// (with a null sink), a box open, the process stopped. Runs under with_pulseaudio.sh and with-x-display;
// the program runs on the real clock, its reminder due a few seconds after it has started.
#include "e2e/x_session.h"
#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/format_settings.h"
#include "model/reminder_line.h"
#include "support/notification_server.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <csignal>
#include <numbers>
#include <optional>

namespace {

constexpr int StartTimeoutMs = 30000; // a sanitized build starts slowly
// Every command is answered within this, in every state of the program.
constexpr qint64 AnswerLimitMs = 2000;

bool isWidget(const TXWindow& w) {
    return w.topLevel && !w.overrideRedirect && w.geometry.size() == QSize(32, 32);
}
bool isBox(const TXWindow& w) {
    return w.topLevel && w.type.endsWith(QLatin1String("DIALOG")) && w.name == "Tickwell";
}

// A 440 Hz tone of the given length: a 16-bit mono wave file at 8 kHz, written out byte by byte.
QByteArray toneWave(int seconds) {
    constexpr int Rate = 8000;
    const quint32 dataBytes = quint32(seconds) * Rate * 2;
    QByteArray wave;
    const auto put = [&wave](auto value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        wave.append(bytes, sizeof value);
    };
    const auto put32 = [&put](quint32 value) { put(value); };
    const auto put16 = [&put](quint16 value) { put(value); };
    wave.append("RIFF");
    put32(36 + dataBytes);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1);
    put32(Rate);
    put32(Rate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(dataBytes);
    for (quint32 i = 0; i < dataBytes / 2; ++i)
        put16(quint16(qint16(std::lround(9000 * std::sin(2 * std::numbers::pi * 440.0 * i / Rate)))));
    return wave;
}

// Streams that play on the test's sound server now.
bool soundPlaying() {
    return !XSession::run(QStringLiteral("pactl"),
                          {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                .trimmed()
                .isEmpty();
}

} // namespace

class TestEndToEndBusy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_builtExe = builtProgram();
        QVERIFY2(!m_builtExe.isEmpty() && onXDisplay(), "TICKWELL_EXE names the built program, run on an X display");
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run through with_pulseaudio.sh");
        m_fs = TFormatSettings::fromLocale(QLocale::system());
    }

    void init() {
        TProgramCopy copy = copyProgram(m_builtExe);
        QVERIFY(!copy.exe.isEmpty());
        m_root = std::move(copy.root);
        m_exe = copy.exe;
        m_env = copy.env;
        m_listDir = QFileInfo(copy.appDir).isWritable() ? copy.appDir : m_root->path() + "/home/.local/share/Tickwell";
        m_ini = m_root->path() + "/home/.config/Orvanesoft/Tickwell.conf";
    }

    // While a long sound plays, the command line is answered at once, and what it adds is added once; an end
    // asked for then (SIGTERM, as at log-out) ends the program soon, the sound with it, the lists saved.
    void commandsWhileASoundPlays_data() {
        QTest::addColumn<bool>("catchUp");
        QTest::newRow("at its second") << false;
        // Before the program's event loop has first run.
        QTest::newRow("caught up at start") << true;
    }
    void commandsWhileASoundPlays() {
        QFETCH(bool, catchUp);
        playOneTimeSound(20);
        if (catchUp) {
            // Earlier today (or, in the day's first second, due now).
            QFile list(m_listDir + "/Message.lst");
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(toListText(TimeToStr(TTime::fromHMS(0, 0, 0), m_fs)) + "-" +
                       toListText(DateToStr(QDate::currentDate(), m_fs)) + "--Twenty seconds of sound\r\n");
        }
        TProgramProcess program(m_exe, m_env);
        if (!catchUp)
            QVERIFY(!addReminderSoon(program, "Twenty seconds of sound").isNull());
        QVERIFY2(program.waitUntil([] { return soundPlaying(); }, StartTimeoutMs), "the sound did not start");

        TRun run = timedCli({"--list", "once"});
        qInfo("--list answered in %lld ms", run.elapsedMs);
        QVERIFY2(run.elapsedMs < AnswerLimitMs, qPrintable(QString::number(run.elapsedMs)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.endsWith("\tTwenty seconds of sound\n"), run.out.constData());
        run = timedCli({"--add", "weekly", "Friday", "17:00", "Added during the sound"});
        qInfo("--add answered in %lld ms", run.elapsedMs);
        QVERIFY2(run.elapsedMs < AnswerLimitMs, qPrintable(QString::number(run.elapsedMs)));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QByteArray added =
            toListText(TimeToStr(TTime::fromHMS(17, 0, 0), m_fs)) + "-Friday--Added during the sound";
        QCOMPARE(readFile(m_listDir + "/DayMessage.lst").count(added), 1);
        // All that while the sound played, and its box waits for its end.
        QVERIFY(soundPlaying());
        QVERIFY(!find(XSession::visibleWindows(program.pid()), isBox));

        QElapsedTimer ending;
        ending.start();
        ::kill(pid_t(program.pid()), SIGTERM);
        QCOMPARE(program.waitExit(10000), 0);
        qInfo("ended %lld ms after SIGTERM", ending.elapsed());
        QVERIFY2(ending.elapsed() < 5000, qPrintable(QString::number(ending.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!soundPlaying(), 5000);
        QCOMPARE(readFile(m_listDir + "/DayMessage.lst").count(added), 1);
    }

    // The desktop notification goes out at the reminder's second, while the sound plays; the box opens only
    // once the sound has ended, and the command line is answered while it is open.
    void notificationAtTheAlertsMomentBoxAfterTheSound() {
        constexpr int SoundSeconds = 10;
        TNotificationServer server;
        const TNotificationBus bus(server);
        QVERIFY(bus.isReady());
        QSettings(m_ini, QSettings::IniFormat).setValue("Tray/TrayIcon/Notify", "1");
        playOneTimeSound(SoundSeconds);
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        TProgramProcess program(m_exe, m_env);
        const QDateTime due = addReminderSoon(program, "Ten seconds of sound");
        QVERIFY(!due.isNull());

        QTRY_VERIFY_WITH_TIMEOUT(!server.calls.isEmpty(), int(msecsUntil(due)) + 10000);
        const qint64 late = server.calls[0].receivedAtMSecs - due.toMSecsSinceEpoch();
        qInfo("notified %lld ms after the due second began", late);
        QVERIFY2(late >= -100 && late <= 1000, qPrintable(QString::number(late)));
        QCOMPARE(server.calls[0].summary, QStringLiteral("REMINDER"));
        QCOMPARE(server.calls[0].body, QStringLiteral("Ten seconds of sound"));
        QVERIFY(program.waitUntil([] { return soundPlaying(); }, 10000));
        QVERIFY(!find(XSession::visibleWindows(program.pid()), isBox));

        const auto box = program.waitUntil([&] { return find(XSession::visibleWindows(program.pid()), isBox); },
                                           SoundSeconds * 1000 + 20000);
        QVERIFY(box);
        const qint64 boxAfter = QDateTime::currentMSecsSinceEpoch() - due.toMSecsSinceEpoch();
        qInfo("box seen %lld ms after the due second began", boxAfter);
        QVERIFY2(boxAfter >= SoundSeconds * 1000, qPrintable(QString::number(boxAfter)));
        QVERIFY(!soundPlaying());
        QCOMPARE(server.calls.size(), 1);

        const TRun run = timedCli({"--list"});
        QVERIFY2(run.elapsedMs < AnswerLimitMs, qPrintable(QString::number(run.elapsedMs)));
        QCOMPARE(run.exitCode, 0);
        ::kill(pid_t(program.pid()), SIGTERM);
        QCOMPARE(program.waitExit(10000), 0);
    }

    // A command whose client gave up waiting (the program was stopped meanwhile) is not carried out when
    // the program goes on: the client said so, and a retry adds the line once.
    void commandGivenUpIsNotCarriedOut() {
        TProgramProcess program(m_exe, m_env);
        QVERIFY(
            program.waitUntil([&] { return find(XSession::visibleWindows(program.pid()), isWidget); }, StartTimeoutMs));
        QCOMPARE(timedCli({"--list"}).exitCode, 0); // the loop runs
        const QStringList add{"--add", "monthly", "3", "8:00", "Given up"};
        const QByteArray line = toListText(TimeToStr(TTime::fromHMS(8, 0, 0), m_fs)) + "-3--Given up";

        ::kill(pid_t(program.pid()), SIGSTOP);
        TRun run = timedCli(add);
        ::kill(pid_t(program.pid()), SIGCONT);
        qInfo("gave up after %lld ms", run.elapsedMs);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("tickwell: Tickwell is running but does not answer; nothing was done.\n"));
        QVERIFY2(run.elapsedMs < 10000, qPrintable(QString::number(run.elapsedMs)));

        // The program has read the given-up request by the time it answers the next ones.
        run = timedCli({"--list", "monthly"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        run = timedCli(add);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(timedCli({"--list", "monthly"}).out.count("Given up"), 1);
        QCOMPARE(readFile(m_listDir + "/MonthMessage.lst").count(line), 1);
        ::kill(pid_t(program.pid()), SIGTERM);
        QCOMPARE(program.waitExit(10000), 0);
    }

private:
    struct TRun {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
        qint64 elapsedMs = -1;
    };
    // One command line of the program, to its end, and how long it took.
    TRun timedCli(const QStringList& args) const {
        QProcess process;
        process.setProcessEnvironment(m_env);
        QElapsedTimer timer;
        timer.start();
        process.start(m_exe, args);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError(), timer.elapsed()};
    }

    // The one-time reminders' sound: a tone file of that many seconds, switched on.
    void playOneTimeSound(int seconds) {
        const QString wave = m_root->filePath("tone.wav");
        QFile file(wave);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(toneWave(seconds));
        file.close();
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue("Events/Alarm Sound/WaveFileName1", wave);
        ini.setValue("Events/Play Sound1/Play", "1");
    }

    // Once the program runs, a one-time reminder due a few whole seconds ahead, added through it; its due
    // second, or null when the program did not come up in time for it.
    QDateTime addReminderSoon(TProgramProcess& program, const QString& message) {
        if (!program.waitUntil([&] { return find(XSession::visibleWindows(program.pid()), isWidget); }, StartTimeoutMs))
            return {};
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime due = now.addMSecs(5000 - now.time().msec());
        const TTime time = TTime::fromHMS(due.time().hour(), due.time().minute(), due.time().second());
        const TRun run = timedCli({"--add", "once", DateToStr(due.date(), m_fs), TimeToStr(time, m_fs), message});
        if (run.exitCode != 0 || msecsUntil(due) < 1000) {
            qWarning("the reminder was added %lld ms before its second: %s", msecsUntil(due), run.err.constData());
            return {};
        }
        return due;
    }

    static qint64 msecsUntil(const QDateTime& moment) { return QDateTime::currentDateTime().msecsTo(moment); }

    template <typename Pred> static std::optional<TXWindow> find(const QList<TXWindow>& windows, Pred pred) {
        for (const TXWindow& w : windows)
            if (pred(w))
                return w;
        return std::nullopt;
    }

    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    QString m_builtExe;
    TFormatSettings m_fs;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_exe;
    QString m_listDir;
    QString m_ini;
    QProcessEnvironment m_env;
};

QTEST_MAIN(TestEndToEndBusy)
#include "test_e2e_busy.moc"
