// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"
#include "app/window_raiser.h"

#include "model/errors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The test binary doubles as a stand-in instance: "--hold <folder>" claims and waits to be killed.
// An empty folder: the runtime folder or its fallback, as the program finds it. Says "raised" when asked;
// answers a command's line with the line reversed.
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
        QByteArray answer = line.chopped(1);
        std::reverse(answer.begin(), answer.end());
        return answer + '\n';
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}

namespace {
constexpr uid_t Nobody = 65534;

// Temporary, runtime and cache folders in a folder of the test's own, as the environment names them.
struct TUserFolders {
    QTemporaryDir root;
    QString runtime = root.filePath(QStringLiteral("run"));
    QString temp = root.filePath(QStringLiteral("tmp"));
    QString cache = root.filePath(QStringLiteral("cache"));
    QString own = QStringLiteral("tickwell-%1").arg(::geteuid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    TUserFolders() {
        for (const QString& folder : {runtime, temp, cache})
            QDir().mkpath(folder);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        set("XDG_RUNTIME_DIR", runtime);
        set("TMPDIR", temp);
        set("XDG_CACHE_HOME", cache);
    }
    ~TUserFolders() {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"})
            qunsetenv(name);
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
        QVERIFY(instance.claim());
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
        const QByteArray longest = "run " + QByteArray(60 * 1024, 'x') + "\n";
        QCOMPARE(client.ask(longest, 5000)->size(), longest.size());
        QCOMPARE(client.ask("run " + QByteArray(70 * 1024, 'x') + "\n", 5000), std::nullopt);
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
        QLocalSocket socket;
        socket.connectToServer(instance.socketPath());
        QVERIFY(socket.waitForConnected());
        socket.write(QByteArray(4096, 'x'));
        socket.write("raise\n");
        QVERIFY(socket.waitForBytesWritten());
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(raised.count(), 0);
    }

    // Where the runtime folder is missing or not the user's own, the lock goes into a private folder of the
    // user's: never a path at the root, never a folder someone else could open.
    void runtimeFolderNotTheUsers_data() {
        QTest::addColumn<QString>("runtime");  // unset, nobody's, open, own open, file
        QTest::addColumn<bool>("tempTaken");   // the fallback in the temporary folder is nobody's
        QTest::addColumn<QString>("expected"); // temp or cache
        QTest::newRow("unset") << "unset" << false << "temp";
        QTest::newRow("another user's") << "nobody" << false << "temp";
        QTest::newRow("open to all") << "open" << false << "temp";
        QTest::newRow("the user's, open to others") << "own open" << false << "temp";
        QTest::newRow("a file") << "file" << false << "temp";
        QTest::newRow("another user's, temporary fallback taken") << "nobody" << true << "cache";
    }

    void runtimeFolderNotTheUsers() {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QFETCH(QString, runtime);
        QFETCH(bool, tempTaken);
        QFETCH(QString, expected);
        TUserFolders folders;
        if (runtime == QLatin1String("unset"))
            folders.unset("XDG_RUNTIME_DIR");
        else if (runtime == QLatin1String("nobody"))
            giveToNobody(folders.runtime);
        else if (runtime == QLatin1String("open"))
            giveToNobody(folders.runtime, 0777);
        else if (runtime == QLatin1String("own open"))
            QCOMPARE(::chmod(QFile::encodeName(folders.runtime).constData(), 0755), 0);
        else {
            QVERIFY(QDir(folders.runtime).removeRecursively());
            QFile file(folders.runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (tempTaken)
            giveToNobody(folders.temp + QLatin1Char('/') + folders.own);
        const QString folder =
            (expected == QLatin1String("temp") ? folders.temp : folders.cache) + QLatin1Char('/') + folders.own;

        THolder first(folders.env);
        QVERIFY(first.waitFor("ready"));
        QVERIFY(ownedBy(folder, ::geteuid(), 0700));
        QVERIFY(QFile::exists(folder + QStringLiteral("/tickwell.lock")));
        // A folder the environment names is the user's to set, whatever else shares it.
        if (runtime == QLatin1String("own open"))
            QVERIFY(ownedBy(folders.runtime, ::geteuid(), 0755));
        // A second start finds the first and brings it forward.
        TSingleInstance second;
        QCOMPARE(second.lockPath(), folder + QStringLiteral("/tickwell.lock"));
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
            giveToNobody(folders.runtime);
            giveToNobody(folders.temp + QLatin1Char('/') + folders.own);
            giveToNobody(folders.cache + QLatin1Char('/') + folders.own);
            instance = std::make_unique<TSingleInstance>();
            named = folders.temp;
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

    // Clients that connect and say nothing neither pile up nor keep a later start out.
    void idleClientsAreCappedAndDropped() {
        TUserFolders folders;
        THolder first(folders.env, folders.runtime);
        QVERIFY(first.waitFor("ready"));
        const int before = openFiles(first.process.processId());
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < 200; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(folders.runtime + QStringLiteral("/tickwell.socket"));
            QVERIFY(idle.back()->waitForConnected(2000));
        }
        // The first ones made room for the later ones, long before any was idle for long.
        QTRY_COMPARE_WITH_TIMEOUT(idle.front()->state(), QLocalSocket::UnconnectedState, 2000);
        QVERIFY(idle.back()->state() == QLocalSocket::ConnectedState);
        QVERIFY(openFiles(first.process.processId()) <= before + 10);
        // A start meanwhile is served.
        TSingleInstance second(folders.runtime);
        QVERIFY(!second.claim());
        QVERIFY(first.waitFor("raised"));
        // The ones that said nothing are gone within a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(idle.begin(), idle.end(),
                        [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; }),
            8000);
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
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdInstance(argc, argv);
    QGuiApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
