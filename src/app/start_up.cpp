// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include "app/boot_code.h"
#include "app/single_instance.h"
#include "app/window_raiser.h"
#include "model/date_time.h"
#include "model/format_settings.h"
#include "platform/linux/linux_autostart.h"
#include "platform/linux/linux_sound_player.h"
#include "platform/linux/linux_system_data.h"
#include "platform/program_folders.h"
#include "ui/about/about_box.h"
#include "ui/common/error_box.h"
#include "ui/main_window/main_window.h"
#include "ui/widget/frm_remind.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QSessionManager>

namespace {

// The regional forms follow the desktop's: filled at start and again when the locale changes.
class TLocaleWatcher : public QObject {
public:
    explicit TLocaleWatcher(TFormatSettings& formatSettings) : m_formatSettings(formatSettings) {
        refresh();
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LocaleChange)
            refresh();
        return QObject::eventFilter(watched, event);
    }

private:
    void refresh() { m_formatSettings = TFormatSettings::fromLocale(QLocale::system()); }
    TFormatSettings& m_formatSettings;
};

// The widget's menu reaches the main window and the About box through this.
class TProgramPeers final : public TRemindPeers {
public:
    TProgramPeers(TfrmMain& frmMain, TAboutBox& aboutBox) : m_frmMain(frmMain), m_aboutBox(aboutBox) {}
    void ShowMainWindow() override { m_frmMain.ShowWindow(); }
    bool MainWindowVisible() const override { return m_frmMain.isVisible(); }
    void CancelAll() override { m_frmMain.CancelAll(); }
    void CloseMainWindow() override { m_frmMain.CloseRequest(); }
    void ShowAboutBox() override {
        m_aboutBox.show();
        m_aboutBox.raise();
        m_aboutBox.activateWindow();
    }

private:
    TfrmMain& m_frmMain;
    TAboutBox& m_aboutBox;
};

} // namespace

int RunTickwell(int& argc, char** argv) {
    // The widget keeps its place on the screen and above other windows, which Wayland leaves to the
    // compositor; where X is there too (XWayland), the program uses it unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tickwell"));
    QApplication::setDesktopFileName(QStringLiteral("com.orvanesoft.Tickwell"));
    // Only the exit command ends the program, never the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start hands over to the first before it touches any setting, file or tray.
    TSingleInstance instance;
    bool first = false;
    // Without a lock a second instance could not be told from the first: said, and no start.
    if (!RunGuarded([&] { first = instance.claim(); }))
        return 1;
    if (!first)
        return 0;

    TFormatSettings formatSettings;
    TLocaleWatcher localeWatcher(formatSettings);
    TSystemClock clock;
    TProgramListLocation listLocation;
    TLinuxSoundPlayer soundPlayer;
    TLinuxAutostart autostart;
    TLinuxSystemData systemData;
    TWindowRaiser raiser;

    // The four long-lived objects, in this order; they are destroyed last created first.
    TfrmRemind frmRemind(autostart);
    QApplication::setWindowIcon(frmRemind.windowIcon());
    TAboutBox aboutBox(systemData);
    TfrmMain frmMain(TMainWindowContext{clock, formatSettings, listLocation, soundPlayer});
    TProgramPeers peers(frmMain, aboutBox);
    frmRemind.setPeers(&peers);

    QObject::connect(&instance, &TSingleInstance::raiseRequested, &raiser, &TWindowRaiser::bringForward);
    QObject::connect(&frmRemind, &TfrmRemind::closed, &app, &QCoreApplication::quit);
    // The session's question at log-out is the widget's close query. (Saving the session's state is no
    // question to refuse: cancelling there would only disturb the session manager's checkpoints.)
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmRemind, &TfrmRemind::commitDataRequest);

    TBootCode bootCode(frmMain);
    QApplication::exec();
    frmRemind.setPeers(nullptr);
    return 0;
}
