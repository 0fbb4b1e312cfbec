// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

// At most one running instance per user. The first start holds a lock file in the user's runtime folder
// and listens on a local socket beside it that only the user can reach; a later start finds the lock
// held, asks the first instance through the socket to come forward, and gives way. A lock left by a
// killed instance is stale at once (its process is gone), and its socket is replaced. Where the runtime
// folder is missing or not the user's own, a private folder of the user's (mode 0700) takes its place.
// The socket serves a few clients at a time and drops one that says nothing for a few seconds.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket lie; empty for the user's runtime folder or its fallback.
    explicit TSingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first and now serves later starts; false when another instance runs
    // (it has been asked to come forward). Throws EFileError when no lock can be made.
    bool claim();

    QString lockPath() const { return m_folder + QStringLiteral("/tickwell.lock"); }
    QString socketPath() const { return m_folder + QStringLiteral("/tickwell.socket"); }

signals:
    // A later start asked this instance to bring its last active window forward.
    void raiseRequested();

private:
    bool askRunningInstance() const;
    void readRequest();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    QList<QLocalSocket*> m_clients; // oldest first
};
