// SPDX-License-Identifier: GPL-3.0-or-later
// Waits kept on the waiting thread (file watches, descriptors): told on the thread that made the wait, one
// thread for all waits that ends with the last, and the waits kept where no thread can be started.
#include "waiting/descriptor_wait.h"
#include "waiting/file_watch.h"

#include "model/unprivileged.h"
#include "support/process_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// What a wait told, and whether all was told on this thread: connected directly, so a signal emitted on
// another thread would be seen there.
struct TTold {
    template <class TWait> TTold(TWait& wait, void (TWait::*signal)()) {
        QObject::connect(
            &wait, signal, &wait,
            [this] {
                ++count;
                onThisThread = onThisThread && QThread::currentThread() == thread;
            },
            Qt::DirectConnection);
    }
    QThread* thread = QThread::currentThread();
    int count = 0;
    bool onThisThread = true;
};

// A connected pair of local sockets, closed with it.
struct TSocketPair {
    TSocketPair() { QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) == 0); }
    ~TSocketPair() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    bool send() const { return ::write(ends[0], "x", 1) == 1; }
    bool receive() const {
        char byte = 0;
        return ::read(ends[1], &byte, 1) == 1;
    }
    int ends[2] = {-1, -1};
};

// Until a byte sent now on a wait of its own has been told of: every wait on the same thread has been looked
// at again meanwhile, so a wait that would tell again has told by then.
void settle() {
    const TSocketPair marker;
    TDescriptorWait wait(marker.ends[1]);
    const TTold told(wait, &TDescriptorWait::ready);
    QVERIFY(marker.send());
    QTRY_VERIFY(told.count > 0);
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT
private slots:
    void changesAreToldOnTheWatchersThread() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list"));
        QVERIFY(append(file, "a"));
        {
            TFileWatch fileWatch;
            TFileWatch folderWatch;
            fileWatch.watch({file});
            folderWatch.watch({folder.path()});
            QVERIFY(waitThreadRuns());
            const TTold fileChanges(fileWatch, &TFileWatch::changed);
            const TTold folderChanges(folderWatch, &TFileWatch::changed);

            QVERIFY(append(file, "b"));
            QTRY_VERIFY(fileChanges.count > 0);
            QCOMPARE(folderChanges.count, 0);
            QVERIFY(append(folder.filePath(QStringLiteral("other")), "c"));
            QTRY_VERIFY(folderChanges.count > 0);
            QVERIFY(fileChanges.onThisThread);
            QVERIFY(folderChanges.onThisThread);
        }
        // Nothing waits any more: the thread is gone, not left running to the end of the process.
        QTRY_VERIFY(!waitThreadRuns());
    }

    // Told of once: a descriptor left unread is told of again only when waited on again.
    void descriptorIsToldOfOnceUntilWaitedOnAgain() {
        const TSocketPair pair;
        TDescriptorWait wait(pair.ends[1]);
        QVERIFY(waitThreadRuns());
        const TTold told(wait, &TDescriptorWait::ready);
        settle();
        QCOMPARE(told.count, 0);

        QVERIFY(pair.send());
        QTRY_COMPARE(told.count, 1);
        settle();
        QCOMPARE(told.count, 1);
        wait.waitAgain();
        QTRY_COMPARE(told.count, 2);
        QVERIFY(pair.receive());
        wait.waitAgain();
        settle();
        QCOMPARE(told.count, 2);
        QVERIFY(pair.send());
        QTRY_COMPARE(told.count, 3);
        QVERIFY(told.onThisThread);
    }

    // Runs as nobody: the last test of this file.
    void waitsWhereNoThreadCanBeStarted() {
        // The thread of the tests before has been joined, but may still be leaving the process.
        QTRY_VERIFY(!waitThreadRuns());
        dropRootPrivileges();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list"));
        QVERIFY(append(file, "a"));
        const TSocketPair pair;
        std::unique_ptr<TFileWatch> watch;
        std::unique_ptr<TDescriptorWait> descriptorWait;
        {
            const TProcessLimit reached;
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^QThread::start: ")));
            watch = std::make_unique<TFileWatch>();
            descriptorWait = std::make_unique<TDescriptorWait>(pair.ends[1]);
        }
        QVERIFY(!waitThreadRuns());
        watch->watch({file});
        const TTold changes(*watch, &TFileWatch::changed);
        QVERIFY(append(file, "b"));
        QTRY_VERIFY(changes.count > 0);
        QVERIFY(changes.onThisThread);

        const TTold told(*descriptorWait, &TDescriptorWait::ready);
        QVERIFY(pair.send());
        QTRY_COMPARE(told.count, 1);
        settle();
        QCOMPARE(told.count, 1);
        QVERIFY(pair.receive());
        descriptorWait->waitAgain();
        QVERIFY(pair.send());
        QTRY_COMPARE(told.count, 2);
        QVERIFY(told.onThisThread);

        // Once the limit is lifted, the next watch after the last wait has gone waits on a thread again.
        descriptorWait.reset();
        watch.reset();
        TFileWatch next;
        // The thread names itself once it runs.
        QTRY_VERIFY(waitThreadRuns());
    }
};

QTEST_GUILESS_MAIN(TestWaits)
#include "test_waits.moc"
