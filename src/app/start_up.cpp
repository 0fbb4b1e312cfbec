// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include "app/boot_code.h"
#include "app/command_line.h"
#include "app/end_signals.h"
#include "app/list_forms_at_start.h"
#include "app/single_instance.h"
#include "app/window_raiser.h"
#include "model/date_time.h"
#include "model/errors.h"
#include "model/format_settings.h"
#include "platform/linux/linux_autostart.h"
#include "platform/linux/linux_desktop_notifier.h"
#include "platform/linux/linux_sound_player.h"
#include "platform/linux/linux_status_notifier.h"
#include "platform/linux/linux_system_data.h"
#include "platform/program_folders.h"
#include "scheduling/alarm_engine.h"
#include "settings/settings_store.h"
#include "ui/about/about_box.h"
#include "ui/common/cursor_blink_timeout.h"
#include "ui/common/error_box.h"
#include "ui/common/one_box_per_fault.h"
#include "ui/common/translations.h"
#include "ui/common/user_prompts.h"
#include "ui/main_window/alert_channels.h"
#include "ui/main_window/main_window.h"
#include "ui/widget/frm_remind.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <QStringList>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

namespace {

// The application with the regional forms, which follow the desktop's (with the lists' date and time forms
// once the settings are known): filled at start and again when the locale changes or the lists change their
// forms. The change is an event to the application itself, seen here rather than by an application-wide
// event filter, which would be called for every event of the run.
class TTickwellApplication final : public QApplication {
public:
    TTickwellApplication(int& argc, char** argv)
        : QApplication(argc, argv), m_formatSettings(TFormatSettings::fromLocale(QLocale::system())) {}
    const TFormatSettings& formatSettings() const { return m_formatSettings; }
    void followListForms(const TSettingsStore& settings) {
        m_settings = &settings;
        m_formatSettings = formsOfTheLists(settings);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LocaleChange)
            m_formatSettings =
                m_settings ? formsOfTheLists(*m_settings) : TFormatSettings::fromLocale(QLocale::system());
        return QApplication::event(event);
    }

private:
    TFormatSettings m_formatSettings;
    const TSettingsStore* m_settings = nullptr;
};

// Without a display that Qt can open, Qt ends the program while the application is made (it aborts). Its
// messages meanwhile are held back: at that end the user reads one line of the program's and the exit code
// is 1; once the application is made they are passed on as they came.
class TDisplayOpening {
public:
    explicit TDisplayOpening(const QStringList& arguments) {
        s_displays = displaysNamed(arguments).toLocal8Bit();
        s_previous = qInstallMessageHandler(&hold);
    }
    ~TDisplayOpening() {
        qInstallMessageHandler(s_previous);
        passOn({QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg});
    }
    TDisplayOpening(const TDisplayOpening&) = delete;
    TDisplayOpening& operator=(const TDisplayOpening&) = delete;

private:
    struct THeld {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
    };

    // The platform the user asked for and the displays named, taken while the environment is the user's.
    static QString displaysNamed(const QStringList& arguments) {
        QStringList named;
        const qsizetype platform =
            std::max(arguments.indexOf(QLatin1String("-platform")), arguments.indexOf(QLatin1String("--platform")));
        if (platform > 0 && platform + 1 < arguments.size())
            named << QStringLiteral("-platform ") + arguments[platform + 1];
        else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            named << QStringLiteral("QT_QPA_PLATFORM=") + qEnvironmentVariable("QT_QPA_PLATFORM");
        const qsizetype platformNames = named.size();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (!qEnvironmentVariableIsEmpty(name))
                named << QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
        if (named.size() == platformNames)
            named << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return named.join(u", ");
    }
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtFatalMsg) {
            const std::lock_guard lock(s_mutex);
            s_held.push_back({type, context.file, context.function, context.category, context.line, message});
            return;
        }
        // Debug messages show only when the user turned them on (QT_DEBUG_PLUGINS): those still tell what was
        // tried. Qt's other words would only say the same as this line, less plainly.
        qInstallMessageHandler(s_previous);
        passOn({QtDebugMsg});
        std::fprintf(stderr, "tickwell: cannot open the display (%s)\n", s_displays.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    static void passOn(std::initializer_list<QtMsgType> types) {
        // A message without a category or place has none again: the default handler writes "category: " else.
        const auto text = [](const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
        const std::lock_guard lock(s_mutex);
        for (const THeld& held : s_held)
            if (std::find(types.begin(), types.end(), held.type) != types.end())
                qt_message_output(
                    held.type, QMessageLogContext(text(held.file), held.line, text(held.function), text(held.category)),
                    held.message);
        s_held.clear();
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QByteArray s_displays;
    static inline std::mutex s_mutex;
    static inline std::vector<THeld> s_held;
};

// The widget's menu reaches the main window and the About box through this. The box is built at its first
// show: until someone asks for it, its texts need no fonts.
class TProgramPeers final : public TRemindPeers {
public:
    TProgramPeers(TfrmMain& frmMain, const TSystemData& systemData, TUserPrompts& prompts,
                  const TFormatSettings& formatSettings)
        : m_frmMain(frmMain), m_systemData(systemData), m_prompts(prompts), m_formatSettings(formatSettings) {}
    void showMainWindow() override { m_frmMain.showWindow(); }
    bool mainWindowVisible() const override { return m_frmMain.isVisible(); }
    void exitMainWindow() override { m_frmMain.exitRequest(); }
    QStringList saveMainWindowForEnd() override { return m_frmMain.saveForEnd(); }
    void showAboutBox() override {
        if (!m_aboutBox)
            m_aboutBox = std::make_unique<TAboutBox>(m_systemData, m_prompts);
        // The forms may have changed since the box was made.
        m_aboutBox->showListForms(m_formatSettings.described());
        m_aboutBox->show();
        m_aboutBox->raise();
        m_aboutBox->activateWindow();
    }

private:
    TfrmMain& m_frmMain;
    const TSystemData& m_systemData;
    TUserPrompts& m_prompts;
    const TFormatSettings& m_formatSettings;
    std::unique_ptr<TAboutBox> m_aboutBox;
};

// The display's events are read on a thread of Qt's, and the session bus works from another: without one,
// no window would ever be drawn or clicked, and the first call of the bus would wait for good. A start
// while the user's processes are at their limit (a login whose session is full) waits for one a while,
// then says it cannot start. Asked before the application, which starts the display's thread once only.
constexpr int ThreadWaitMs = 60'000;

bool aThreadCanStart() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool waitForAThread() {
    if (aThreadCanStart())
        return true;
    std::fprintf(stderr,
                 "tickwell: no thread can be started (the user's process limit is reached): waiting up to %d s "
                 "for one\n",
                 ThreadWaitMs / 1000);
    for (const QDeadlineTimer deadline(ThreadWaitMs); !deadline.hasExpired();) {
        QThread::msleep(250);
        if (aThreadCanStart())
            return true;
    }
    return false;
}

// The running program answers within moments in every state (a sound plays on its own thread, a box runs
// the event loop); so long is only a stopped or hung program's, or a very busy machine's. A command not
// answered by then is not carried out afterwards, so the message can say so.
constexpr int AnswerTimeoutMs = 5'000;

int printed(const TCommandReply& reply) {
    const bool written =
        std::fwrite(reply.out.constData(), 1, size_t(reply.out.size()), stdout) == size_t(reply.out.size()) &&
        std::fflush(stdout) == 0;
    const int error = errno;
    std::fwrite(reply.err.constData(), 1, size_t(reply.err.size()), stderr);
    if (written)
        return reply.exitCode;
    // A full disk or a closed output: a script must not take the missing lines for an empty list.
    std::fprintf(stderr, "tickwell: cannot write the output: %s\n", std::strerror(error));
    return 1;
}

// Hands the command to the running program; nullopt when none runs (this one holds the lock then).
std::optional<TCommandReply> askRunningProgram(TSingleInstance& instance, const QStringList& arguments) {
    try {
        if (instance.claimWithoutServing())
            return std::nullopt;
    } catch (const ETickwellError& error) {
        return commandFailed(1, error.message());
    }
    const QByteArray request = encodeCommandRequest(arguments);
    // Only arguments far beyond any reminder's (many long options of Qt's) come to this.
    if (request.size() > MaxRequestLine)
        return commandFailed(
            2, QCoreApplication::translate("TCommandLine", "The command is too long for the running Tickwell: %1 bytes "
                                                           "encoded, more than the %2 it takes")
                   .arg(request.size())
                   .arg(MaxRequestLine));
    const std::optional<QByteArray> answer = instance.ask(request, AnswerTimeoutMs);
    const std::optional<TCommandReply> reply = answer ? decodeCommandReply(*answer) : std::nullopt;
    return reply ? *reply
                 : commandFailed(1, QCoreApplication::translate(
                                        "TCommandLine", "Tickwell is running but does not answer; nothing was done"));
}

// A list command: through the running program, else on the files themselves under the instance lock.
int runListCommand(int& argc, char** argv, const TCommand& command, const QStringList& arguments) {
    QCoreApplication app(argc, argv);
    const TTranslations translations;
    const TSystemClock clock;
    TSettingsStore settings(TSettingsStore::userFileName());
    // Reading a key makes the settings file, as the registry makes a key: a command that changes nothing
    // leaves no file behind, so without one the desktop's forms are the lists'.
    const bool settingsKept = QFileInfo::exists(TSettingsStore::userFileName());
    const TFormatSettings formatSettings = settingsKept ? formsOfTheLists(settings) : formsOfTheLists(std::nullopt);
    TSingleInstance instance;
    if (const std::optional<TCommandReply> reply =
            askRunningProgram(instance, requestArguments(command, arguments, formatSettings, clock.Date())))
        return printed(*reply);
    const TProgramListLocation location;
    std::array<std::unique_ptr<TReminderList>, ReminderKindCount> lists;
    for (const TReminderKind kind : AllReminderKinds)
        lists[kind] = std::make_unique<TReminderList>(kind, location);
    try {
        for (const TReminderKind kind : AllReminderKinds)
            lists[kind]->load();
    } catch (const ETickwellError& error) {
        return printed(commandFailed(1, error.message()));
    }
    TCommandReply reply = runListCommand(
        command, [&](TReminderKind kind) -> TReminderList& { return *lists[kind]; }, formatSettings, clock.Now());
    // The first writer keeps its forms for the lists. The line is in the file already: a failure here is said,
    // not reported as the add's, which a retry would make twice.
    if (reply.exitCode == 0 && (command.action == TCommand::caAdd || command.action == TCommand::caIn)) {
        try {
            rememberListForms(settings);
        } catch (const ETickwellError& error) {
            reply.err += commandFailed(1, error.message()).err;
        }
    }
    return printed(reply);
}

// The forms of the lists from the settings, the desktop's kept as theirs when none are: before any window
// reads a line.
void followListForms(TTickwellApplication& app, TSettingsStore& settings, TUserPrompts& prompts) {
    runGuarded(prompts, [&] { rememberListForms(settings); });
    app.followListForms(settings);
}

void offerConversion(TTickwellApplication& app, TSettingsStore& settings, TUserPrompts& prompts, TAlarmEngine& engine,
                     TfrmMain& frmMain, const TClock& clock) {
    runGuarded(prompts, [&] {
        offerListFormsConversion(
            prompts, settings, [&](TReminderKind kind) -> TReminderList& { return engine.list(kind); },
            app.formatSettings(), clock.Date(),
            [&] {
                app.followListForms(settings);
                for (const TReminderKind kind : AllReminderKinds)
                    frmMain.showList(kind);
            });
    });
}

} // namespace

int runTickwell(int& argc, char** argv) {
    // A write past a file size limit then fails with its error, which is reported, instead of ending the
    // program with every change since the last save.
    std::signal(SIGXFSZ, SIG_IGN);

    QByteArrayList argvBytes;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        argvBytes << QByteArray(argv[i]);
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::variant<TCommand, TCommandReply> parsed = parseProgramArguments(argvBytes);
    if (std::holds_alternative<TCommandReply>(parsed)) {
        // The help and the errors of the options, said again in the user's language, which needs an application.
        QCoreApplication app(argc, argv);
        const TTranslations translations;
        return printed(std::get<TCommandReply>(parseProgramArguments(argvBytes)));
    }
    const TCommand& command = std::get<TCommand>(parsed);
    if (command.action != TCommand::caStart && command.action != TCommand::caShow)
        return runListCommand(argc, argv, command, arguments);
    if (command.action == TCommand::caShow) {
        TSingleInstance probe;
        if (const std::optional<TCommandReply> reply = askRunningProgram(probe, arguments))
            return printed(*reply);
    }

    if (!waitForAThread()) {
        std::fprintf(stderr,
                     "tickwell: cannot start: no thread could be started for %d s (the user's process limit, "
                     "ulimit -u, is reached)\n",
                     ThreadWaitMs / 1000);
        return 1;
    }
    // The widget keeps its place on the screen and above other windows, which Wayland leaves to the
    // compositor; where X is there too (XWayland), the program uses it unless told otherwise.
    std::optional<TDisplayOpening> opening(std::in_place, arguments);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TTickwellApplication app(argc, argv);
    opening.reset();
    const TTranslations translations;
    QApplication::setApplicationName(QStringLiteral("Tickwell"));
    QApplication::setDesktopFileName(QStringLiteral("com.orvanesoft.Tickwell"));
    // Only the exit command ends the program, never the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    TQtUserPrompts boxes;
    TOneBoxPerFault prompts(boxes);
    // A second start hands over to the first before it touches any setting, file or tray.
    TSingleInstance instance;
    bool first = false;
    // Without a lock a second instance could not be told from the first: said, and no start.
    if (!runGuarded(prompts, [&] { first = instance.claim(); }))
        return 1;
    if (!first)
        return 0;

    const TFormatSettings& formatSettings = app.formatSettings();
    TSystemClock clock;
    TCursorBlinkTimeout cursorBlinkTimeout(clock);
    TProgramListLocation listLocation;
    // Temporary files of saves that a crash cut short before their rename.
    removeStraySaveFiles(listLocation.listFolder());
    TLinuxSoundPlayer soundPlayer;
    TLinuxDesktopNotifier notifier;
    TLinuxAutostart autostart;
    TLinuxStatusNotifier statusNotifier(QDBusConnection::sessionBus());
    TLinuxSystemData systemData;
    TRunningProgramFolders folders;
    TSettingsStore settings(TSettingsStore::userFileName());
    followListForms(app, settings, prompts);

    // The main window before the start-up module, whose catch-up reads the engine's lists as the window has
    // them loaded; all are destroyed last created first.
    TfrmRemind frmRemind(autostart, statusNotifier, prompts, folders, settings);
    QApplication::setWindowIcon(frmRemind.windowIcon());
    const TAlertChannels channels(soundPlayer, notifier, prompts, settings);
    TAlarmEngine engine(TAlarmEngineContext{clock, formatSettings, listLocation, channels.channels()});
    TfrmMain frmMain(TMainWindowContext{clock, formatSettings, engine, prompts, folders, settings});
    QObject::connect(&engine, &TAlarmEngine::nextReminderChanged, &frmRemind, &TfrmRemind::showNextReminder);
    TProgramPeers peers(frmMain, systemData, prompts, formatSettings);
    frmRemind.setPeers(&peers);
    TWindowRaiser raiser([&peers] { peers.showMainWindow(); });

    // Queued: what it opens (and any box it shows) runs after the request is read, not inside it.
    QObject::connect(&instance, &TSingleInstance::raiseRequested, &raiser, &TWindowRaiser::bringForward,
                     Qt::QueuedConnection);
    // Closed before the loop runs (an end asked for during the catch-up): the loop does not start.
    bool closed = false;
    QObject::connect(&frmRemind, &TfrmRemind::closed, &app, [&closed] {
        closed = true;
        // exit, not quit: quit first asks every window to close, and the main window's close only hides
        // it, which would cancel an end asked for while the window shows.
        QCoreApplication::exit(0);
    });
    // At log-out the session's commit saves like Exit, refused while the main window shows or a list cannot
    // be saved. (Saving the session's state is no question to refuse: cancelling there would only disturb the
    // session manager's checkpoints.)
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmRemind, &TfrmRemind::commitDataRequest);

    // Commands from later starts, run on the engine's lists, which the window shows.
    instance.setRequestHandler([&](const QByteArray& line) {
        const std::optional<QStringList> requested = decodeCommandRequest(line);
        if (!requested)
            return QByteArray();
        const std::variant<TCommand, TCommandReply> request = parseCommandLine(*requested);
        TCommandReply reply;
        if (const auto* answer = std::get_if<TCommandReply>(&request))
            reply = *answer;
        else if (std::get<TCommand>(request).action == TCommand::caShow ||
                 std::get<TCommand>(request).action == TCommand::caStart)
            frmMain.showWindow();
        else
            reply = runListCommand(
                std::get<TCommand>(request), [&](TReminderKind kind) -> TReminderList& { return engine.list(kind); },
                formatSettings, clock.Now());
        if (reply.changed)
            frmMain.showList(*reply.changed);
        return encodeCommandReply(reply);
    });

    // From here on the lists are loaded and the peers set: an end signal saves like Exit. One that came
    // earlier waits in the pipe until the loop runs.
    TEndSignals endSignals;
    QObject::connect(&endSignals, &TEndSignals::endRequested, &frmRemind, &TfrmRemind::endFromOutside);

    TBootCode bootCode(engine, prompts);
    // Asked once the loop runs, so the checks of the seconds go on while the question waits.
    QMetaObject::invokeMethod(
        &app, [&] { offerConversion(app, settings, prompts, engine, frmMain, clock); }, Qt::QueuedConnection);
    if (command.action == TCommand::caShow)
        frmMain.showWindow();
    // Said once the loop runs, so the checks of the seconds go on while the box waits.
    if (const QString unserved = instance.serveError(); !unserved.isEmpty())
        QMetaObject::invokeMethod(
            &app, [&prompts, unserved] { showErrorBox(prompts, unserved); }, Qt::QueuedConnection);
    if (!closed)
        QApplication::exec();
    frmRemind.setPeers(nullptr);
    return 0;
}
