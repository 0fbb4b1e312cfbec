// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/status_notifier.h"

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;
class TStatusNotifierItem;

// org.kde.StatusNotifierItem on the given bus: the item at /StatusNotifierItem under a name of its own,
// registered with org.kde.StatusNotifierWatcher each time a watcher takes that name.
class TLinuxStatusNotifier final : public QObject, public TStatusNotifier {
    Q_OBJECT
public:
    explicit TLinuxStatusNotifier(const QDBusConnection& bus, QObject* parent = nullptr);
    ~TLinuxStatusNotifier() override;

    void setHandlers(THandlers handlers) override;
    void setIcon(const QIcon& icon, const QString& toolTip) override;
    void setShown(bool shown) override;
    TState state() const override;

    // How long the watcher has to answer a registration before the icon counts as refused.
    static constexpr int AnswerTimeoutMs = 5000;

private slots:
    // Slots by name: the bus connects its signals only so.
    void hostRegistered();
    void hostUnregistered();

private:
    void watcherOwnerChanged(const QString& owner);
    void registerWithWatcher();
    void askWhetherAHostRuns();
    void changed();

    QDBusConnection m_bus;
    TStatusNotifierItem* m_item = nullptr;
    QDBusServiceWatcher* m_watcherWatch = nullptr;
    THandlers m_handlers;
    QString m_watcherOwner; // empty while no watcher is on the bus
    QString m_serviceName;  // the item's own name while shown
    bool m_shown = false;
    bool m_pending = false;
    bool m_accepted = false; // by the present watcher
    bool m_hostRuns = false;
    quint64 m_attempt = 0; // answers to an earlier registration are let go
    TState m_lastState = snNoWatcher;
};
