// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"
#include "app/window_raiser.h"

#include "model/errors.h"
#include "model/unprivileged.h"

#include "support/process_limit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// The test binary doubles as a stand-in instance: "--hold <folder>" claims and waits to be killed.
// An empty folder: the runtime folder or its fallback, as the program finds it. Says "raised" when asked;
// answers a command's line with the line reversed; "run slow" takes 1.5 s to be carried out.
static int holdInstance(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (!instance.claim())
        return 3;
    QObject::connect(&instance, &TSingleInstance::raiseRequested, &instance, [] {
        std::printf("raised\n");
        std::fflush(stdout);
    });
    instance.setRequestHandler([](const QByteArray& line) {
        if (line == "run slow\n")
            QThread::msleep(1500);
        QByteArray answer = line.chopped(1);
        std::reverse(answer.begin(), answer.end());
        return answer + '\n';
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}

// "--hold-lock <folder> <msecs>": a command working on the files for so long: holds the lock, serving nobody.
static int holdLock(char** argv) {
    TSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    if (!instance.claimWithoutServing())
        return 3;
    std::printf("locked\n");
    std::fflush(stdout);
    QThread::msleep(std::strtoul(argv[3], nullptr, 10));
    return 0;
}

// "--ask <folder>": a command line's client in whatever environment it was started with; prints the
// answer to "run abc", or exits with 4 when no instance answers.
static int askInstance(char** argv) {
    const TSingleInstance instance(QString::fromLocal8Bit(argv[2]));
    const std::optional<QByteArray> answer = instance.ask("run abc\n", 5000);
    if (!answer)
        return 4;
    std::fwrite(answer->constData(), 1, size_t(answer->size()), stdout);
    return 0;
}

namespace {
constexpr uid_t Nobody = 65534;

// Temporary, runtime and cache folders in a folder of the test's own, as the environment names them, and
// one that stands for /run/user (its folder for the user, login, is missing until a test makes it).
struct TUserFolders {
    QTemporaryDir root;
    QString runtime = root.filePath(QStringLiteral("run"));
    QString temp = root.filePath(QStringLiteral("tmp"));
    QString cache = root.filePath(QStringLiteral("cache"));
    QString home = root.filePath(QStringLiteral("home"));
    QString runUser = root.filePath(QStringLiteral("run-user"));
    QString login = runUser + QStringLiteral("/%1").arg(::geteuid());
    QString own = QStringLiteral("tickwell-%1").arg(::geteuid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QByteArray runUserBefore = qgetenv("TICKWELL_TEST_RUN_USER");

    TUserFolders() {
        for (const QString& folder : {runtime, temp, cache, home, runUser})
            QDir().mkpath(folder);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        set("XDG_RUNTIME_DIR", runtime);
        set("TMPDIR", temp);
        set("XDG_CACHE_HOME", cache);
        set("TICKWELL_TEST_RUN_USER", runUser);
    }
    ~TUserFolders() {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"})
            qunsetenv(name);
        qputenv("TICKWELL_TEST_RUN_USER", runUserBefore);
    }
    // The login manager's folder for the user, as it makes it.
    bool makeLogin() { return QDir().mkpath(login) && ::chmod(QFile::encodeName(login).constData(), 0700) == 0; }
    // What cron or `env -i` leaves a command: the home folder, nothing of the session's. The sanitizers'
    // options and the stand-in for /run/user are the tests' own, not the user's environment.
    QProcessEnvironment bare() const {
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("HOME"), home);
        for (const QString& name : {QStringLiteral("TICKWELL_TEST_RUN_USER"), QStringLiteral("ASAN_OPTIONS"),
                                    QStringLiteral("UBSAN_OPTIONS")})
            if (env.contains(name))
                bare.insert(name, env.value(name));
        return bare;
    }
    void set(const char* name, const QString& value) {
        qputenv(name, QFile::encodeName(value));
        env.insert(QLatin1String(name), value);
    }
    void unset(const char* name) {
        qunsetenv(name);
        env.remove(QLatin1String(name));
    }
};

bool ownedBy(const QString& path, uid_t uid, mode_t mode) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == uid && (st.st_mode & 0777) == mode;
}

// Another user's folder where the program looks for its own.
void giveToNobody(const QString& path, mode_t mode = 0700) {
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

int openFiles(qint64 pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::Files | QDir::System).size());
}

// A client of the instance's socket as any process of the user's could be, saying what it likes.
class TPeer {
public:
    // Made before it connects, for a test that must have its descriptor at hand first.
    TPeer() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    explicit TPeer(const QString& path) : TPeer() { connectTo(path); }
    ~TPeer() { ::close(m_fd); }
    TPeer(const TPeer&) = delete;
    TPeer& operator=(const TPeer&) = delete;

    bool connectTo(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), std::min(size_t(name.size()), sizeof address.sun_path - 1));
        // Bounded: with the queue full, connect waits for the instance to take one.
        const timeval limit{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool send(const QByteArray& bytes) {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // What has come so far, waiting up to msecs for more until a line is whole.
    QByteArray received(int msecs = 5000) {
        QDeadlineTimer deadline(msecs);
        while (!m_in.contains('\n') && readable(deadline)) {
            char buffer[64 * 1024];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                break;
            m_in.append(buffer, n);
        }
        return std::exchange(m_in, {});
    }
    // Whether the instance has closed its end, waiting up to msecs for it.
    bool closedWithin(int msecs) {
        QDeadlineTimer deadline(msecs);
        while (readable(deadline)) {
            char buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                return true;
        }
        return false;
    }
    int fd() const { return m_fd; }

private:
    // Runs the event loop meanwhile, for an instance in this process.
    bool readable(const QDeadlineTimer& deadline) {
        pollfd watched{m_fd, POLLIN, 0};
        do {
            QCoreApplication::processEvents();
            if (::poll(&watched, 1, 10) > 0)
                return true;
        } while (!deadline.hasExpired());
        return false;
    }

    int m_fd;
    QByteArray m_in;
};

struct THolder {
    QProcess process;
    explicit THolder(const QProcessEnvironment& env, const QString& folder = QString()) {
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), folder});
    }
    ~THolder() {
        process.kill();
        process.waitForFinished();
    }
    bool waitFor(const QByteArray& word, int msecs = 10000) {
        QDeadlineTimer deadline(msecs);
        while (!m_out.contains(word) && !deadline.hasExpired()) {
            process.waitForReadyRead(100);
            m_out += process.readAllStandardOutput();
        }
        return m_out.contains(word);
    }
    QByteArray m_out;
};
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondClaimGivesWayAndRaisesFirst() {
        QTemporaryDir dir;
        TSingleInstance first(dir.path());
        QVERIFY(first.claim());
        QSignalSpy raised(&first, &TSingleInstance::raiseRequested);

        TSingleInstance second(dir.path());
        QVERIFY(!second.claim());
        QTRY_COMPARE(raised.count(), 1);
    }

    void socketIsTheUsersAlone() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        // Not left to the umask.
        const mode_t umask = ::umask(0);
        const bool claimed = instance.claim();
        ::umask(umask);
        QVERIFY(claimed);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(instance.socketPath()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_mode & (S_IRWXG | S_IRWXO), 0u);
    }

    // A command's line is answered; garbage, a line too long and a peer that never answers give no answer.
    void commandsAreAnsweredByTheRunningInstance() {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), dir.path()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        TSingleInstance client(dir.path());
        QVERIFY(!client.claimWithoutServing());
        QCOMPARE(client.ask("run abc\n", 5000), QByteArray("cba nur\n"));
        const QByteArray longest = "run " + QByteArray(MaxRequestLine - 5, 'x') + "\n";
        QCOMPARE(client.ask(longest, 20000)->size(), longest.size());
        QCOMPARE(client.ask("run " + QByteArray(MaxRequestLine - 4, 'x') + "\n", 5000), std::nullopt);
        QCOMPARE(client.ask("garbage\n", 5000), std::nullopt);
        // Still serving after the peers it cut off.
        QCOMPARE(client.ask("run \n", 5000), QByteArray(" nur\n"));
        ::kill(pid_t(holder.processId()), SIGSTOP);
        QCOMPARE(client.ask("run abc\n", 500), std::nullopt);
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        // Nobody serves the lock now: a command may work on the files itself.
        QVERIFY(client.claimWithoutServing());
        TSingleInstance gui(dir.path());
        QVERIFY(!gui.claim());
    }

    // A command whose client gave up before the instance read it (the instance was busy) is not carried out,
    // and the client gets no answer; a raise request, which waits for none, is served all the same.
    void requestOfAClientThatGaveUp() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QByteArrayList handled;
        instance.setRequestHandler([&handled](const QByteArray& line) {
            handled << line;
            return QByteArray("done\n");
        });
        QSignalSpy raised(&instance, &TSingleInstance::raiseRequested);
        {
            TPeer raiser(instance.socketPath());
            QVERIFY(raiser.send("raise\n"));
        }
        // As ask() gives up: its sending side closed, the answer still taken should one come.
        TPeer gaveUp(instance.socketPath());
        QVERIFY(gaveUp.send("run given up\n"));
        QCOMPARE(::shutdown(gaveUp.fd(), SHUT_WR), 0);
        QVERIFY(gaveUp.closedWithin(5000));
        QCOMPARE(gaveUp.received(0), QByteArray());
        QCOMPARE(handled, QByteArrayList());
        QTRY_COMPARE(raised.count(), 1);
        // One that waits is served as ever.
        TPeer waiting(instance.socketPath());
        QVERIFY(waiting.send("run waited\n"));
        QCOMPARE(waiting.received(), QByteArray("done\n"));
        QCOMPARE(handled, QByteArrayList{"run waited\n"});
    }

    // A command the instance was carrying out as its client gave up still has its answer taken, so the client
    // never says "not done" for what was done.
    void answerOnItsWayWhenTheClientGivesUp() {
        QTemporaryDir dir;
        THolder holder(QProcessEnvironment::systemEnvironment(), dir.path());
        QVERIFY(holder.waitFor("ready"));
        TSingleInstance client(dir.path());
        QVERIFY(!client.claimWithoutServing());
        QCOMPARE(client.ask("run slow\n", 300), QByteArray("wols nur\n"));
    }

    void killedInstanceDoesNotBlock() {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), dir.path()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QVERIFY(holder.readAllStandardOutput().contains("ready"));
        {
            // While it runs it holds the place.
            TSingleInstance blocked(dir.path());
            QVERIFY(!blocked.claim());
        }
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/tickwell.socket")));

        TSingleInstance next(dir.path());
        QVERIFY(next.claim());
        QSignalSpy raised(&next, &TSingleInstance::raiseRequested);
        TSingleInstance later(dir.path());
        QVERIFY(!later.claim());
        QTRY_COMPARE(raised.count(), 1);
    }

    void garbageOnTheSocketRaisesNothing() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QSignalSpy raised(&instance, &TSingleInstance::raiseRequested);
        TPeer peer(instance.socketPath());
        QVERIFY(peer.send(QByteArray(4096, 'x') + "raise\n"));
        QVERIFY(peer.closedWithin(5000));
        QCOMPARE(raised.count(), 0);
    }

    // The login manager's folder for the user comes first, whatever XDG_RUNTIME_DIR says; where it is
    // missing or not the user's own, the runtime folder; where that is too, a private folder of the user's:
    // never a path at the root, never a folder someone else could open.
    void folderEveryEnvironmentAgreesOn_data() {
        QTest::addColumn<QString>("login");    // missing, own, nobody's, own open, link
        QTest::addColumn<QString>("runtime");  // own, unset, nobody's, open, own open, file
        QTest::addColumn<bool>("tempTaken");   // the fallback in the temporary folder is nobody's
        QTest::addColumn<QString>("expected"); // login, runtime, temp or cache
        QTest::newRow("login folder, runtime folder elsewhere") << "own"
                                                                << "own" << false << "login";
        QTest::newRow("login folder, no runtime folder") << "own"
                                                         << "unset" << false << "login";
        QTest::newRow("login folder another user's") << "nobody's"
                                                     << "own" << false << "runtime";
        QTest::newRow("login folder open to others") << "own open"
                                                     << "own" << false << "runtime";
        QTest::newRow("login folder a link to a private one") << "link"
                                                              << "own" << false << "runtime";
        QTest::newRow("login folder another user's, no runtime folder") << "nobody's"
                                                                        << "unset" << false << "temp";
        QTest::newRow("no login folder, runtime folder") << "missing"
                                                         << "own" << false << "runtime";
        QTest::newRow("unset") << "missing"
                               << "unset" << false << "temp";
        QTest::newRow("another user's") << "missing"
                                        << "nobody's" << false << "temp";
        QTest::newRow("open to all") << "missing"
                                     << "open" << false << "temp";
        QTest::newRow("the user's, open to others") << "missing"
                                                    << "own open" << false << "temp";
        QTest::newRow("a file") << "missing"
                                << "file" << false << "temp";
        QTest::newRow("another user's, temporary fallback taken") << "missing"
                                                                  << "nobody's" << true << "cache";
    }

    void folderEveryEnvironmentAgreesOn() {
        QFETCH(QString, login);
        QFETCH(QString, runtime);
        QFETCH(bool, tempTaken);
        QFETCH(QString, expected);
        const bool needsRoot = login == QLatin1String("nobody's") || runtime == QLatin1String("nobody's") ||
                               runtime == QLatin1String("open") || tempTaken;
        if (needsRoot && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        TUserFolders folders;
        if (login == QLatin1String("own"))
            QVERIFY(folders.makeLogin());
        else if (login == QLatin1String("nobody's"))
            giveToNobody(folders.login);
        else if (login == QLatin1String("own open"))
            QVERIFY(QDir().mkpath(folders.login) && ::chmod(QFile::encodeName(folders.login).constData(), 0755) == 0);
        else if (login == QLatin1String("link"))
            QVERIFY(QFile::link(folders.runtime, folders.login));
        if (runtime == QLatin1String("unset"))
            folders.unset("XDG_RUNTIME_DIR");
        else if (runtime == QLatin1String("nobody's"))
            giveToNobody(folders.runtime);
        else if (runtime == QLatin1String("open"))
            giveToNobody(folders.runtime, 0777);
        else if (runtime == QLatin1String("own open"))
            QCOMPARE(::chmod(QFile::encodeName(folders.runtime).constData(), 0755), 0);
        else if (runtime == QLatin1String("file")) {
            QVERIFY(QDir(folders.runtime).removeRecursively());
            QFile file(folders.runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (tempTaken)
            giveToNobody(folders.temp + QLatin1Char('/') + folders.own);
        const QString folder =
            expected == QLatin1String("login") ? folders.login
            : expected == QLatin1String("runtime")
                ? folders.runtime
                : (expected == QLatin1String("temp") ? folders.temp : folders.cache) + QLatin1Char('/') + folders.own;

        THolder first(folders.env);
        QVERIFY(first.waitFor("ready"));
        QVERIFY(ownedBy(folder, ::geteuid(), 0700));
        QVERIFY(QFile::exists(folder + QStringLiteral("/tickwell.lock")));
        // A folder the system or the environment names is not the program's to close.
        if (runtime == QLatin1String("own open"))
            QVERIFY(ownedBy(folders.runtime, ::geteuid(), 0755));
        if (login == QLatin1String("own open"))
            QVERIFY(ownedBy(folders.login, ::geteuid(), 0755));
        // A second start finds the first and brings it forward.
        TSingleInstance second;
        QCOMPARE(second.lockPath(), folder + QStringLiteral("/tickwell.lock"));
        QVERIFY(!second.claim());
        QVERIFY(first.waitFor("raised"));
    }

    // A command line reaches the instance from any environment of the same user: started by cron or as
    // `env -i` (no XDG_RUNTIME_DIR, no DISPLAY, no LANG), or with another runtime folder than the
    // session's; never another user's, even told where its socket is.
    void commandLineOfAnyEnvironmentReachesTheInstance_data() {
        QTest::addColumn<QString>("session"); // the instance's XDG_RUNTIME_DIR: login, elsewhere, unset
        QTest::addColumn<QString>("client");  // bare, another runtime folder, bare with TMPDIR, nobody
        QTest::addColumn<bool>("loginFolder");
        QTest::addColumn<QString>("expected"); // where both meet: login or temp; empty for no answer
        QTest::newRow("bare, session in the login folder") << "login"
                                                           << "bare" << true << "login";
        QTest::newRow("bare, session's runtime folder elsewhere") << "elsewhere"
                                                                  << "bare" << true << "login";
        QTest::newRow("another runtime folder, session without one") << "unset"
                                                                     << "another runtime folder" << true << "login";
        // The temporary folder is the machine's /tmp, which cron leaves as it is.
        QTest::newRow("no login folder, neither has a runtime folder") << "unset"
                                                                       << "bare with TMPDIR" << false << "temp";
        QTest::newRow("another user") << "elsewhere"
                                      << "nobody" << true << "";
    }

    void commandLineOfAnyEnvironmentReachesTheInstance() {
        QFETCH(QString, session);
        QFETCH(QString, client);
        QFETCH(bool, loginFolder);
        QFETCH(QString, expected);
        if (client == QLatin1String("nobody") && ::geteuid() != 0)
            QSKIP("a client of another user's needs root");
        TUserFolders folders;
        if (loginFolder)
            QVERIFY(folders.makeLogin());
        if (session == QLatin1String("login"))
            folders.set("XDG_RUNTIME_DIR", folders.login);
        else if (session == QLatin1String("unset"))
            folders.unset("XDG_RUNTIME_DIR");
        THolder first(folders.env);
        QVERIFY(first.waitFor("ready"));
        const QString folder =
            expected == QLatin1String("temp") ? folders.temp + QLatin1Char('/') + folders.own : folders.login;
        QVERIFY(QFile::exists(folder + QStringLiteral("/tickwell.lock")));

        QProcessEnvironment env = folders.bare();
        QString named; // the folder a client is told, else the one it finds
        if (client == QLatin1String("another runtime folder")) {
            const QString other = folders.root.filePath(QStringLiteral("other-run"));
            QVERIFY(QDir().mkpath(other) && ::chmod(QFile::encodeName(other).constData(), 0700) == 0);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), other);
        } else if (client == QLatin1String("bare with TMPDIR")) {
            env.insert(QStringLiteral("TMPDIR"), folders.temp);
        } else if (client == QLatin1String("nobody")) {
            named = folders.login;
        }
        QProcess asking;
        asking.setProcessEnvironment(env);
        if (client == QLatin1String("nobody"))
            asking.setChildProcessModifier([] {
                if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                    ::_exit(5);
            });
        asking.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ask"), named});
        QVERIFY(asking.waitForFinished(20000));
        const QByteArray answer = asking.readAllStandardOutput();
        if (expected.isEmpty()) {
            QCOMPARE(asking.exitCode(), 4);
            QCOMPARE(answer, QByteArray());
        } else {
            QCOMPARE(asking.exitCode(), 0);
            QCOMPARE(answer, QByteArray("cba nur\n"));
        }
        // The instance still serves its own user.
        TSingleInstance second;
        QVERIFY(!second.claim());
        QVERIFY(first.waitFor("raised"));
    }

    // With no folder of the user's own for the lock, or a lock that cannot be made, the start says so
    // instead of running as if it were the first.
    void lockThatCannotBeMadeIsAnError_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("no private folder anywhere") << "nobody's";
        QTest::newRow("folder below a file") << "file";
    }

    void lockThatCannotBeMadeIsAnError() {
        QFETCH(QString, how);
        TUserFolders folders;
        std::unique_ptr<TSingleInstance> instance;
        QString named;
        if (how == QLatin1String("file")) {
            QFile file(folders.root.filePath(QStringLiteral("file")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            instance = std::make_unique<TSingleInstance>(file.fileName() + QStringLiteral("/run"));
            named = instance->lockPath();
        } else {
            if (::geteuid() != 0)
                QSKIP("giving a folder to another user needs root");
            giveToNobody(folders.login, 0755);
            giveToNobody(folders.runtime);
            giveToNobody(folders.temp + QLatin1Char('/') + folders.own);
            giveToNobody(folders.cache + QLatin1Char('/') + folders.own);
            instance = std::make_unique<TSingleInstance>();
            // Each folder passed over, and why.
            named = QStringLiteral("%1 belongs to user 65534; %2 belongs to user 65534; %3/%4 belongs to user "
                                   "65534; %5/%4 belongs to user 65534")
                        .arg(folders.login, folders.runtime, folders.temp, folders.own, folders.cache);
        }
        try {
            instance->claim();
            QFAIL("claimed without a lock");
        } catch (const EFileError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Cannot make sure that Tickwell runs only once")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
        }
    }

    // A socket's path has room for 107 bytes: one that long is served; with a longer one, or a folder where
    // the socket goes, the first instance still runs on its lock and says why later starts cannot reach it,
    // and a later start gives way all the same. Never a socket at the path cut short.
    void socketThatCannotBeServed_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("why");
        QTest::newRow("longest path") << 107 << false << QString();
        QTest::newRow("one byte more") << 108 << false << QStringLiteral("is longer than the 107 bytes");
        QTest::newRow("a folder where the socket goes") << 100 << true << QStringLiteral("cannot listen on");
    }

    void socketThatCannotBeServed() {
        QFETCH(int, length);
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const int padding = length - int(QFile::encodeName(dir.path()).size()) - int(sizeof "/tickwell.socket");
        QVERIFY(padding > 0);
        const QString folder = dir.filePath(QString(padding, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(folder));
        TSingleInstance first(folder);
        QCOMPARE(QFile::encodeName(first.socketPath()).size(), length);
        if (folderInTheWay)
            QVERIFY(QDir().mkpath(first.socketPath() + QStringLiteral("/inside")));
        QVERIFY(first.claim());
        QSignalSpy raised(&first, &TSingleInstance::raiseRequested);
        TSingleInstance second(folder);
        // A lock held without a socket is waited for a while: the first cannot serve one.
        QVERIFY(!second.claim(200));
        if (why.isEmpty()) {
            QVERIFY2(first.serveError().isEmpty(), qPrintable(first.serveError()));
            QTRY_COMPARE(raised.count(), 1);
            return;
        }
        QVERIFY2(first.serveError().contains(why) && first.serveError().contains(first.socketPath()),
                 qPrintable(first.serveError()));
        // A command is told why it cannot be carried out, never that the program does not answer.
        try {
            TSingleInstance(folder).claimWithoutServing(200);
            QFAIL("claimed a held lock");
        } catch (const EFileError& e) {
            QVERIFY2(e.message().contains(
                         QStringLiteral("process %1 has held its lock %2").arg(::getpid()).arg(first.lockPath())) &&
                         e.message().contains(first.socketPath()) &&
                         e.message().endsWith(QLatin1String("nothing was done")),
                     qPrintable(e.message()));
        }
        // Nothing serves the socket, so no start can be told of.
        QVERIFY(!TPeer().connectTo(first.socketPath()));
        QCOMPARE(raised.count(), 0);
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        left.removeOne(QStringLiteral("tickwell.lock"));
        if (folderInTheWay)
            left.removeOne(QStringLiteral("tickwell.socket"));
        QCOMPARE(left, QStringList());
    }

    // A peer that sends half a request and waits, one whose request comes in pieces, one that goes before its
    // answer: each is dealt with and the instance goes on serving.
    void peersThatMisbehaveLeaveTheInstanceServing() {
        TUserFolders folders;
        THolder first(folders.env, folders.runtime);
        QVERIFY(first.waitFor("ready"));
        TSingleInstance client(folders.runtime);
        QVERIFY(!client.claimWithoutServing());
        const QString socket = client.socketPath();

        TPeer hanging(socket);
        QVERIFY(hanging.send("run ab"));
        TPeer pieces(socket);
        QVERIFY(pieces.send("run a"));
        QCOMPARE(pieces.received(300), QByteArray());
        QVERIFY(pieces.send("bc\n"));
        QCOMPARE(pieces.received(), QByteArray("cba nur\n"));

        // Its answer goes to a peer that has gone: the write fails, nothing ends the instance.
        ::kill(pid_t(first.process.processId()), SIGSTOP);
        {
            TPeer gone(socket);
            QVERIFY(gone.send("run " + QByteArray(1000, 'x') + "\n"));
        }
        ::kill(pid_t(first.process.processId()), SIGCONT);
        QCOMPARE(client.ask("run xyz\n", 5000), QByteArray("zyx nur\n"));
        TSingleInstance second(folders.runtime);
        QVERIFY(!second.claim());
        QVERIFY(first.waitFor("raised"));
        QVERIFY(hanging.closedWithin(8000));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // An answer larger than the socket takes at once goes out whole, and the request after it is answered
    // after it.
    void longAnswersGoOutWholeAndInOrder() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        instance.setRequestHandler([](const QByteArray& line) { return QByteArray(4 << 20, line.at(4)) + '\n'; });
        TPeer peer(instance.socketPath());
        QVERIFY(peer.send("run x\nrun y\n"));
        const QByteArray expected = QByteArray(4 << 20, 'x') + '\n' + QByteArray(4 << 20, 'y') + '\n';
        QByteArray answers;
        while (answers.count('\n') < 2) {
            const QByteArray more = peer.received();
            if (more.isEmpty())
                break;
            answers += more;
        }
        QCOMPARE(answers.size(), expected.size());
        QVERIFY(answers == expected);
    }

    // Out of file descriptors, the waiting start is taken once there are some again.
    void clientWaitingWhileOutOfFilesIsServedAfter() {
        QTemporaryDir dir;
        TSingleInstance instance(dir.path());
        QVERIFY(instance.claim());
        QSignalSpy raised(&instance, &TSingleInstance::raiseRequested);
        // One start served before: the sanitizers' type checks then need no pipe when there are no descriptors.
        QVERIFY(TPeer(instance.socketPath()).send("raise\n"));
        QTRY_COMPARE(raised.count(), 1);
        TPeer peer;
        rlimit files{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &files), 0);
        const int lowestFree = ::dup(peer.fd());
        ::close(lowestFree);
        rlimit none = files;
        none.rlim_cur = rlim_t(lowestFree);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
        const bool sent = peer.connectTo(instance.socketPath()) && peer.send("raise\n");
        QTest::qWait(300);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &files), 0);
        QVERIFY(sent);
        QCOMPARE(raised.count(), 1);
        QTRY_COMPARE(raised.count(), 2);
    }

    // A lock that a command holds while it works on the files is waited for, by a command and by a start
    // alike, and taken when the command lets it go.
    void lockOfACommandIsWaitedFor_data() {
        QTest::addColumn<bool>("start");
        QTest::newRow("command") << false;
        QTest::newRow("start") << true;
    }
    void lockOfACommandIsWaitedFor() {
        QFETCH(bool, start);
        QTemporaryDir dir;
        QProcess command;
        command.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--hold-lock"), dir.path(), QStringLiteral("500")});
        QVERIFY(command.waitForReadyRead(10000));
        QCOMPARE(command.readAllStandardOutput(), QByteArray("locked\n"));
        TSingleInstance waiting(dir.path());
        QVERIFY(start ? waiting.claim() : waiting.claimWithoutServing());
        QVERIFY(command.waitForFinished(10000));
        QCOMPARE(command.exitCode(), 0);
    }

    // More clients than the instance holds at once, all with their request sent: those beyond wait in the
    // queue and are served in turn, never dropped unread; the ones already answered that stay connected
    // make room.
    void clientsBeyondTheCapAreServedInTurn() {
        TUserFolders folders;
        THolder first(folders.env, folders.runtime);
        QVERIFY(first.waitFor("ready"));
        const QString socket = folders.runtime + QStringLiteral("/tickwell.socket");
        // Stopped, the instance finds them all waiting at once.
        ::kill(pid_t(first.process.processId()), SIGSTOP);
        std::vector<std::unique_ptr<TPeer>> peers;
        for (int i = 0; i <= TSingleInstance::MaxClients; ++i) {
            peers.push_back(std::make_unique<TPeer>());
            QVERIFY(peers.back()->connectTo(socket));
            QVERIFY(peers.back()->send("run " + QByteArray::number(i) + "\n"));
        }
        ::kill(pid_t(first.process.processId()), SIGCONT);
        for (int i = 0; i <= TSingleInstance::MaxClients; ++i) {
            QByteArray expected = QByteArray::number(i);
            std::reverse(expected.begin(), expected.end());
            QCOMPARE(peers[i]->received(10000), expected + " nur\n");
        }
    }

    // Clients that connect and say nothing neither pile up nor keep a later start out.
    void idleClientsAreCappedAndDropped() {
        TUserFolders folders;
        THolder first(folders.env, folders.runtime);
        QVERIFY(first.waitFor("ready"));
        const int before = openFiles(first.process.processId());
        std::vector<std::unique_ptr<TPeer>> idle;
        for (int i = 0; i < 200; ++i) {
            idle.push_back(std::make_unique<TPeer>());
            QVERIFY(idle.back()->connectTo(folders.runtime + QStringLiteral("/tickwell.socket")));
        }
        // The first ones made room for the later ones, long before any was idle for long.
        QVERIFY(idle.front()->closedWithin(2000));
        QVERIFY(!idle.back()->closedWithin(0));
        QVERIFY(openFiles(first.process.processId()) <= before + TSingleInstance::MaxClients + 2);
        // A start meanwhile is served.
        TSingleInstance second(folders.runtime);
        QVERIFY(!second.claim());
        QVERIFY(first.waitFor("raised"));
        // The ones that said nothing are gone within a few seconds.
        QVERIFY(std::all_of(idle.begin(), idle.end(), [](const auto& peer) { return peer->closedWithin(8000); }));
        QCOMPARE(openFiles(first.process.processId()), before);
    }

    void raiserRestoresTheLastActiveWindow() {
        QWindow first;
        QWindow second;
        first.show();
        second.show();
        second.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        TWindowRaiser raiser;
        first.requestActivate();
        QTRY_COMPARE(raiser.lastActive(), &first);
        first.setWindowStates(Qt::WindowMinimized);
        second.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        // The last active window is now the second; minimise it and ask for it.
        second.setWindowStates(Qt::WindowMinimized);
        raiser.bringForward();
        QVERIFY(!(second.windowStates() & Qt::WindowMinimized));
        QTRY_COMPARE(QGuiApplication::focusWindow(), &second);
        QVERIFY(first.windowStates() & Qt::WindowMinimized);
    }

    // With only the desktop bell on the screen, a second start opens the main window.
    void raiserOpensTheMainWindowWhenOnlyTheBellShows() {
        int opened = 0;
        TWindowRaiser raiser([&opened] { ++opened; });
        QWindow bell;
        bell.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        bell.show();
        bell.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &bell);
        raiser.bringForward();
        QCOMPARE(opened, 1);

        // An open window of the program is brought forward instead.
        QWindow about;
        about.setFlags(Qt::Dialog);
        about.show();
        about.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &about);
        bell.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &bell);
        raiser.bringForward();
        QCOMPARE(opened, 1);
        QTRY_COMPARE(QGuiApplication::focusWindow(), &about);
    }

    // At the user's process limit the socket is waited on without a thread of its own, and every later
    // start is still served. Runs as nobody: the last test of this file.
    void servesLaterStartsWhereNoThreadCanBeStarted() {
        dropRootPrivileges();
        QTemporaryDir dir;
        TSingleInstance first(dir.path());
        {
            const TProcessLimit reached;
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^QThread::start: ")));
            QVERIFY(first.claim());
        }
        QVERIFY(!waitThreadRuns());
        QSignalSpy raised(&first, &TSingleInstance::raiseRequested);
        for (int start = 1; start <= 3; ++start) {
            TSingleInstance later(dir.path());
            QVERIFY(!later.claim());
            QTRY_COMPARE(raised.count(), start);
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdInstance(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--ask") == 0)
        return askInstance(argv);
    if (argc == 4 && qstrcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argv);
    QGuiApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
