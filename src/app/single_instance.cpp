// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include "model/errors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
// Clients held at once; a start asks once and goes, so more are strays, and the oldest makes room.
constexpr int MaxClients = 8;
// A client that has said nothing by then is dropped.
constexpr int ClientTimeoutMSecs = 3000;

// A folder the user alone can reach: a real folder (not a link), owned by the user, closed to everyone
// else. A folder of the user's own that is open wider is closed first.
bool isPrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return false;
    return true;
}

// A folder of ours below parent, made when it is missing.
QString privateFolderIn(const QString& parent, const QString& name) {
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return {};
    const QString path = QDir(parent).absoluteFilePath(name);
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivateFolder(path) ? path : QString();
}

// The user's runtime folder when it is the user's own; otherwise a private folder in the temporary
// folder, then in the user's cache. Empty when there is none.
QString runtimeFolder(const QString& folder) {
    if (!folder.isEmpty())
        return folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return runtime;
    const QString own = QStringLiteral("tickwell-%1").arg(::geteuid());
    QString fallback = privateFolderIn(QDir::tempPath(), own);
    if (fallback.isEmpty())
        fallback = privateFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), own);
    return fallback;
}

QString lockErrorText(QLockFile::LockError error) {
    return error == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                               : QStringLiteral("the file could not be made");
}
} // namespace

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(runtimeFolder(folder)), m_lock(lockPath()) {
    // Only a lock whose process has gone is stale, never one that is merely old.
    m_lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::claim() {
    if (m_folder.isEmpty())
        throw EFileError(
            QStringLiteral("Cannot make sure that Tickwell runs only once: no folder of this user's "
                           "own for its lock (the runtime folder and the fallbacks in %1 and %2)")
                .arg(QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            askRunningInstance();
            return false;
        }
        throw EFileError(QStringLiteral("Cannot make sure that Tickwell runs only once: cannot create the lock file "
                                        "%1: %2")
                             .arg(lockPath(), lockErrorText(m_lock.error())));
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
        m_clients.append(socket);
        if (m_clients.size() > MaxClients)
            m_clients.takeFirst()->abort();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_clients.removeOne(socket); });
        QTimer::singleShot(ClientTimeoutMSecs, socket, &QLocalSocket::abort);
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
