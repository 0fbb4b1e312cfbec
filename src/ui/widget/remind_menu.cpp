// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget/remind_menu.h"

#include <QAction>

QString TRemindMenu::ShowOnDesktopCaption() {
    return tr("&Show On Desktop");
}
QString TRemindMenu::DoNotShowOnDesktopCaption() {
    return tr("&Do Not Show On Desktop");
}
QString TRemindMenu::DoNotShowInTrayCaption() {
    return tr("Do &Not Show In Tray");
}
QString TRemindMenu::ShowInTrayCaption() {
    return tr("Show In &Tray");
}
QString TRemindMenu::StartWithLoginCaption() {
    return tr("Start With &Login");
}
QString TRemindMenu::DoNotStartWithLoginCaption() {
    return tr("D&o not Start With Login");
}
QString TRemindMenu::ShowNotificationsCaption() {
    return tr("Show Noti&fications");
}
QString TRemindMenu::DoNotShowNotificationsCaption() {
    return tr("Do not Show Noti&fications");
}

namespace {
QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void addNamedSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}
} // namespace

// The captions a menu starts with; the widget's creation gives each toggle its run-time caption.
TRemindMenu::TRemindMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("pmnSysTrayEx"));
    //: The item that opens the main window.
    MainForm1 = addItem(this, "MainForm1", tr("Tickwell"));
    addNamedSeparator(this, "N1");
    Hide1 = addItem(this, "Hide1", tr("Show On Desktop"));
    DoNotShowInTray1 = addItem(this, "DoNotShowInTray1", DoNotShowInTrayCaption());
    Windows1 = addItem(this, "Windows1", StartWithLoginCaption());
    Notify1 = addItem(this, "Notify1", ShowNotificationsCaption());
    addNamedSeparator(this, "N2");
    Help1 = addItem(this, "Help1", tr("&Help"));
    AboutTickwell1 = addItem(this, "AboutTickwell1", tr("&About Tickwell"));
    addNamedSeparator(this, "N3");
    mnuClose = addItem(this, "mnuClose", tr("E&xit Tickwell"));
}

void TRemindMenu::showOnDesktop(bool onDesktop) {
    Hide1->setText(onDesktop ? DoNotShowOnDesktopCaption() : ShowOnDesktopCaption());
}

void TRemindMenu::showInTray(bool inTray) {
    DoNotShowInTray1->setText(inTray ? DoNotShowInTrayCaption() : ShowInTrayCaption());
}

void TRemindMenu::showStartWithLogin(bool on) {
    Windows1->setText(on ? DoNotStartWithLoginCaption() : StartWithLoginCaption());
}

void TRemindMenu::showNotifications(bool on) {
    Notify1->setText(on ? DoNotShowNotificationsCaption() : ShowNotificationsCaption());
}
