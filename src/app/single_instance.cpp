// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");

QString runtimeFolder(const QString& folder) {
    if (!folder.isEmpty())
        return folder;
    // Qt makes sure this folder exists and belongs to the user alone (mode 0700).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(runtimeFolder(folder)), m_lock(lockPath()) {
    // Only a lock whose process has gone is stale, never one that is merely old.
    m_lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::claim() {
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            askRunningInstance();
            return false;
        }
        // The folder cannot hold a lock: better a second instance than none at all.
        return true;
    }
    // The socket of an instance that was killed is still there; the lock says nobody serves it.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::readRequest);
    m_server->listen(socketPath());
    return true;
}

// The first instance may still be starting up and not yet listening; it gets a little while.
bool TSingleInstance::askRunningInstance() const {
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            socket.write(RaiseRequest);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(50);
    }
    return false;
}

void TSingleInstance::readRequest() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(64);
                // A peer that sends anything but short lines is cut off.
                if (!line.endsWith('\n')) {
                    socket->abort();
                    return;
                }
                if (line == RaiseRequest)
                    emit raiseRequested();
            }
            if (socket->bytesAvailable() >= 64)
                socket->abort();
        });
    }
}
