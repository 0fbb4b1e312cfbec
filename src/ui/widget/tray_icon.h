// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <memory>

class QSystemTrayIcon;
class TStatusNotifier;
class TXTrayWatch;

// The program's icon in the desktop's tray. Where a status notifier watcher is on the session bus (the
// panels of most desktops) the icon is the program's own item there; otherwise it goes to an X tray
// (XEmbed) through Qt. Qt settles once per process on one protocol for its icon, so its icon is made only
// while no watcher is on the bus, and it is hidden while one is: there is never a second icon.
class TTrayIcon : public QObject {
    Q_OBJECT
public:
    TTrayIcon(TStatusNotifier& statusNotifier, const QIcon& icon, const QString& toolTip, QObject* parent);
    ~TTrayIcon() override;

    void show();
    void hide();
    void setToolTip(const QString& toolTip);
    // Asked for, and a tray shows it.
    bool isShown() const;
    // Asked for, and the tray has not answered yet: it is neither shown nor known to be missing.
    bool isPending() const;

signals:
    // A click that opens the main window: a double click on an X tray, one click on the other.
    void activated();
    void menuRequested(const QPoint& globalPos);
    // A tray came or went, or answered.
    void presenceChanged();

private:
    void update();
    bool usesStatusNotifier() const;
    void xTrayMayHaveChanged();

    TStatusNotifier& m_statusNotifier;
    QIcon m_icon;
    QString m_toolTip;
    QSystemTrayIcon* m_xTrayIcon = nullptr;
    // An X tray that goes away tells only Qt's icon (which docks again in the next one): watched here.
    std::unique_ptr<TXTrayWatch> m_xTrayWatch;
    bool m_inXTray = false;
    bool m_wanted = false;
};
