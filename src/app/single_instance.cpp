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
// The raise request is short; a command's request (its message included) fits easily in this.
constexpr qint64 MaxRequestLine = 64 * 1024;
// Clients held at once; a start asks once and goes, so more are strays, and the oldest makes room.
constexpr int MaxClients = 8;
// A client that has said nothing by then is dropped.
constexpr int ClientTimeoutMSecs = 3000;

// A folder the user alone can reach: a real folder (not a link), owned by the user, closed to everyone
// else. closeWider: a folder of the user's own that is open wider is closed first; only for the
// program's own folder, never for one the environment names (that may be the home folder).
bool isPrivateFolder(const QString& path, bool closeWider) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && (!closeWider || ::chmod(name.constData(), 0700) != 0))
        return false;
    return true;
}

// A folder of ours below parent, made when it is missing.
QString privateFolderIn(const QString& parent, const QString& name) {
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return {};
    const QString path = QDir(parent).absoluteFilePath(name);
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivateFolder(path, true) ? path : QString();
}

// The user's runtime folder when it is the user's own; otherwise a private folder in the temporary
// folder, then in the user's cache. Empty when there is none.
QString runtimeFolder(const QString& folder) {
    if (!folder.isEmpty())
        return folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, false))
        return runtime;
    const QString own = QStringLiteral("tickwell-%1").arg(::geteuid());
    QString fallback = privateFolderIn(QDir::tempPath(), own);
    if (fallback.isEmpty())
        fallback = privateFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), own);
    return fallback;
}

// Whether the bytes can still become the raise request or a command's line.
bool startsAsRequest(const QByteArray& bytes) {
    const auto startsAs = [&](const QByteArray& request) {
        const qsizetype n = qMin(bytes.size(), request.size());
        return bytes.left(n) == request.left(n);
    };
    return startsAs(RaiseRequest) || startsAs(CommandRequestPrefix);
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

bool TSingleInstance::lock() {
    if (m_folder.isEmpty())
        throw EFileError(
            QStringLiteral("Cannot make sure that Tickwell runs only once: no folder of this user's "
                           "own for its lock (the runtime folder and the fallbacks in %1 and %2)")
                .arg(QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() == QLockFile::LockFailedError)
        return false;
    throw EFileError(QStringLiteral("Cannot make sure that Tickwell runs only once: cannot create the lock file "
                                    "%1: %2")
                         .arg(lockPath(), lockErrorText(m_lock.error())));
}

bool TSingleInstance::claimWithoutServing() {
    return lock();
}

bool TSingleInstance::claim() {
    // Nobody answering means the lock was a command's, working on the files for a moment.
    if (!lock() && (askRunningInstance() || !lock()))
        return false;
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

std::optional<QByteArray> TSingleInstance::ask(const QByteArray& line, int answerTimeoutMs) const {
    const QDeadlineTimer connectDeadline(3000);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500))
            break;
        if (connectDeadline.hasExpired())
            return std::nullopt;
        QThread::msleep(50);
    }
    socket.write(line);
    const QDeadlineTimer deadline(answerTimeoutMs);
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1))))
            return std::nullopt;
        answer += socket.readLine(MaxRequestLine * 4);
        if (deadline.hasExpired() && !answer.endsWith('\n'))
            return std::nullopt;
    }
    return answer;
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
            for (;;) {
                // A peer that sends anything but requests, or lines too long, is cut off.
                if (!startsAsRequest(socket->peek(CommandRequestPrefix.size())) ||
                    (!socket->canReadLine() && socket->bytesAvailable() >= MaxRequestLine)) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine(MaxRequestLine);
                if (!line.endsWith('\n')) {
                    socket->abort();
                    return;
                }
                if (line == RaiseRequest)
                    emit raiseRequested();
                else if (m_handler)
                    socket->write(m_handler(line));
            }
        });
    }
}
