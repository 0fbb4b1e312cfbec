// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/errors.h"
#include "platform/autostart.h"
#include "platform/linux/linux_autostart.h"
#include "platform/linux/linux_status_notifier.h"
#include "platform/program_folders.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/mnemonics.h"
#include "support/recording_prompts.h"
#include "support/scoped_environment.h"
#include "support/stored_text.h"
#include "support/test_program_folders.h"
#include "support/tray_host.h"
#include "ui/widget/frm_remind.h"
#include "ui/widget/remind_menu.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRubberBand>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <csignal>
#include <unistd.h>

namespace {

class TFakeAutostart final : public TAutostart {
public:
    void addRunEntry(const QString& executablePath) override { calls << QStringLiteral("add ") + executablePath; }
    void deleteRunEntry() override { calls << QStringLiteral("delete"); }
    QStringList calls;
};

// Records what the widget asks of the main window and the About box, in order.
class TFakePeers final : public TRemindPeers {
public:
    void showMainWindow() override {
        calls << QStringLiteral("show");
        visible = true;
    }
    bool mainWindowVisible() const override { return visible; }
    // Fails as the main window does when a list cannot be saved: nothing else is done.
    void exitMainWindow() override {
        calls << QStringLiteral("exit");
        if (!saveError.isEmpty())
            throw EFCreateError(saveError);
        visible = false;
    }
    QStringList saveMainWindowForEnd() override {
        calls << QStringLiteral("save for end");
        return saveError.isEmpty() ? QStringList() : QStringList{saveError};
    }
    QString saveError;
    void showAboutBox() override { calls << QStringLiteral("about"); }
    QStringList calls;
    bool visible = false;
};

QAction* item(const TfrmRemind& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

QSystemTrayIcon* trayIcon(const TfrmRemind& form) {
    return form.findChild<QSystemTrayIcon*>();
}

// A desktop whose tray speaks D-Bus: the tests' tray on a private session bus, and the program's item there.
struct TDBusDesktop {
    TPrivateBus bus;
    QDBusConnection connection{QDBusConnection::connectToBus(bus.address(), QStringLiteral("widget"))};
    std::unique_ptr<TLinuxStatusNotifier> notifier = std::make_unique<TLinuxStatusNotifier>(connection);
    TTrayHost tray{bus.address()};
    // The tray started, and the item has heard of its watcher: an icon asked for before that would go to Qt's
    // X tray icon instead.
    bool startTray(const QStringList& options = {}) {
        return tray.start(options) &&
               QTest::qWaitFor([this] { return notifier->state() != TStatusNotifier::snNoWatcher; });
    }
    ~TDBusDesktop() {
        notifier.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
    }
};

const QString NoOpener = QStringLiteral("a program that opens it in the browser, such as xdg-open, is needed");

} // namespace

class TestFrmRemind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // On an X display the wrapper starts a tray host; it may still be taking over the tray.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
    }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<TSettingsStore>(m_dir->filePath(QStringLiteral("Tickwell.conf")));
        m_prompts = TRecordingPrompts();
        m_folders.folder.clear();
    }
    void cleanup() { QCOMPARE(m_errors, QStringList()); }

    void firstStart() {
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), QPoint(430, 154));
        QCOMPARE(form.size(), QSize(32, 32));
        QVERIFY(form.windowTitle().isEmpty());
        QCOMPARE(form.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
                 Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
        QCOMPARE(form.toolTip(), QStringLiteral("Tickwell: Right click for Menu"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("imgStart"))->geometry(), QRect(0, 0, 32, 32));
        QCOMPARE(form.trayIconShown(), QSystemTrayIcon::isSystemTrayAvailable());
        QCOMPARE(trayIcon(form)->toolTip(), QStringLiteral("Tickwell: Right Click for Menu"));

        QStringList captions;
        for (QAction* action : form.menu()->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions,
                 (QStringList{"Tickwell", "-", "&Do Not Show On Desktop", "Do &Not Show In Tray", "Start With &Login",
                              "Show Noti&fications", "-", "&Help", "&About Tickwell", "-", "E&xit Tickwell"}));
        QCOMPARE(autostart.calls, QStringList());

        // Kept as it always was: the program's folder and the old file name, whatever this file is called.
        QCOMPARE(settings().read(SettingsKeys::PathName, QString()),
                 ProgramFolders::executableFolder() + QStringLiteral("/Tickwell.exe"));
    }

    // A value the store cannot read as text is told once and read as its default; the rest of the creation runs.
    void unreadableValueReadsAsItsDefault() {
        {
            QFile ini(settings().fileName());
            QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Tray]\nTrayIcon\\TrayShow=1, 2\nStart\\StartWithWindows=1\n");
        }
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QCOMPARE(m_errors, QStringList{QStringLiteral("Invalid data type for 'TrayShow'.")});
        m_errors.clear();
        QVERIFY(form.isVisible());
        QCOMPARE(item(form, "DoNotShowInTray1")->text(), TRemindMenu::DoNotShowInTrayCaption());
        QCOMPARE(item(form, "Windows1")->text(), TRemindMenu::DoNotStartWithLoginCaption());
        QCOMPARE(settings().read(SettingsKeys::PathName, QStringLiteral("absent")),
                 ProgramFolders::executableFolder() + QStringLiteral("/Tickwell.exe"));
    }

    void noTrayKeepsTheWidget() {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this desktop has a tray");
        settings().write(SettingsKeys::NotShowOnDesktopWritten, true);
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(form.isVisible());
        QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::DoNotShowOnDesktopCaption());
        // The icon stays asked for: it comes once a tray host takes over (a panel started after the program).
        QVERIFY(trayIcon(form)->isVisible());
        QVERIFY(!form.trayIconShown());
        // Taking the widget off the desktop would leave nothing to reach the program by.
        item(form, "Hide1")->trigger();
        QVERIFY(form.isVisible());
        QVERIFY(!form.trayIconShown());
    }

    void toggles_data() {
        QTest::addColumn<QString>("notShowOnDesktop"); // stored before the start, "" for none
        QTest::addColumn<QString>("trayShow");
        QTest::addColumn<QString>("click"); // object name of the item clicked, "" for none
        QTest::addColumn<bool>("widgetShown");
        QTest::addColumn<bool>("trayShown");
        QTest::addColumn<QString>("desktopCaption");
        QTest::addColumn<QString>("trayCaption");
        QTest::addColumn<QString>("storedNotShowOnDesktop");
        QTest::addColumn<QString>("storedTrayShow");

        const QString onDesk = TRemindMenu::DoNotShowOnDesktopCaption();
        const QString offDesk = TRemindMenu::ShowOnDesktopCaption();
        const QString inTray = TRemindMenu::DoNotShowInTrayCaption();
        const QString outTray = TRemindMenu::ShowInTrayCaption();
        // clang-format off
        QTest::newRow("stored hidden widget")       << "1" << ""  << ""                 << false << true  << offDesk << inTray  << "1" << "absent";
        QTest::newRow("stored neither present")     << "1" << "0" << ""                 << true  << false << onDesk  << outTray << "1" << "0";
        QTest::newRow("widget off the desktop")     << ""  << ""  << "Hide1"            << false << true  << offDesk << inTray  << "1" << "1";
        QTest::newRow("widget back on the desktop") << "1" << ""  << "Hide1"            << true  << true  << onDesk  << inTray  << "0" << "absent";
        QTest::newRow("icon out of the tray")       << ""  << ""  << "DoNotShowInTray1" << true  << false << onDesk  << outTray << "absent" << "0";
        QTest::newRow("icon back in the tray")      << ""  << "0" << "DoNotShowInTray1" << true  << true  << onDesk  << inTray  << "absent" << "1";
        QTest::newRow("widget off brings the icon") << ""  << "0" << "Hide1"            << false << true  << offDesk << inTray  << "1" << "1";
        QTest::newRow("icon out brings the widget") << "1" << ""  << "DoNotShowInTray1" << true  << false << onDesk  << outTray << "1" << "0";
        // clang-format on
    }
    void toggles() {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("needs a desktop with a tray");
        QFETCH(QString, notShowOnDesktop);
        QFETCH(QString, trayShow);
        QFETCH(QString, click);
        {
            // Written as another case of the ident than the widget reads: one value.
            const TStringKey otherCase{
                SettingsKeys::TrayKey, QLatin1String("trayicon"), QLatin1String("notshowondesktop"), {}};
            if (!notShowOnDesktop.isEmpty())
                settings().write(otherCase, notShowOnDesktop);
            if (!trayShow.isEmpty())
                settings().write(asStoredText(SettingsKeys::TrayShow), trayShow);
        }
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        if (!click.isEmpty())
            item(form, click.toLatin1().constData())->trigger();

        QTEST(form.isVisible(), "widgetShown");
        QTEST(form.trayIconShown(), "trayShown");
        QTEST(item(form, "Hide1")->text(), "desktopCaption");
        QTEST(item(form, "DoNotShowInTray1")->text(), "trayCaption");
        QTEST(stored(SettingsKeys::NotShowOnDeskTopRead), "storedNotShowOnDesktop");
        QTEST(stored(SettingsKeys::TrayShow), "storedTrayShow");
        QVERIFY(form.isVisible() || form.trayIconShown());
    }

    // Alt and a letter opens one item, in every state the toggles can show; every item but the first (the
    // program's own name) has its letter.
    void menuMnemonicsAreUnique() {
        TRemindMenu menu(nullptr);
        for (int state = 0; state < 16; ++state) {
            menu.showOnDesktop(state & 1);
            menu.showInTray(state & 2);
            menu.showStartWithLogin(state & 4);
            menu.showNotifications(state & 8);
            const QStringList shared = sharedMnemonics(menu);
            QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
            for (QAction* action : menu.actions())
                if (!action->isSeparator() && action != menu.MainForm1)
                    QVERIFY2(!QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        }
    }

    void notificationsToggle() {
        TFakeAutostart autostart;
        {
            TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
            QAction* notify1 = item(form, "Notify1");
            QCOMPARE(notify1->text(), QStringLiteral("Show Noti&fications"));
            notify1->trigger();
            QCOMPARE(notify1->text(), QStringLiteral("Do not Show Noti&fications"));
            QCOMPARE(stored(SettingsKeys::Notify), QStringLiteral("1"));
        }
        // The caption follows the stored flag at the next start.
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QAction* notify1 = item(form, "Notify1");
        QCOMPARE(notify1->text(), QStringLiteral("Do not Show Noti&fications"));
        notify1->trigger();
        QCOMPARE(notify1->text(), QStringLiteral("Show Noti&fications"));
        QCOMPARE(stored(SettingsKeys::Notify), QStringLiteral("0"));
        QCOMPARE(autostart.calls, QStringList());
    }

    void startWithLogin() {
        TFakeAutostart autostart;
        {
            TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
            QAction* windows1 = item(form, "Windows1");
            windows1->trigger();
            QCOMPARE(windows1->text(), QStringLiteral("D&o not Start With Login"));
            QCOMPARE(stored(SettingsKeys::StartWithWindows), QStringLiteral("1"));
            QCOMPARE(autostart.calls, QStringList{QStringLiteral("add ") + QCoreApplication::applicationFilePath()});
        }
        autostart.calls.clear();
        // The caption follows the stored flag; the entry itself is left alone at start.
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QAction* windows1 = item(form, "Windows1");
        QCOMPARE(windows1->text(), QStringLiteral("D&o not Start With Login"));
        QCOMPARE(autostart.calls, QStringList());
        windows1->trigger();
        QCOMPARE(windows1->text(), QStringLiteral("Start With &Login"));
        QCOMPARE(stored(SettingsKeys::StartWithWindows), QStringLiteral("0"));
        QCOMPARE(autostart.calls, QStringList{QStringLiteral("delete")});
    }

    // An entry that cannot be written (the autostart folder is a file) or removed (the entry is a folder)
    // is reported; the caption and the stored flag stay as they were.
    void startWithLoginThatCannotChange_data() {
        QTest::addColumn<bool>("wasOn");
        QTest::newRow("switching on") << false;
        QTest::newRow("switching off") << true;
    }
    void startWithLoginThatCannotChange() {
        QFETCH(bool, wasOn);
        const QString folder = m_dir->filePath(QStringLiteral("autostart"));
        TLinuxAutostart autostart(folder);
        if (wasOn) {
            settings().write(SettingsKeys::StartWithWindows, true);
            QVERIFY(QDir().mkpath(autostart.entryFile() + QStringLiteral("/inside")));
        } else {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QAction* windows1 = item(form, "Windows1");
        const QString caption = windows1->text();
        windows1->trigger();
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors[0].contains(autostart.entryFile()), qPrintable(m_errors[0]));
        m_errors.clear();
        QCOMPARE(windows1->text(), caption);
        QCOMPARE(stored(SettingsKeys::StartWithWindows), wasOn ? QStringLiteral("1") : QStringLiteral("absent"));
    }

    void positionIsKeptAcrossStarts() {
        TFakeAutostart autostart;
        {
            TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
            form.move(300, 200);
            item(form, "Hide1")->trigger(); // hiding saves the place
        }
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            settings().write(SettingsKeys::NotShowOnDesktopWritten, false);
        QCOMPARE(settings().read(asStoredText(SettingsKeys::WidgetLeft)), QStringLiteral("300"));
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        if (!form.isVisible())
            item(form, "Hide1")->trigger();
        QCOMPARE(form.pos(), QPoint(300, 200));
    }

    void storedPlaceIsBroughtOntoTheScreen_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("shown"); // on the tests' one 1280 x 800 screen
        QTest::newRow("on the screen") << QPoint(300, 200) << QPoint(300, 200);
        QTest::newRow("far left") << QPoint(-99999, 200) << QPoint(430, 154);
        QTest::newRow("far below") << QPoint(300, 99999) << QPoint(430, 154);
        QTest::newRow("half off the corner") << QPoint(1270, 790) << QPoint(1248, 768);
        QTest::newRow("extreme numbers") << QPoint(-2147483647, 2147483647) << QPoint(430, 154);
    }
    // A widget kept off every screen is shown where it can be reached, also with the tray icon off.
    void storedPlaceIsBroughtOntoTheScreen() {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, shown);
        settings().write(SettingsKeys::WidgetLeft, stored.x());
        settings().write(SettingsKeys::WidgetTop, stored.y());
        settings().write(SettingsKeys::TrayShow, false);
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), shown);
    }

    void dragMovesOnReleaseByTheTravel() {
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel* image = form.findChild<QLabel*>(QStringLiteral("imgStart"));
        const QPoint start = form.pos();

        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(image, QPoint(30, 5));
        QTest::mouseMove(image, QPoint(55, 5));
        QCOMPARE(form.pos(), start);
        auto* frame = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* band = qobject_cast<QRubberBand*>(w))
                    return band;
            return static_cast<QRubberBand*>(nullptr);
        }();
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(start + QPoint(50, 0), QSize(32, 32)));

        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(55, 5));
        QCOMPARE(form.pos(), start + QPoint(50, 0));
        QVERIFY(!frame->isVisible());
    }

    void mouseOnTheWidget() {
        TFakeAutostart autostart;
        TFakePeers peers;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        form.setPeers(&peers);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel* image = form.findChild<QLabel*>(QStringLiteral("imgStart"));

        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(peers.calls, QStringList());
        QCOMPARE(form.pos(), QPoint(430, 154));

        QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(peers.calls, QStringList{QStringLiteral("show")});

        QTest::mousePress(image, Qt::RightButton, {}, QPoint(10, 12));
        QTRY_VERIFY(form.menu()->isVisible());
        QCOMPARE(form.menu()->pos(), form.mapToGlobal(QPoint(10, 12)));
        form.menu()->hide();
        QCOMPARE(form.pos(), QPoint(430, 154));
    }

    // The hint comes whenever the pointer rests on the widget, also while another window is the active one.
    void hintShowsWhileAnotherWindowIsActive() {
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget other;
        other.setGeometry(600, 400, 200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QVERIFY(!form.isActiveWindow());

        QTest::mouseMove(form.windowHandle(), QPoint(10, 10));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), TfrmRemind::WidgetHint());
        QToolTip::hideText();
    }

    // The next reminder is a second line of both tool tips, kept through a hide and show; none leaves them
    // as they were.
    void toolTipsNameTheNextReminder() {
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        form.showNextReminder(QStringLiteral("17:00:00 Put the bins out"));
        QCOMPARE(form.toolTip(), QStringLiteral("Tickwell: Right click for Menu\nNext: 17:00:00 Put the bins out"));
        QCOMPARE(trayIcon(form)->toolTip(),
                 QStringLiteral("Tickwell: Right Click for Menu\nNext: 17:00:00 Put the bins out"));
        form.hide();
        form.show();
        QCOMPARE(form.toolTip(), QStringLiteral("Tickwell: Right click for Menu\nNext: 17:00:00 Put the bins out"));
        form.showNextReminder(QString());
        QCOMPARE(form.toolTip(), TfrmRemind::WidgetHint());
        QCOMPARE(trayIcon(form)->toolTip(), TfrmRemind::TrayTip());
    }

    void trayActivations_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("menuShown");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << QStringList{"show"} << false;
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << QStringList{} << false;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << QStringList{} << false;
        QTest::newRow("right press") << int(QSystemTrayIcon::Context) << QStringList{} << true;
    }
    void trayActivations() {
        QFETCH(int, reason);
        TFakeAutostart autostart;
        TFakePeers peers;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        form.setPeers(&peers);
        QCursor::setPos(100, 100);
        emit trayIcon(form)->activated(QSystemTrayIcon::ActivationReason(reason));
        QTEST(peers.calls, "calls");
        QTEST(form.menu()->isVisible(), "menuShown");
        if (form.menu()->isVisible()) {
            QCOMPARE(form.menu()->pos(), QCursor::pos());
            form.menu()->hide();
        }
    }

    // On a tray that speaks D-Bus one click opens the main window, and the menu opens where the tray asks;
    // Qt's own icon is never made, so there is one icon only.
    void statusNotifierTray() {
        TDBusDesktop desktop;
        QVERIFY(desktop.connection.isConnected() && desktop.startTray());
        storeTrayOnly();
        TFakeAutostart autostart;
        TFakePeers peers;
        TfrmRemind form(autostart, *desktop.notifier, m_prompts, m_folders, settings());
        form.setPeers(&peers);
        QVERIFY(!desktop.tray.waitFor(QStringLiteral("registered")).isEmpty());
        QTRY_VERIFY(form.trayIconShown());
        QVERIFY(!form.isVisible());
        QVERIFY(!trayIcon(form));

        desktop.tray.send(QStringLiteral("activate 1270 5"));
        QTRY_COMPARE(peers.calls, QStringList{QStringLiteral("show")});
        QVERIFY(!form.menu()->isVisible());
        // In the screen's pixels: on a scaled screen (the _scaled run) the menu's place is scaled too.
        desktop.tray.send(QStringLiteral("menu 200 100"));
        QTRY_VERIFY(form.menu()->isVisible());
        QCOMPARE(form.menu()->geometry().topLeft(), (QPointF(200, 100) / form.devicePixelRatio()).toPoint());
        form.menu()->hide();
        QCOMPARE(peers.calls, QStringList{QStringLiteral("show")});
    }

    // A tray that goes away (the panel crashed) puts the widget on the desktop; when a tray takes the icon
    // again (the panel restarted, or another took over), the widget goes as the stored choice says.
    void trayThatGoesAndComesBack_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("killed and restarted") << false;
        QTest::newRow("taken over by another") << true;
    }
    void trayThatGoesAndComesBack() {
        QFETCH(bool, replaced);
        TDBusDesktop desktop;
        QVERIFY(desktop.connection.isConnected() && desktop.startTray());
        storeTrayOnly();
        TFakeAutostart autostart;
        TfrmRemind form(autostart, *desktop.notifier, m_prompts, m_folders, settings());
        QTRY_VERIFY(form.trayIconShown());
        QVERIFY(!form.isVisible());

        TTrayHost next(desktop.bus.address());
        if (replaced) {
            QVERIFY(next.start({QStringLiteral("--replace")}));
        } else {
            desktop.tray.kill();
            if (QSystemTrayIcon::isSystemTrayAvailable()) {
                // An X tray is there too: the icon goes there meanwhile.
                QTRY_VERIFY(trayIcon(form) && trayIcon(form)->isVisible());
                QVERIFY(form.trayIconShown());
                QVERIFY(!form.isVisible());
            } else {
                QTRY_VERIFY(form.isVisible());
                QVERIFY(!form.trayIconShown());
                QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::DoNotShowOnDesktopCaption());
            }
            QCOMPARE(stored(SettingsKeys::NotShowOnDeskTopRead), QStringLiteral("1"));
            QVERIFY(next.start());
        }
        QVERIFY(!next.waitFor(QStringLiteral("registered")).isEmpty());
        QTRY_VERIFY(form.trayIconShown());
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(!trayIcon(form) || !trayIcon(form)->isVisible());
        QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::ShowOnDesktopCaption());
        QCOMPARE(stored(SettingsKeys::NotShowOnDeskTopRead), QStringLiteral("1"));
    }

    // A panel that starts after the program (a login where it is late) gets the icon; an X tray's icon, if
    // one was shown meanwhile, goes, and a widget shown because there was no tray at all goes too.
    void lateWatcherGetsTheIcon() {
        TDBusDesktop desktop;
        QVERIFY(desktop.connection.isConnected());
        storeTrayOnly();
        TFakeAutostart autostart;
        TfrmRemind form(autostart, *desktop.notifier, m_prompts, m_folders, settings());
        const bool xTray = QSystemTrayIcon::isSystemTrayAvailable();
        QCOMPARE(form.isVisible(), !xTray);
        QCOMPARE(form.trayIconShown(), xTray);
        QVERIFY(trayIcon(form) && trayIcon(form)->isVisible());

        QVERIFY(desktop.tray.start());
        QVERIFY(!desktop.tray.waitFor(QStringLiteral("registered")).isEmpty());
        QTRY_VERIFY(form.trayIconShown() && !trayIcon(form)->isVisible());
        QTRY_VERIFY(!form.isVisible());
    }

    // A tray that never answers the registration holds nothing: the widget is still hidden as stored while
    // it may answer, and on the desktop once the time is over.
    void trayThatNeverAnswers() {
        TDBusDesktop desktop;
        QVERIFY(desktop.connection.isConnected() && desktop.startTray({QStringLiteral("--hold")}));
        storeTrayOnly();
        TFakeAutostart autostart;
        QElapsedTimer started;
        started.start();
        TfrmRemind form(autostart, *desktop.notifier, m_prompts, m_folders, settings());
        QVERIFY(started.elapsed() < TLinuxStatusNotifier::AnswerTimeoutMs / 2);
        QVERIFY(!form.isVisible());
        QVERIFY(!desktop.tray.waitFor(QStringLiteral("held")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), TLinuxStatusNotifier::AnswerTimeoutMs + 5000);
        QVERIFY(!form.trayIconShown());
        QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::DoNotShowOnDesktopCaption());
    }

    // The X tray killed mid-run (a panel that crashed) puts the widget on the desktop; a tray started again
    // takes the icon back, and the widget goes as stored.
    void xTrayKilledMidRun() {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("needs a desktop with an X tray");
        // The display's tray is the wrapper's trayer, started beside this test.
        QProcess find;
        find.start(QStringLiteral("pgrep"),
                   {QStringLiteral("-P"), QString::number(getppid()), QStringLiteral("-x"), QStringLiteral("trayer")});
        QVERIFY(find.waitForFinished());
        const qint64 trayer = QString::fromLatin1(find.readAllStandardOutput()).trimmed().toLongLong();
        QVERIFY2(trayer > 0, "the wrapper's trayer");
        storeTrayOnly();
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QVERIFY(form.trayIconShown());
        QVERIFY(!form.isVisible());

        QVERIFY(::kill(pid_t(trayer), SIGKILL) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 10000);
        QVERIFY(!form.trayIconShown());
        QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::DoNotShowOnDesktopCaption());

        // A tray again for the rest of the tests, this one the test's own.
        m_trayer = std::make_unique<QProcess>();
        m_trayer->start(QStringLiteral("trayer"),
                        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                         QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                         QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY(m_trayer->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(form.trayIconShown(), 30000);
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(item(form, "Hide1")->text(), TRemindMenu::ShowOnDesktopCaption());
        QCOMPARE(stored(SettingsKeys::NotShowOnDeskTopRead), QStringLiteral("1"));
    }

    void menuItemsReachThePeers() {
        TFakeAutostart autostart;
        TFakePeers peers;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        // Before the main window and the About box exist the items do nothing.
        item(form, "MainForm1")->trigger();
        item(form, "AboutTickwell1")->trigger();
        form.setPeers(&peers);
        item(form, "MainForm1")->trigger();
        item(form, "AboutTickwell1")->trigger();
        QCOMPARE(peers.calls, (QStringList{"show", "about"}));
    }

    void helpOpensThePage() {
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        item(form, "Help1")->trigger();
        const QString page = ProgramFolders::resourceFile(QStringLiteral("Tickwell.html"));
        QVERIFY2(QFile::exists(page), qPrintable(page));
        QCOMPARE(m_prompts.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QCOMPARE(m_errors, QStringList());
    }

    // Help with its page missing, or with a desktop that opens nothing: said, naming the page and why.
    void helpSaysWhyThePageDoesNotOpen_data() {
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<QString>("failure"); // what the desktop says
        QTest::addColumn<QString>("said");
        QTest::newRow("no opener") << true << NoOpener << ": " + NoOpener + ".";
        QTest::newRow("opener failed") << true << "xdg-open could not open it (exit code 3)"
                                       << ": xdg-open could not open it (exit code 3).";
        QTest::newRow("no page") << false << ""
                                 << ": the help page is missing.";
    }
    void helpSaysWhyThePageDoesNotOpen() {
        QFETCH(bool, pageThere);
        QFETCH(QString, failure);
        QFETCH(QString, said);
        if (!pageThere)
            m_folders.folder = m_dir->path();
        m_prompts.openFailure = failure;
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        item(form, "Help1")->trigger();
        const QString page = m_folders.resourceFile(QStringLiteral("Tickwell.html"));
        QCOMPARE(m_errors, QStringList{(pageThere ? "Cannot open the help page " : "Cannot open file ") + page + said});
        QCOMPARE(m_prompts.opened.size(), pageThere ? 1 : 0);
        m_errors.clear();
    }

    // Help hands the page to the desktop's opener, found on PATH: without one, or with one that finds no
    // browser (xdg-open's exit code 3), the user is told which page could not be opened and why; with one
    // that opens it (a stand-in that notes what it is given) nothing is said.
    void helpNeedsABrowserOpener_data() {
        QTest::addColumn<QByteArray>("opener"); // the stand-in's script; empty for none on PATH
        QTest::addColumn<QString>("said");      // empty: nothing
        QTest::newRow("no opener") << QByteArray() << ": " + NoOpener + ".";
        QTest::newRow("no browser") << QByteArray("echo 'xdg-open: no method available' >&2\nexit 3\n")
                                    << ": xdg-open could not open it (exit code 3).";
        QTest::newRow("opened") << QByteArray("printf '%s' \"$1\" > \"$NOTED\"\n") << QString();
    }
    void helpNeedsABrowserOpener() {
        QFETCH(QByteArray, opener);
        QFETCH(QString, said);
        const QString bin = m_dir->filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString noted = m_dir->filePath(QStringLiteral("opened"));
        const TScopedEnvironment environment{{"PATH", QFile::encodeName(bin)},
                                             {"BROWSER", {}},
                                             {"DEFAULT_BROWSER", {}},
                                             {"NOTED", QFile::encodeName(noted)}};
        if (!opener.isEmpty()) {
            QFile script(bin + QStringLiteral("/xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n" + opener);
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        m_prompts.desktop = &m_desktop;
        TFakeAutostart autostart;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        const QString page = ProgramFolders::resourceFile(QStringLiteral("Tickwell.html"));
        item(form, "Help1")->trigger();
        if (!said.isEmpty()) {
            QTRY_COMPARE(m_errors, QStringList{"Cannot open the help page " + page + said});
            m_errors.clear();
            return;
        }
        QTRY_VERIFY(QFileInfo(noted).size() > 0);
        QFile openedFile(noted);
        QVERIFY(openedFile.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromLocal8Bit(openedFile.readAll())), QUrl::fromLocalFile(page));
        // Until the opener has ended and been heard: its process is the application's meanwhile.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        QCOMPARE(m_errors, QStringList());
    }

    void closeIsRefusedWhileTheMainWindowShows() {
        TFakeAutostart autostart;
        TFakePeers peers;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        form.setPeers(&peers);
        QSignalSpy closed(&form, &TfrmRemind::closed);
        peers.visible = true;
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(closed.count(), 0);
        peers.visible = false;
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
    }

    void exitCommand_data() {
        QTest::addColumn<bool>("widgetOnDesktop");
        QTest::addColumn<bool>("mainWindowVisible");
        QTest::addColumn<QPoint>("storedAfter"); // the widget was stored at 300, 200 and moved to 111, 222
        QTest::newRow("widget shown") << true << false << QPoint(111, 222);
        QTest::newRow("main window open") << true << true << QPoint(111, 222);
        // Never on the desktop, it stands at its first position: that is not the place to keep.
        QTest::newRow("tray only, never shown") << false << false << QPoint(300, 200);
    }
    void exitCommand() {
        QFETCH(bool, widgetOnDesktop);
        QFETCH(bool, mainWindowVisible);
        QFETCH(QPoint, storedAfter);
        settings().write(SettingsKeys::WidgetLeft, 300);
        settings().write(SettingsKeys::WidgetTop, 200);
        if (!widgetOnDesktop) {
            if (!QSystemTrayIcon::isSystemTrayAvailable())
                QSKIP("needs a desktop with a tray");
            settings().write(SettingsKeys::NotShowOnDesktopWritten, true);
        }
        TFakeAutostart autostart;
        TFakePeers peers;
        peers.visible = mainWindowVisible;
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        QCOMPARE(form.isVisible(), widgetOnDesktop);
        form.setPeers(&peers);
        if (widgetOnDesktop) {
            QCOMPARE(form.pos(), QPoint(300, 200));
            form.move(111, 222);
        }
        connect(&form, &TfrmRemind::closed, this, [&] {
            peers.calls << (form.trayIconShown() ? QStringLiteral("closed with icon") : QStringLiteral("closed"));
        });
        item(form, "mnuClose")->trigger();
        QCOMPARE(peers.calls, (QStringList{"exit", "closed"}));
        QVERIFY(!form.isVisible());
        QVERIFY(!form.trayIconShown());
        QCOMPARE(QPoint(settings().read(SettingsKeys::WidgetLeft, 0), settings().read(SettingsKeys::WidgetTop, 0)),
                 storedAfter);
    }

    // A list that cannot be saved: Exit says so and the program stays; an end asked for from outside (a
    // signal) shows no box that no one may answer, keeps the widget's place and ends all the same.
    void endWhileAListCannotBeSaved_data() {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("exit command") << false;
        QTest::newRow("from outside") << true;
    }
    void endWhileAListCannotBeSaved() {
        QFETCH(bool, fromOutside);
        TFakeAutostart autostart;
        TFakePeers peers;
        peers.saveError = QStringLiteral("Cannot create file /lists/Message.lst: File too large");
        TfrmRemind form(autostart, m_noTray, m_prompts, m_folders, settings());
        form.setPeers(&peers);
        form.move(111, 222);
        QSignalSpy closed(&form, &TfrmRemind::closed);
        if (fromOutside)
            form.endFromOutside();
        else
            item(form, "mnuClose")->trigger();
        QCOMPARE(closed.count(), fromOutside ? 1 : 0);
        QCOMPARE(peers.calls, QStringList{fromOutside ? "save for end" : "exit"});
        // Exit stopped before the widget closed: its place is written only once it does.
        QCOMPARE(settings().read(SettingsKeys::WidgetLeft, -1), fromOutside ? 111 : -1);
        if (!fromOutside) {
            QVERIFY(form.isVisible());
            QCOMPARE(m_errors, QStringList{peers.saveError + "."});
            m_errors.clear();
        }
    }

private:
    TSettingsStore& settings() { return *m_settings; }
    QString stored(const TBoolKey& key) { return settings().read(asStoredText(key, QLatin1String("absent"))); }
    void storeTrayOnly() { settings().write(SettingsKeys::NotShowOnDesktopWritten, true); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TSettingsStore> m_settings;
    TRecordingPrompts m_prompts;
    QStringList& m_errors = m_prompts.errors;
    TTestProgramFolders m_folders; // the help page shipped beside the test executable
    TQtUserPrompts m_desktop;
    // No session bus: the icon goes to the X tray, as on a desktop without a status notifier watcher.
    TLinuxStatusNotifier m_noTray{QDBusConnection(QStringLiteral("no bus"))};
    std::unique_ptr<QProcess> m_trayer;
};

QTEST_MAIN(TestFrmRemind)
#include "test_frm_remind.moc"
