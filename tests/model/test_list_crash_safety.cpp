// SPDX-License-Identifier: GPL-3.0-or-later
// Writes of a list file under real process deaths, real write limits and other writers, in child processes.
#include "list_fixture.h"
#include "model/errors.h"
#include "model/list_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int LargeListLines = 40'000;

QList<QByteArray> numberedLines(const char* prefix, int count) {
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i)
        lines.append(QByteArray(prefix) + "-3/7/01--reminder number " + QByteArray::number(i) + " with some text");
    return lines;
}

void saveLines(const QString& folder, const QList<QByteArray>& lines) {
    TFolderLocation location(folder);
    TReminderList list(rkOnce, location);
    // The list replaces what the file held, as a user's Remove All and Adds would.
    list.load();
    list.clear();
    for (const QByteArray& line : lines)
        list.Add(line);
    list.save();
}

// The child: "kill <folder>" saves the large new list, announcing the start; "fsize <folder> <bytes>"
// saves it under a file size limit and reports the error.
int runChild(int argc, char** argv) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QList<QByteArray> lines = numberedLines("new", LargeListLines);
    if (std::strcmp(argv[1], "kill") == 0) {
        std::fputs("saving\n", stdout);
        std::fflush(stdout);
        saveLines(folder, lines);
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    if (std::strcmp(argv[1], "add") == 0 && argc > 4) {
        // As a command without a running program does: each Add reads the list, adds and saves.
        TFolderLocation location(folder);
        const int count = std::atoi(argv[4]);
        for (int i = 0; i < count; ++i) {
            TReminderList list(rkOnce, location);
            const QByteArray line = QByteArray("8:00:00 AM-1/5/26--") + argv[3] + " " + QByteArray::number(i);
            try {
                list.load();
                list.Add(line);
                saveAdded(list, line);
            } catch (const EFileError& e) {
                std::printf("refused %s: %s\n", line.constData(), e.what());
            }
        }
        return 0;
    }
    if (std::strcmp(argv[1], "fsize") == 0 && argc > 3) {
        // Past the limit a write fails with EFBIG instead of the signal ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::strtoull(argv[3], nullptr, 10);
        const rlimit rl{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
            return 4;
        try {
            saveLines(folder, lines);
        } catch (const EFileError& e) {
            std::fputs(e.what(), stdout);
            return 3;
        }
        return 0;
    }
    return 2;
}

} // namespace

class TestListCrashSafety : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> startChild(const QStringList& arguments) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::SeparateChannels);
        child->start(QCoreApplication::applicationFilePath(), arguments);
        return child;
    }

private slots:
    // Killed at any moment of a save, the file is exactly the old list or exactly the new one.
    void killedDuringSaveLeavesOldOrNew() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Message.lst");
        const QByteArray oldBytes = crlfJoined(numberedLines("old", LargeListLines / 2));
        const QByteArray newBytes = crlfJoined(numberedLines("new", LargeListLines));

        // The quickest of a few saves is the window the kills are spread over.
        const QList<QByteArray> newLines = numberedLines("new", LargeListLines);
        qint64 saveMicros = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            saveLines(dir.path(), newLines);
            saveMicros = qMin(saveMicros, qMax<qint64>(timer.nsecsElapsed() / 1000, 1000));
        }

        int sawOld = 0, sawNew = 0;
        const int tries = 120;
        for (int attempt = 0; attempt < tries; ++attempt) {
            writeBytes(file, oldBytes);
            auto child = startChild({"kill", dir.path()});
            QVERIFY(child->waitForStarted());
            QVERIFY(child->waitForReadyRead(30'000));
            // Spread the kills over the whole save, and a little past it.
            const qint64 delay = QRandomGenerator::global()->bounded(saveMicros * 3 / 2);
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            ::kill(pid_t(child->processId()), SIGKILL);
            QVERIFY(child->waitForFinished(30'000));
            QCOMPARE(child->exitStatus(), QProcess::CrashExit);
            const QByteArray now = readBytes(file);
            if (now == oldBytes)
                ++sawOld;
            else if (now == newBytes)
                ++sawNew;
            else
                QFAIL(qPrintable(
                    QString("attempt %1: the file is neither old nor new (%2 bytes)").arg(attempt).arg(now.size())));
        }
        qInfo("%d kills: %d left the old file, %d the new one (save takes %lld us)", tries, sawOld, sawNew, saveMicros);
    }

    // A save killed between making its temporary file and the rename leaves that file behind; the next start
    // removes it, and only it: no other name, no link, no other user's file.
    void temporaryLeftByACrashIsRemoved() {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is needed to stop a save at its rename");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Message.lst");
        const QByteArray oldBytes = crlfJoined(numberedLines("old", 10));
        writeBytes(file, oldBytes);
        QProcess child;
        const QString renames = QStringLiteral("rename,renameat,renameat2");
        child.start(QStringLiteral("strace"), {"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + renames, "-e",
                                               "inject=" + renames + ":signal=SIGKILL",
                                               QCoreApplication::applicationFilePath(), "kill", dir.path()});
        QVERIFY(child.waitForFinished(60'000));
        QCOMPARE(readBytes(file), oldBytes);
        const QStringList left = QDir(dir.path()).entryList({"Message.lst.*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        const QString stray = dir.filePath(left.first());
        QCOMPARE(readBytes(stray), crlfJoined(numberedLines("new", LargeListLines)));

        // Names a save does not make, a link, and (where the test can make one) another user's file.
        QStringList kept;
        for (const char* name : {"Message.lst.bak", "Message.lst.abc", "Message.lst.abcdefg", "Message.lst.ab-def",
                                 "Notes.lst.ABCDEF", "DayMessage.lst"}) {
            kept << dir.filePath(name);
            writeBytes(kept.last(), "keep");
        }
        kept << dir.filePath("DailyMessage.lst.L1nk00");
        QVERIFY(QFile::link(file, kept.last()));
        if (::geteuid() == 0) {
            kept << dir.filePath("MonthMessage.lst.n0body");
            writeBytes(kept.last(), "keep");
            QCOMPARE(::chown(QFile::encodeName(kept.last()).constData(), 65534, 65534), 0);
        }
        const QString ownStray = dir.filePath("MonthMessage.lst.Zz09aB");
        writeBytes(ownStray, "stray");

        QStringList removed = removeStraySaveFiles(dir.path());
        removed.sort();
        QStringList expected{stray, ownStray};
        expected.sort();
        QCOMPARE(removed, expected);
        for (const QString& path : expected)
            QVERIFY(!QFileInfo::exists(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo(path).isSymLink() || QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(readBytes(file), oldBytes);
    }

    // Writers in several processes adding at once (commands without a running program, instances of other
    // homes sharing the folder) take turns on the list's lock: every line lands once.
    void concurrentWritersKeepEveryLine() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        constexpr int Writers = 6, Adds = 20;
        std::vector<std::unique_ptr<QProcess>> children;
        for (int writer = 0; writer < Writers; ++writer)
            children.push_back(
                startChild({"add", dir.path(), "writer" + QString::number(writer), QString::number(Adds)}));
        QStringList refused;
        for (const auto& child : children) {
            QVERIFY(child->waitForFinished(120'000));
            QCOMPARE(child->exitCode(), 0);
            refused << QString::fromLocal8Bit(child->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        }
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
        const QList<QByteArray> lines = parseListFile(readBytes(dir.filePath("Message.lst")));
        QCOMPARE(lines.size(), Writers * Adds);
        QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()).size(), Writers * Adds);
    }

    // Another program's write in the last moments of a save, held there by strace: in place while the new
    // file is flushed (before the last look), in place while the rename waits (into the file being
    // replaced), or an editor's replace while the rename waits. The save never lands over it: the Add is
    // made again on the lines as they are then, and every outside line stays.
    void writeInTheLastMomentsOfASave_data() {
        QTest::addColumn<QString>("held");    // the system call the save is held in
        QTest::addColumn<QString>("outside"); // what the other program does meanwhile
        QTest::newRow("in place, while flushed") << "fsync:delay_exit"
                                                 << "append";
        QTest::newRow("in place, before the rename") << "renameat2:delay_enter"
                                                     << "append";
        QTest::newRow("replaced, before the rename") << "renameat2:delay_enter"
                                                     << "replace";
    }

    void writeInTheLastMomentsOfASave() {
        QFETCH(QString, held);
        QFETCH(QString, outside);
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is needed to hold a save in its last moments");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Message.lst");
        const QByteArray before = crlfJoined(numberedLines("old", 3));
        writeBytes(file, before);
        const QString call = held.section(':', 0, 0);
        const QString log = dir.filePath("strace.log");
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // The leak check cannot run under a tracer.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        child.setProcessEnvironment(env);
        // Held once, at the save's first such call, long enough for the other program's write.
        child.start(QStringLiteral("strace"),
                    {"-f", "-qq", "-o", log, "-e", "trace=" + call, "-e", "inject=" + held + "=1500000:when=1",
                     QCoreApplication::applicationFilePath(), "add", dir.path(), "mine", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(readBytes(log).contains(call.section(',', 0, 0).toLatin1()), 60'000);
        const QByteArray theirs = "7:00:00 AM-3/7/01--theirs\r\n";
        if (outside == "append") {
            QFile appended(file);
            QVERIFY(appended.open(QIODevice::Append));
            QCOMPARE(appended.write(theirs), theirs.size());
        } else {
            writeBytes(file + ".new", before + theirs);
            QVERIFY(std::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()) ==
                    0);
        }
        QVERIFY(child.waitForFinished(60'000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray()); // nothing refused
        QCOMPARE(readBytes(file), before + theirs + "8:00:00 AM-1/5/26--mine 0\r\n");
    }

    // A writer that holds the list's lock and never lets go: a save waits for it a while, then says so and
    // writes nothing.
    void lockNeverReleased() {
        if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            QSKIP("flock(1) is needed to hold the lock from another process");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Message.lst");
        const QByteArray before = crlfJoined(numberedLines("old", 3));
        writeBytes(file, before);
        QProcess holder;
        holder.start(QStringLiteral("flock"), {"--no-fork", dir.filePath(".Message.lst.lock"), "sleep", "120"});
        QTRY_VERIFY_WITH_TIMEOUT(!TListLock(file).lock(0), 30'000);
        TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        list.load();
        list.Add("8:00:00 AM-1/5/26--waits");
        try {
            list.save();
            QFAIL("saved while another held the lock");
        } catch (const EFBusyError& error) {
            QVERIFY2(error.message().contains(".Message.lst.lock") && error.message().contains("not made"),
                     qPrintable(error.message()));
        }
        QCOMPARE(readBytes(file), before);
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // Let go of: the next save goes through.
        list.save();
        QCOMPARE(readBytes(file), before + "8:00:00 AM-1/5/26--waits\r\n");
    }

    // A write that runs out of room leaves the old file whole, names the file and leaves no temporary.
    void fileSizeLimitKeepsOldFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Message.lst");
        const QByteArray oldBytes = crlfJoined(numberedLines("old", 100));
        writeBytes(file, oldBytes);
        auto child = startChild({"fsize", dir.path(), QString::number(256 * 1024)});
        QVERIFY(child->waitForFinished(60'000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 3);
        const QString message = QString::fromLocal8Bit(child->readAllStandardOutput());
        QCOMPARE(message, "Cannot create file " + file + ": " + qt_error_string(EFBIG));
        QCOMPARE(readBytes(file), oldBytes);
        // The save's lock file stays for the next writer.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".Message.lst.lock", "Message.lst"}));
    }
};

int main(int argc, char** argv) {
    if (argc > 2 &&
        (std::strcmp(argv[1], "kill") == 0 || std::strcmp(argv[1], "fsize") == 0 || std::strcmp(argv[1], "add") == 0))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestListCrashSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_list_crash_safety.moc"
