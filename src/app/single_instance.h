// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDeadlineTimer;
class QTimer;
class TDescriptorWait;

// A request line that starts so is a command's, answered by the request handler.
inline const QByteArray CommandRequestPrefix = QByteArrayLiteral("run ");
// The longest request line the instance takes, its newline included: far more than the arguments the
// system passes to one command (128 KiB each) come to when encoded.
constexpr qsizetype MaxRequestLine = 4 * 1024 * 1024;

// At most one running instance per user. The first start holds a lock file in the user's runtime folder
// and listens on a local socket beside it that only the user can reach; a later start finds the lock
// held, asks the first instance through the socket to come forward, and gives way. A lock left by a
// killed instance is stale at once (its process is gone), and its socket is replaced. Every environment
// of the user finds the same folder: /run/user/<uid> when it is the user's own and closed to others,
// else XDG_RUNTIME_DIR when that is, else a private folder of the user's (mode 0700) in the temporary
// folder or the cache. The socket serves a few dozen clients at a time; more wait in the socket's queue
// until one ends or one that has said nothing for a moment makes room. A client is dropped after a few
// seconds, never while its request is carried out.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket lie; empty for the folder the rule above finds.
    explicit TSingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // A lock held without a socket is a command's, working on the files for a moment: waited for so long.
    static constexpr int LockWaitMSecs = 10'000;
    // Clients held at once. Commands ask once and go; beyond this the rest wait in the socket's queue, whose
    // length this is too.
    static constexpr int MaxClients = 32;
    // True when this process is the first and holds the lock; false when another instance runs (it has been
    // asked to come forward), or still holds the lock after the wait without serving a socket (it has told
    // its user why). Throws EFileError when no lock can be made. The first serves later starts unless its
    // socket cannot be made: serveError() then says why.
    bool claim(int lockWaitMSecs = LockWaitMSecs);
    QString serveError() const { return m_serveError; }
    // For a command that works on the files itself: true when no instance runs and the lock is now held
    // (serving nobody) until this object ends; false when a running instance takes connections, for ask().
    // Throws as claim(), and when the lock is still held after the wait by a process that serves no socket.
    bool claimWithoutServing(int lockWaitMSecs = LockWaitMSecs);

    // Lines other than the raise request go to this handler; its answer (one line) is written back.
    using TRequestHandler = std::function<QByteArray(const QByteArray& line)>;
    void setRequestHandler(TRequestHandler handler) { m_handler = std::move(handler); }
    // Sends one request line to the running instance and waits for its one-line answer. Without one in
    // answerTimeoutMs it gives up, which the instance sees: a command it has not begun is then never carried
    // out, and nullopt means not done. (One it was carrying out just then still answers, a little later.)
    std::optional<QByteArray> ask(const QByteArray& line, int answerTimeoutMs) const;

    QString lockPath() const { return m_folder + QStringLiteral("/tickwell.lock"); }
    QString socketPath() const { return m_folder + QStringLiteral("/tickwell.socket"); }

signals:
    // A later start asked this instance to bring its last active window forward.
    void raiseRequested();

private:
    class TClient;

    bool askRunningInstance() const;
    // True once the lock is this object's, false once an instance takes connections on the socket; nullopt
    // when neither came by the deadline.
    std::optional<bool> lockOrListener(const QDeadlineTimer& deadline);
    bool listenerTakesConnections() const;
    // Serves the socket; why not, when it cannot.
    QString listen();
    void acceptClients();
    // Drops the client that has waited longest without a word; false when every one is busy.
    bool dropASilentClient();
    // The answer to one request line; empty for the raise request.
    QByteArray serve(const QByteArray& line);
    // True when the lock is now this object's, false when another process holds it; throws when none can be made.
    bool lock();

    // Why each folder the rule tried before m_folder (or, with none found, every one) was passed over.
    QStringList m_refused;
    QString m_folder;
    QLockFile m_lock;
    int m_listener = -1;
    // Tells of waiting clients once; acceptClients() takes them all, then waits again.
    TDescriptorWait* m_accepting = nullptr;
    QList<TClient*> m_clients; // oldest first
    // Looks for room again while clients wait in the socket's queue.
    QTimer* m_acceptLater = nullptr;
    TRequestHandler m_handler;
    QString m_serveError;
};
