// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include "model/errors.h"
#include "waiting/descriptor_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
// With the clients full, one that has said nothing for so long makes room for the next: a stray, as a
// command sends its request right after it connects.
constexpr int SilentClientMSecs = 500;
// With the clients full and none silent yet, room is looked for again after this.
constexpr int AcceptLaterMSecs = 50;
// A client still there by then is dropped, unless its request is being carried out.
constexpr int ClientTimeoutMSecs = 3000;
// A later start tries to reach the first for so long: the first may still be starting up.
constexpr int ConnectTimeoutMSecs = 3000;
// A client that has given up still takes an answer that comes within this: its request was being carried
// out as it gave up.
constexpr int GivenUpAnswerMSecs = 2000;
// Out of files (or any other failure to take a waiting client): the next try, instead of a busy loop.
constexpr int AcceptRetryMSecs = 1000;
// How often a held lock is tried again while it is waited for.
constexpr int LockRetryMSecs = 20;

// Why the folder is not one the user alone can reach (a real folder, not a link, owned by the user, closed
// to everyone else); empty when it is. closeWider: a folder of the user's own that is open wider is closed
// first; only for the program's own folder, never for one the system or the environment names (that may
// be the home folder).
QString refusal(const QString& path, bool closeWider) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("%1: %2").arg(path, qt_error_string(errno));
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("TErrors", "%1 is a link").arg(path);
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("TErrors", "%1 is not a folder").arg(path);
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("TErrors", "%1 belongs to user %2").arg(path).arg(st.st_uid);
    if ((st.st_mode & 077) != 0 && (!closeWider || ::chmod(name.constData(), 0700) != 0))
        return QCoreApplication::translate("TErrors", "%1 is open to others (mode %2)")
            .arg(path)
            .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0'));
    return {};
}

// A folder of ours below parent, made when it is missing; empty, with why in refused, when it cannot be.
QString privateFolderIn(const QString& parent, const QString& name, QStringList& refused) {
    if (parent.isEmpty())
        return {};
    const QString path = QDir(parent).absoluteFilePath(name);
    if (!QDir().mkpath(parent)) {
        refused << QCoreApplication::translate("TErrors", "%1 cannot be made").arg(parent);
        return {};
    }
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    const QString why = refusal(path, true);
    if (why.isEmpty())
        return path;
    refused << why;
    return {};
}

// The folder the login manager keeps for the user while any session of theirs is open, the same for
// every environment of the user's (a desktop, cron, ssh). The tests' build lets a test stand a folder of
// its own for /run/user, so that it never meets the machine's.
QString loginRuntimeFolder() {
    QString base = QStringLiteral("/run/user");
#ifdef TICKWELL_TEST_RUN_USER_HOOK
    if (qEnvironmentVariableIsSet("TICKWELL_TEST_RUN_USER"))
        base = qEnvironmentVariable("TICKWELL_TEST_RUN_USER");
#endif
    return base + QLatin1Char('/') + QString::number(::geteuid());
}

// One rule that every environment of the same user agrees on, whatever it says of XDG_RUNTIME_DIR (a
// session sets it, cron and a bare ssh command do not): the login manager's folder for the user first;
// then XDG_RUNTIME_DIR, where there is no such folder; then a private folder in the temporary folder, then
// in the user's cache. Never a folder that another user owns or could open. Empty when there is none, and
// refused says why each was passed over.
QString runtimeFolder(QStringList& refused) {
    const auto usable = [&](const QString& path) {
        const QString why = refusal(path, false);
        if (why.isEmpty())
            return true;
        refused << why;
        return false;
    };
    const QString login = loginRuntimeFolder();
    if (usable(login))
        return login;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && runtime != login && usable(runtime))
        return runtime;
    const QString own = QStringLiteral("tickwell-%1").arg(::geteuid());
    QString fallback = privateFolderIn(QDir::tempPath(), own, refused);
    if (fallback.isEmpty())
        fallback =
            privateFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), own, refused);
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
    return error == QLockFile::PermissionError ? QCoreApplication::translate("TErrors", "permission denied")
                                               : QCoreApplication::translate("TErrors", "the file could not be made");
}

// A file descriptor closed with its owner.
class TFd {
public:
    explicit TFd(int fd = -1) : m_fd(fd) {}
    TFd(TFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    TFd& operator=(TFd&&) = delete;
    ~TFd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

TFd localSocket() {
    return TFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// The address of the socket at path; nullopt when the path is too long for one (the kernel would not
// take it whole).
std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// Waits until the socket is ready for events (or has failed or been closed, which the next call tells);
// false when the deadline comes first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, int(qMin<qint64>(deadline.remainingTime(), 60'000)));
        if (ready > 0)
            return true;
        if ((ready == 0 && deadline.hasExpired()) || (ready < 0 && errno != EINTR))
            return false;
    }
}

// A connection to the socket at path; none when nobody takes it by the deadline.
TFd connectTo(const QString& path, const QDeadlineTimer& deadline) {
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return TFd();
    for (;;) {
        // A fresh socket for each try: one whose connect failed is not used again.
        TFd fd = localSocket();
        if (!fd)
            return fd;
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
            return fd;
        if (deadline.hasExpired())
            return TFd();
        QThread::msleep(50);
    }
}

// Whether the peer has closed the connection or its sending side.
bool peerHasGone(int fd) {
    pollfd watched{fd, POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Reads into answer until it holds a whole line; false when the peer closes first, fails, or the deadline comes.
bool receiveLine(int fd, QByteArray& answer, const QDeadlineTimer& deadline) {
    for (;;) {
        char buffer[16 * 1024];
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received > 0) {
            const auto* end = static_cast<const char*>(std::memchr(buffer, '\n', size_t(received)));
            answer.append(buffer, end ? end + 1 - buffer : received);
            if (end)
                return true;
        } else if (received == 0 || (errno != EINTR && (errno != EAGAIN || !waitFor(fd, POLLIN, deadline)))) {
            return false;
        }
    }
}

// Writes all the bytes by the deadline; false when the peer has gone or takes too long.
bool sendAll(int fd, QByteArrayView bytes, const QDeadlineTimer& deadline) {
    while (!bytes.isEmpty()) {
        // MSG_NOSIGNAL: a peer gone says EPIPE instead of ending this process with SIGPIPE.
        const ssize_t sent = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0)
            bytes = bytes.sliced(sent);
        else if (sent == 0 || (errno != EINTR && (errno != EAGAIN || !waitFor(fd, POLLOUT, deadline))))
            return false;
    }
    return true;
}
} // namespace

// One client's connection: its bytes read as request lines, their answers written back one at a time.
class TSingleInstance::TClient : public QObject {
public:
    TClient(int fd, TSingleInstance& instance)
        : QObject(&instance), m_instance(instance), m_fd(fd), m_readable(fd, QSocketNotifier::Read),
          m_writable(fd, QSocketNotifier::Write) {
        m_writable.setEnabled(false);
        m_lastHeard.start();
        connect(&m_readable, &QSocketNotifier::activated, this, [this] { read(); });
        connect(&m_writable, &QSocketNotifier::activated, this, [this] {
            if (write())
                serveLines();
        });
        QTimer::singleShot(ClientTimeoutMSecs, this, [this] { timeOut(); });
    }
    ~TClient() override { close(); }

    // Closed at once, deleted when the event loop comes back.
    void drop() {
        close();
        m_instance.m_clients.removeOne(this);
        deleteLater();
    }

    // Whether it has said nothing since it came (or since its last answer) for a while, and nothing of it
    // waits to be read: it may make room for a client waiting in the queue.
    bool silent() const {
        if (m_serving || !m_in.isEmpty() || !m_out.isEmpty() || m_lastHeard.elapsed() < SilentClientMSecs)
            return false;
        // Gone (0) or nothing sent (EAGAIN); what waits unread is a request on its way.
        char byte = 0;
        const ssize_t waiting = ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return waiting == 0 || (waiting < 0 && errno == EAGAIN);
    }

private:
    void close() {
        if (m_fd < 0)
            return;
        m_readable.setEnabled(false);
        m_writable.setEnabled(false);
        ::close(std::exchange(m_fd, -1));
    }

    // A request being carried out is answered first: its client would say "not done" for what was done.
    void timeOut() {
        if (m_serving)
            m_dropWhenServed = true;
        else
            drop();
    }

    void read() {
        char buffer[64 * 1024];
        const ssize_t received = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // Closed by the peer (whatever it sent whole was served already), or failed.
        if (received <= 0)
            return drop();
        m_lastHeard.start();
        m_in.append(buffer, received);
        serveLines();
    }

    // Serves the whole lines received until an answer waits for the peer to take it. A peer that sends
    // anything but requests, or lines too long, is cut off.
    void serveLines() {
        const QPointer<TClient> alive(this);
        while (m_fd >= 0 && m_out.isEmpty()) {
            if (m_dropWhenServed)
                return drop();
            if (!startsAsRequest(m_in.first(qMin(m_in.size(), CommandRequestPrefix.size()))))
                return drop();
            // Only the bytes not looked at yet: a long request comes in many pieces.
            const qsizetype end = m_in.indexOf('\n', m_scanned);
            m_scanned = end < 0 ? m_in.size() : 0;
            if (end < 0 ? m_in.size() >= MaxRequestLine : end >= MaxRequestLine)
                return drop();
            if (end < 0)
                return;
            const QByteArray line = m_in.first(end + 1);
            m_in.remove(0, end + 1);
            // A command whose client gave up waiting (and so closed its side) is not carried out: the client
            // has told its user that it was not. (A raise request is sent without waiting for an answer.)
            if (line.startsWith(CommandRequestPrefix) && peerHasGone(m_fd))
                return drop();
            m_serving = true;
            m_out = m_instance.serve(line);
            // What the request set off (a box, say) may have run the event loop, and this client's time
            // may have run out meanwhile.
            if (!alive)
                return;
            m_serving = false;
            if (m_fd < 0)
                return;
            m_sent = 0;
            m_lastHeard.start();
            write();
        }
    }

    // Writes what the socket takes of the answer; true when it is all out. Until then nothing more is
    // read, so a peer that does not take its answers holds no more than one.
    bool write() {
        while (m_sent < m_out.size()) {
            const ssize_t sent = ::send(m_fd, m_out.constData() + m_sent, size_t(m_out.size() - m_sent), MSG_NOSIGNAL);
            if (sent > 0) {
                m_sent += sent;
            } else if (sent < 0 && errno == EAGAIN) {
                m_readable.setEnabled(false);
                m_writable.setEnabled(true);
                return false;
            } else if (sent >= 0 || errno != EINTR) {
                drop();
                return false;
            }
        }
        m_out.clear();
        m_writable.setEnabled(false);
        m_readable.setEnabled(true);
        return true;
    }

    TSingleInstance& m_instance;
    int m_fd;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QByteArray m_in;
    qsizetype m_scanned = 0; // the bytes of m_in known to hold no newline
    QByteArray m_out;
    qsizetype m_sent = 0;
    QElapsedTimer m_lastHeard;
    bool m_serving = false;
    bool m_dropWhenServed = false;
};

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? runtimeFolder(m_refused) : folder), m_lock(lockPath()) {
    // Only a lock whose process has gone is stale, never one that is merely old.
    m_lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
    if (m_listener < 0)
        return;
    // Gone before the lock is let go: a start that takes the lock next makes its own.
    delete m_accepting;
    ::unlink(QFile::encodeName(socketPath()).constData());
    ::close(m_listener);
}

bool TSingleInstance::lock() {
    if (m_folder.isEmpty())
        throw EFileError(QCoreApplication::translate("TErrors",
                                                     "Cannot make sure that Tickwell runs only once: no folder of "
                                                     "this user's own for its lock (%1)")
                             .arg(m_refused.join(QStringLiteral("; "))));
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() == QLockFile::LockFailedError)
        return false;
    throw EFileError(QCoreApplication::translate("TErrors",
                                                 "Cannot make sure that Tickwell runs only once: cannot create the "
                                                 "lock file %1: %2")
                         .arg(lockPath(), lockErrorText(m_lock.error())));
}

bool TSingleInstance::listenerTakesConnections() const {
    const std::optional<sockaddr_un> address = socketAddress(socketPath());
    const TFd fd = localSocket();
    if (!address || !fd)
        return false;
    // A full queue is an instance there all the same; no file, or nobody listening, is none.
    return ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 || errno == EAGAIN;
}

std::optional<bool> TSingleInstance::lockOrListener(const QDeadlineTimer& deadline) {
    for (;;) {
        if (lock())
            return true;
        if (listenerTakesConnections())
            return false;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(LockRetryMSecs);
    }
}

bool TSingleInstance::claimWithoutServing(int lockWaitMSecs) {
    if (const std::optional<bool> locked = lockOrListener(QDeadlineTimer(lockWaitMSecs)))
        return *locked;
    qint64 pid = 0;
    QString host;
    QString application;
    const QString holder = m_lock.getLockInfo(&pid, &host, &application)
                               ? QCoreApplication::translate("TErrors", "process %1").arg(pid)
                               : QCoreApplication::translate("TErrors", "another process");
    throw EFileError(QCoreApplication::translate("TErrors",
                                                 "Cannot reach the running Tickwell: %1 has held its lock %2 for %3 s "
                                                 "without taking connections on its socket %4; nothing was done")
                         .arg(holder, lockPath())
                         .arg(lockWaitMSecs / 1000.0)
                         .arg(socketPath()));
}

bool TSingleInstance::claim(int lockWaitMSecs) {
    const QDeadlineTimer deadline(lockWaitMSecs);
    for (;;) {
        const std::optional<bool> locked = lockOrListener(deadline);
        // Still held without a socket: an instance that cannot serve one, which has said so; this start
        // gives way.
        if (!locked)
            return false;
        if (*locked)
            break;
        // An instance that ends as it is asked leaves the lock to this start.
        if (askRunningInstance())
            return false;
    }
    // The lock alone keeps a second instance away: one that cannot serve its socket still runs.
    m_serveError = listen();
    return true;
}

QString TSingleInstance::listen() {
    const QString unreachable =
        QCoreApplication::translate("TErrors", "Later starts of Tickwell cannot reach this one (they end "
                                               "without bringing it forward or running their "
                                               "command): %1");
    const std::optional<sockaddr_un> address = socketAddress(socketPath());
    if (!address)
        return unreachable.arg(QCoreApplication::translate("TErrors",
                                                           "the path of its socket, %1, is longer than the %2 bytes a "
                                                           "local socket's path may have")
                                   .arg(socketPath())
                                   .arg(sizeof(sockaddr_un::sun_path) - 1));
    const QByteArray name = QFile::encodeName(socketPath());
    // The socket of an instance that was killed is still there; the lock says nobody serves it.
    ::unlink(name.constData());
    TFd fd = localSocket();
    // The mode set before bind is the one the file is made with: never open to others, whatever the umask.
    if (!fd || ::fchmod(fd.get(), 0600) != 0 ||
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(fd.get(), MaxClients) != 0) {
        const QString reason = qt_error_string(errno);
        return unreachable.arg(
            QCoreApplication::translate("TErrors", "cannot listen on %1: %2").arg(socketPath(), reason));
    }
    m_listener = fd.release();
    m_accepting = new TDescriptorWait(m_listener, this);
    connect(m_accepting, &TDescriptorWait::ready, this, &TSingleInstance::acceptClients);
    return {};
}

void TSingleInstance::acceptClients() {
    for (;;) {
        // Full: the others wait in the queue, where what they send waits for them.
        if (m_clients.size() >= MaxClients && !dropASilentClient()) {
            if (!m_acceptLater) {
                m_acceptLater = new QTimer(this);
                m_acceptLater->setSingleShot(true);
                m_acceptLater->setInterval(AcceptLaterMSecs);
                connect(m_acceptLater, &QTimer::timeout, this, &TSingleInstance::acceptClients);
            }
            m_acceptLater->start();
            return;
        }
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (fd < 0) {
            // Out of files, say: the client waits in the queue, and would be told of again at once.
            if (errno == EAGAIN)
                m_accepting->waitAgain();
            else
                QTimer::singleShot(AcceptRetryMSecs, m_accepting, &TDescriptorWait::waitAgain);
            return;
        }
        m_clients.append(new TClient(fd, *this));
    }
}

bool TSingleInstance::dropASilentClient() {
    for (TClient* client : std::as_const(m_clients))
        if (client->silent()) {
            client->drop();
            return true;
        }
    return false;
}

QByteArray TSingleInstance::serve(const QByteArray& line) {
    if (line != RaiseRequest)
        return m_handler ? m_handler(line) : QByteArray();
    emit raiseRequested();
    return {};
}

bool TSingleInstance::askRunningInstance() const {
    const TFd fd = connectTo(socketPath(), QDeadlineTimer(ConnectTimeoutMSecs));
    return fd && sendAll(fd.get(), RaiseRequest, QDeadlineTimer(1000));
}

std::optional<QByteArray> TSingleInstance::ask(const QByteArray& line, int answerTimeoutMs) const {
    const TFd fd = connectTo(socketPath(), QDeadlineTimer(ConnectTimeoutMSecs));
    const QDeadlineTimer deadline(answerTimeoutMs);
    if (!fd || !sendAll(fd.get(), line, deadline))
        return std::nullopt;
    QByteArray answer;
    if (receiveLine(fd.get(), answer, deadline))
        return answer;
    // Giving up is said by closing this side: from then on the instance leaves the request undone. Only an
    // answer already on its way (the request was being carried out just then) still comes.
    ::shutdown(fd.get(), SHUT_WR);
    if (receiveLine(fd.get(), answer, QDeadlineTimer(GivenUpAnswerMSecs)))
        return answer;
    return std::nullopt;
}
