// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class TRemindMenu;
class QRubberBand;
class QSessionManager;
class QTimer;
class TAutostart;
class TProgramFolders;
class TSettingsStore;
class TStatusNotifier;
class TTrayIcon;
class TUserPrompts;

// What the widget's menu reaches in the rest of the program: the main window and the About box.
class TRemindPeers {
public:
    virtual ~TRemindPeers() = default;
    virtual void showMainWindow() = 0; // visible and to the front
    virtual bool mainWindowVisible() const = 0;
    // The exit's part: the four lists saved; only then the Cancel of the four entry panels and the close
    // request ("Last Boot", hides). Throws when a list cannot be saved, and nothing else is done.
    virtual void exitMainWindow() = 0;
    // The four lists and "Last Boot" saved without a box; the messages of what could not be saved.
    virtual QStringList saveMainWindowForEnd() = 0;
    virtual void showAboutBox() = 0; // without blocking
};

// The desktop widget: a 32 x 32 frameless always-on-top window showing the program's icon. It holds the
// tray icon (TTrayIcon) and the menu both share (TRemindMenu), and the state the menu's toggles show.
// Closing it ends the program (closed() is emitted).
class TfrmRemind : public QWidget {
    Q_OBJECT
public:
    // Runs the creation handler; an error there skips only the rest of it.
    // The references outlive the widget.
    TfrmRemind(TAutostart& autostart, TStatusNotifier& statusNotifier, TUserPrompts& prompts,
               const TProgramFolders& folders, TSettingsStore& settings, QWidget* parent = nullptr);
    ~TfrmRemind() override;

    // The main window and the About box exist only after the widget; until then their items do nothing.
    void setPeers(TRemindPeers* peers);

    static QString TrayTip();    // "Tickwell: Right Click for Menu"
    static QString WidgetHint(); // "Tickwell: Right click for Menu"
    // The reminder due next ("17:00:00 Put the bins out"), as a second line of both tool tips; none: empty.
    void showNextReminder(const QString& next);

    // Shows the tray icon; false when the desktop has no tray or it has not answered yet. An icon already
    // shown stays as it is.
    bool AddTrayIcon();
    void DeleteTrayIcon();
    bool trayIconShown() const;

    QMenu* menu() const;

    // Menu handlers.
    void MainForm1Click();
    void Hide1Click();
    void DoNotShowInTray1Click();
    void toggleStartWithLogin(); // Windows1
    void toggleNotifications();  // Notify1
    void Help1Click();
    void AboutTickwell1Click();
    void mnuCloseClick(); // the exit command

    // The session manager asks whether the program may end (log-out): everything is saved as by Exit, and
    // the end is refused while the main window shows or a list could not be saved.
    void commitDataRequest(QSessionManager& manager);
    // An end asked for from outside (a signal): saved as by Exit, without a box, then closed whatever
    // could not be saved (the reasons go to the standard error stream).
    void endFromOutside();

signals:
    // The widget was closed: the program ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    bool FormCloseQuery() const;
    void FormClose();
    void savePosition();
    QStringList saveForEnd();
    void keepReachable();
    void checkShownOnScreen();
    void trayPresenceChanged();
    // The toggles' states; each one's caption follows.
    void setOnDesktop(bool onDesktop);
    void setInTray(bool inTray);
    void setStartWithLogin(bool on);
    void setNotify(bool on);
    bool closeForm();
    void connectItem(QAction* item, void (TfrmRemind::*handler)());
    void imgStartMouseDown(QMouseEvent* event);
    void imgStartMouseMove(QMouseEvent* event);
    void imgStartMouseUp(QMouseEvent* event);
    void imgStartDblClick();
    void popupMenu(const QPoint& globalPos);

    TAutostart& m_autostart;
    TUserPrompts& m_prompts;
    const TProgramFolders& m_folders; // the help page, the program's folder
    TSettingsStore& m_settings;
    TRemindPeers* m_peers = nullptr;

    QLabel* imgStart = nullptr;
    TTrayIcon* m_trayIcon = nullptr;
    QString m_nextReminder;
    QString withNextReminder(const QString& tip) const;
    TRemindMenu* pmnSysTrayEx = nullptr;
    bool m_onDesktop = false;
    bool m_inTray = true;
    bool m_startWithLogin = false;
    bool m_notify = false;
    // Put on the desktop only because the tray went away: taken off again when a tray shows the icon.
    bool m_onDesktopWhileNoTray = false;

    // After the start, until the widget is on the screen or the tray shows the icon: asked again at
    // growing intervals.
    QTimer* m_shownCheck = nullptr;

    // The widget has been shown and so stands at its stored place (or where the user moved it since).
    bool m_placed = false;

    // The drag under way: the frame drawn on the screen and the pointer where it started.
    bool m_dragging = false;
    QPoint m_dragStart;
    std::unique_ptr<QRubberBand> m_dragFrame;
};
