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
#include "settings/settings_store.h"
#include "ui/about/about_box.h"
#include "ui/common/error_box.h"
#include "ui/common/user_prompts.h"
#include "ui/main_window/main_window.h"
#include "ui/widget/frm_remind.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QSessionManager>
#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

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

// The running program may be busy for a while: a sound plays to its end before anything else runs.
constexpr int AnswerTimeoutMs = 30'000;

int printed(const TCommandReply& reply) {
    std::fwrite(reply.out.constData(), 1, size_t(reply.out.size()), stdout);
    std::fwrite(reply.err.constData(), 1, size_t(reply.err.size()), stderr);
    std::fflush(stdout);
    return reply.exitCode;
}

// Hands the command to the running program; nullopt when none runs (this one holds the lock then).
std::optional<TCommandReply> askRunningProgram(TSingleInstance& instance, const QStringList& arguments) {
    try {
        if (instance.claimWithoutServing())
            return std::nullopt;
    } catch (const ETickwellError& error) {
        return commandFailed(1, error.message());
    }
    const std::optional<QByteArray> answer = instance.ask(encodeCommandRequest(arguments), AnswerTimeoutMs);
    const std::optional<TCommandReply> reply = answer ? decodeCommandReply(*answer) : std::nullopt;
    return reply ? *reply : commandFailed(1, QStringLiteral("Tickwell is running but does not answer"));
}

// A list command: through the running program, else on the files themselves under the instance lock.
int runListCommand(int& argc, char** argv, const TCommand& command, const QStringList& arguments) {
    QCoreApplication app(argc, argv);
    const TSystemClock clock;
    TSettingsStore settings(TSettingsStore::userFileName());
    TSingleInstance instance;
    if (const std::optional<TCommandReply> reply =
            askRunningProgram(instance, requestArguments(command, arguments, formsOfTheLists(settings), clock.Date())))
        return printed(*reply);
    try {
        // A writer that may be the first keeps its forms for the lists.
        if (command.action == TCommand::caAdd)
            rememberListForms(settings);
    } catch (const ETickwellError& error) {
        return printed(commandFailed(1, error.message()));
    }
    const TFormatSettings formatSettings = formsOfTheLists(settings);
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
    return printed(runListCommand(
        command, [&](TReminderKind kind) -> TReminderList& { return *lists[kind]; }, formatSettings, clock.Date()));
}

// The forms of the lists from the settings, the desktop's kept as theirs when none are: before any window
// reads a line.
void followListForms(TTickwellApplication& app, TSettingsStore& settings, TUserPrompts& prompts) {
    runGuarded(prompts, [&] { rememberListForms(settings); });
    app.followListForms(settings);
}

void offerConversion(TTickwellApplication& app, TSettingsStore& settings, TUserPrompts& prompts, TfrmMain& frmMain,
                     const TClock& clock) {
    runGuarded(prompts, [&] {
        offerListFormsConversion(
            prompts, settings, [&](TReminderKind kind) -> TReminderList& { return frmMain.list(kind); },
            app.formatSettings(), clock.Date(), [&] { app.followListForms(settings); });
    });
}

} // namespace

int runTickwell(int& argc, char** argv) {
    // A write past a file size limit then fails with its error, which is reported, instead of ending the
    // program with every change since the last save.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::variant<TCommand, TCommandReply> parsed = parseCommandLine(arguments);
    if (const auto* reply = std::get_if<TCommandReply>(&parsed))
        return printed(*reply);
    const TCommand& command = std::get<TCommand>(parsed);
    if (command.action != TCommand::caStart && command.action != TCommand::caShow)
        return runListCommand(argc, argv, command, arguments);
    if (command.action == TCommand::caShow) {
        TSingleInstance probe;
        if (const std::optional<TCommandReply> reply = askRunningProgram(probe, arguments))
            return printed(*reply);
    }

    // The widget keeps its place on the screen and above other windows, which Wayland leaves to the
    // compositor; where X is there too (XWayland), the program uses it unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TTickwellApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tickwell"));
    QApplication::setDesktopFileName(QStringLiteral("com.orvanesoft.Tickwell"));
    // Only the exit command ends the program, never the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    TQtUserPrompts prompts;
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
    TProgramListLocation listLocation;
    // Temporary files of saves that a crash cut short before their rename.
    removeStraySaveFiles(listLocation.listFolder());
    TLinuxSoundPlayer soundPlayer;
    TLinuxDesktopNotifier notifier;
    TLinuxAutostart autostart;
    TLinuxStatusNotifier statusNotifier;
    TLinuxSystemData systemData;
    TRunningProgramFolders folders;
    TSettingsStore settings(TSettingsStore::userFileName());
    followListForms(app, settings, prompts);

    // The main window before the start-up module, whose catch-up reads its lists; all are destroyed last
    // created first.
    TfrmRemind frmRemind(autostart, statusNotifier, prompts, folders, settings);
    QApplication::setWindowIcon(frmRemind.windowIcon());
    TfrmMain frmMain(
        TMainWindowContext{clock, formatSettings, listLocation, soundPlayer, notifier, prompts, folders, settings});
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

    // Commands from later starts, run on the lists the window holds.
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
                std::get<TCommand>(request), [&](TReminderKind kind) -> TReminderList& { return frmMain.list(kind); },
                formatSettings, clock.Date());
        if (reply.changed)
            frmMain.showList(*reply.changed);
        return encodeCommandReply(reply);
    });

    // From here on the lists are loaded and the peers set: an end signal saves like Exit. One that came
    // earlier waits in the pipe until the loop runs.
    TEndSignals endSignals;
    QObject::connect(&endSignals, &TEndSignals::endRequested, &frmRemind, &TfrmRemind::endFromOutside);

    TBootCode bootCode(frmMain, prompts);
    // Asked once the loop runs, so the checks of the seconds go on while the question waits.
    QMetaObject::invokeMethod(
        &app, [&] { offerConversion(app, settings, prompts, frmMain, clock); }, Qt::QueuedConnection);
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
