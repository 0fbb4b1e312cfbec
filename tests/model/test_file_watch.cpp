// SPDX-License-Identifier: GPL-3.0-or-later
// File watches kept on the waiting thread: a change told on the thread that made the watch, one thread for
// all watches that ends with the last, and the watches kept where no thread can be started.
#include "model/file_watch.h"
#include "model/unprivileged.h"

#include "support/process_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

bool append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// The changes a watch told, and whether all were told on this thread: connected directly, so a change told
// on another thread would be seen there.
struct TToldChanges {
    explicit TToldChanges(TFileWatch& watch) {
        QObject::connect(
            &watch, &TFileWatch::changed, &watch,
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

} // namespace

class TestFileWatch : public QObject {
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
            const TToldChanges fileChanges(fileWatch);
            const TToldChanges folderChanges(folderWatch);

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

    // Runs as nobody: the last test of this file.
    void watchesWhereNoThreadCanBeStarted() {
        dropRootPrivileges();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list"));
        QVERIFY(append(file, "a"));
        std::unique_ptr<TFileWatch> watch;
        {
            const TProcessLimit reached;
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^QThread::start: ")));
            watch = std::make_unique<TFileWatch>();
        }
        QVERIFY(!waitThreadRuns());
        watch->watch({file});
        const TToldChanges changes(*watch);
        QVERIFY(append(file, "b"));
        QTRY_VERIFY(changes.count > 0);
        QVERIFY(changes.onThisThread);

        // Once the limit is lifted, the next watch after the last has gone waits on a thread again.
        watch.reset();
        TFileWatch next;
        QVERIFY(waitThreadRuns());
    }
};

QTEST_GUILESS_MAIN(TestFileWatch)
#include "test_file_watch.moc"
