// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class QAction;

// The menu the widget and the tray icon share. Each toggle's caption tells the state it was last given.
class TRemindMenu : public QMenu {
    Q_OBJECT
public:
    explicit TRemindMenu(QWidget* parent);

    // Run-time captions of the toggles, in the user's language.
    static QString ShowOnDesktopCaption();          // "&Show On Desktop"
    static QString DoNotShowOnDesktopCaption();     // "&Do Not Show On Desktop"
    static QString DoNotShowInTrayCaption();        // "Do &Not Show In Tray"
    static QString ShowInTrayCaption();             // "Show In &Tray"
    static QString StartWithLoginCaption();         // "Start With &Login"
    static QString DoNotStartWithLoginCaption();    // "D&o not Start With Login"
    static QString ShowNotificationsCaption();      // "Show Noti&fications"
    static QString DoNotShowNotificationsCaption(); // "Do not Show Noti&fications"

    void showOnDesktop(bool onDesktop);
    void showInTray(bool inTray);
    void showStartWithLogin(bool on);
    void showNotifications(bool on);

    QAction* MainForm1 = nullptr;
    QAction* Hide1 = nullptr;
    QAction* DoNotShowInTray1 = nullptr;
    QAction* Windows1 = nullptr;
    QAction* Notify1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* AboutTickwell1 = nullptr;
    QAction* mnuClose = nullptr;
};
