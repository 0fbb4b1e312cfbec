// SPDX-License-Identifier: GPL-3.0-or-later
// A list file changed by another program between the list's last read or write and its next save: the
// change is never written over; an Add is made again on the new lines, any other command is refused.
// A file removed outside is such a change: its lines are kept beside it, never written back. Writers that
// race the saves (in place, slowly; appending, fast) lose no line.
#include "list_fixture.h"
#include "model/errors.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <thread>

namespace {

const QByteArray Before = "9:00:00 AM-1/2/26--A\r\n9:00:00 AM-1/3/26--B\r\n";
const QByteArray Outside = "9:00:00 AM-1/2/26--A\r\n9:00:00 AM-1/3/26--B\r\n7:15:00 AM-1/4/26--C from the phone\r\n";
const QByteArray Added = "8:00:00 AM-1/5/26--D";

// What another program does to the file, through a shell of its own.
QString outsideCommand(const QString& way) {
    if (way == "in place")
        return QStringLiteral("printf '%s' \"$NEW\" > \"$FILE\"");
    if (way == "editor's replace")
        return QStringLiteral("printf '%s' \"$NEW\" > \"$FILE.swp\" && mv \"$FILE.swp\" \"$FILE\"");
    if (way == "deleted")
        return QStringLiteral("rm \"$FILE\"");
    return QStringLiteral("cat \"$FILE\" > \"$FILE.same\" && mv \"$FILE.same\" \"$FILE\""); // same bytes again
}

void changeOutside(const QString& file, const QString& way) {
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FILE", file);
    env.insert("NEW", QString::fromLatin1(Outside));
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c", outsideCommand(way)});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitCode(), 0);
}

struct TAlwaysYes final : TConfirmation {
    bool confirm(const QString&) override { return true; }
};

// Another program writing the file while the test saves: a shell script, with FILE set.
std::unique_ptr<QProcess> startWriter(const QString& file, const QString& script) {
    auto shell = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FILE", file);
    shell->setProcessEnvironment(env);
    shell->start("sh", {"-c", script});
    return shell;
}

QByteArray outsideLine(int number) {
    return "9:00:00 AM-1/2/26--outside " + QByteArray::number(number);
}

// Adds lines one after another while `racing` holds; each either reaches the file (true) or is refused as
// busy, said so and left out of the list.
QList<std::pair<QByteArray, bool>> addWhile(TReminderList& list, const std::function<bool()>& racing) {
    QList<std::pair<QByteArray, bool>> adds;
    for (int number = 0; racing() || number == 0; ++number) {
        const QByteArray line = "8:00:00 AM-1/5/26--added " + QByteArray::number(number);
        list.Add(line);
        try {
            saveAdded(list, line);
            adds.append({line, true});
        } catch (const EFBusyError& error) {
            [&] { QVERIFY2(error.message().contains("still being written"), qPrintable(error.message())); }();
            list.Delete(list.Count() - 1);
            adds.append({line, false});
        }
        // The next Add comes a little later, as a user's or a script's would.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return adds;
}

// Every outside line once and in its order, every Add that was not refused once after the outside lines
// it was made on, nothing else.
void verifyNothingLost(const QByteArray& file, int outsideLines, const QList<std::pair<QByteArray, bool>>& adds) {
    const QList<QByteArray> lines = parseListFile(file);
    QList<QByteArray> outside, added;
    for (const QByteArray& line : lines)
        (line.contains("--outside ") ? outside : added).append(line);
    QCOMPARE(outside.size(), outsideLines);
    for (int number = 0; number < outsideLines; ++number)
        QCOMPARE(outside.at(number), outsideLine(number + 1));
    QList<QByteArray> expected;
    for (const auto& [line, saved] : adds)
        if (saved)
            expected.append(line);
    QCOMPARE(added, expected);
}

} // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { dropRootPrivileges(); }

    void commandAfterAnOutsideChange_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("command");
        for (const char* way : {"in place", "editor's replace", "deleted", "same bytes"})
            for (const char* command : {"add", "remove", "move", "remove all"})
                QTest::addRow("%s, %s", way, command) << QString(way) << QString(command);
    }

    void commandAfterAnOutsideChange() {
        QFETCH(QString, way);
        QFETCH(QString, command);
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        writeBytes(list.filePath(), Before);
        list.load();
        changeOutside(list.filePath(), way);

        // A removed file is a change too: its lines are kept beside it and not written back.
        const bool removed = way == "deleted";
        const bool changed = way != "same bytes";
        const QByteArray outside = way == "same bytes" ? Before : removed ? QByteArray() : Outside;
        TAlwaysYes yes;
        const std::function<void()> run = [&] {
            if (command == "add") {
                list.Add(Added);
                QCOMPARE(saveAdded(list, Added), changed);
            } else if (command == "remove") {
                removeLine(list, 0);
            } else if (command == "move") {
                moveLineDown(list, 0);
            } else {
                removeAllLines(list, yes);
            }
        };
        bool refused = false;
        try {
            run();
        } catch (const EFChangedOutsideError& error) {
            refused = true;
            QVERIFY2(
                error.message().contains(removed ? "was removed outside Tickwell" : "was changed outside Tickwell") &&
                    error.message().contains("this change was not made"),
                qPrintable(error.message()));
            // Told once: in the refusal.
            QCOMPARE(error.note().isEmpty(), !removed);
            QVERIFY(list.takeNotes().isEmpty());
        }
        QCOMPARE(refused, changed && command != "add");
        const bool exists = QFileInfo::exists(list.filePath());
        if (command == "add") {
            // Made again on the lines as they are now.
            QCOMPARE(readBytes(list.filePath()), outside + Added + "\r\n");
            // The Add does not show the refusal: its note is left for the window to tell.
            QCOMPARE(list.takeNotes().size(), removed ? 1 : 0);
        } else if (refused) {
            QCOMPARE(exists, !removed);
            if (exists)
                QCOMPARE(readBytes(list.filePath()), outside);
        } else if (command == "remove") {
            QCOMPARE(readBytes(list.filePath()), QByteArray("9:00:00 AM-1/3/26--B\r\n"));
        } else if (command == "move") {
            QCOMPARE(readBytes(list.filePath()), QByteArray("9:00:00 AM-1/3/26--B\r\n9:00:00 AM-1/2/26--A\r\n"));
        } else {
            QVERIFY(!exists);
        }
        // The list holds what the file holds; a removed file's lines are beside it, and only then.
        QCOMPARE(composeListFile(list.savedLines()), exists ? readBytes(list.filePath()) : QByteArray());
        QCOMPARE(readBytes(list.filePath() + ".bak"), removed ? Before : QByteArray("<unreadable>"));
    }

    // A script rewrites the list in place, slowly (the old file truncated, the new lines written over two
    // seconds), while Adds are made: no Add lands over the lines still coming; each is made on all of them.
    void slowInPlaceWriterRacingSaves() {
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        writeBytes(list.filePath(), Before);
        list.load();
        constexpr int Lines = 100;
        auto writer = startWriter(list.filePath(), QStringLiteral("i=1; while [ $i -le %1 ]; do printf '9:00:00 "
                                                                  "AM-1/2/26--outside %s\r\n' $i; i=$((i+1)); "
                                                                  "sleep 0.02; done > \"$FILE\"")
                                                       .arg(Lines));
        QVERIFY(writer->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(readBytes(list.filePath()) != Before, 10'000);
        const auto adds = addWhile(list, [&] { return !writer->waitForFinished(0); });
        QCOMPARE(writer->exitCode(), 0);
        // The last Add may have come before the writer's end: one more, on the finished file.
        auto last = addWhile(list, [] { return false; });
        verifyNothingLost(readBytes(list.filePath()), Lines, adds + last);
        QVERIFY(last.first().second);
        QCOMPARE(composeListFile(list.lines()), readBytes(list.filePath()));
    }

    // A script appends lines fast (bursts of a few hundred a second, with pauses of a little more than a
    // second, as a sync tool might) while Adds are made: every appended line and every Add is kept once.
    void fastAppenderRacingSaves() {
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        list.load();
        constexpr int Bursts = 4, PerBurst = 200;
        auto appender =
            startWriter(list.filePath(),
                        QStringLiteral("n=1; b=0; while [ $b -lt %1 ]; do i=0; while [ $i -lt %2 ]; do printf '9:00:00 "
                                       "AM-1/2/26--outside %s\r\n' $n >> \"$FILE\"; n=$((n+1)); i=$((i+1)); done; "
                                       "b=$((b+1)); sleep 1.1; done")
                            .arg(Bursts)
                            .arg(PerBurst));
        QVERIFY(appender->waitForStarted());
        const auto adds = addWhile(list, [&] { return !appender->waitForFinished(0); });
        QCOMPARE(appender->exitCode(), 0);
        verifyNothingLost(readBytes(list.filePath()), Bursts * PerBurst, adds);
        const auto saved = std::count_if(adds.begin(), adds.end(), [](const auto& add) { return add.second; });
        qInfo("%lld adds, %lld saved, %lld refused as busy", qint64(adds.size()), qint64(saved),
              qint64(adds.size() - saved));
    }

    // rm of a list file that the list holds lines of: read as it is now (empty), its lines kept beside it,
    // the user told once; a later removal keeps the earlier backup; a save after it writes no old line back.
    void removedFileKeepsItsLinesBesideIt() {
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkDaily, location);
        writeBytes(list.filePath(), Before);
        list.load();
        changeOutside(list.filePath(), "deleted");
        QVERIFY(list.changedOutside());
        QVERIFY(list.reloadIfChangedOutside());
        QCOMPARE(list.Count(), 0);
        const QString backup = list.filePath() + ".bak";
        QCOMPARE(readBytes(backup), Before);
        const QStringList notes = list.takeNotes();
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes[0].contains("was removed outside Tickwell") && notes[0].contains(backup), qPrintable(notes[0]));
        QVERIFY(list.takeNotes().isEmpty());
        QVERIFY(!list.reloadIfChangedOutside());
        list.save();
        QCOMPARE(readBytes(list.filePath()), QByteArray());

        // Lines again, removed again: a backup of their own; the first stays as it was.
        list.Add(Added);
        list.save();
        QVERIFY(QFile::remove(list.filePath()));
        QVERIFY(list.reloadIfChangedOutside());
        QCOMPARE(readBytes(backup), Before);
        QCOMPARE(readBytes(backup + ".2"), Added + "\r\n");
        QVERIFY(list.takeNotes().first().contains(backup + ".2"));

        // A backup that cannot be written: nothing is let go, the list keeps its lines and says why.
        const QByteArray other = "7:00:00 AM-1/6/26--E";
        list.Add(other);
        list.save();
        QVERIFY(QFile::remove(list.filePath()));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY_THROWS_EXCEPTION(EFCreateError, list.reloadIfChangedOutside());
        QCOMPARE(list.lines(), QList<QByteArray>{other});
        QVERIFY(list.takeNotes().isEmpty());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // OK on an edit after the file changed outside: the edited line is replaced where the file still holds it
    // (at its place, or moved), added when the file no longer does; never both.
    void editOkAfterAnOutsideChange_data() {
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray a = "9:00:00 AM-1/2/26--A\r\n", b = "9:00:00 AM-1/3/26--B\r\n", c = "7:15:00 AM-1/4/26--C\r\n";
        const QByteArray edited = "9:00:00 AM-1/3/26--B edited\r\n";
        QTest::newRow("still at its place") << a + b + c << a + c + edited;
        QTest::newRow("moved") << b + a + c << a + c + edited;
        QTest::newRow("twice") << b + a + b << a + b + edited;
        QTest::newRow("gone") << a + c << a + c + edited;
        QTest::newRow("removed file") << QByteArray() << edited;
    }

    void editOkAfterAnOutsideChange() {
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        writeBytes(list.filePath(), Before);
        list.load();
        list.takeOutForEdit(1);
        if (outside.isEmpty())
            changeOutside(list.filePath(), "deleted");
        else
            writeBytes(list.filePath(), outside);
        const QByteArray line = "9:00:00 AM-1/3/26--B edited";
        list.Add(line);
        QVERIFY(saveReplacingEdit(list, line));
        QVERIFY(!list.editOpen());
        QCOMPARE(readBytes(list.filePath()), expected);
        QCOMPARE(composeListFile(list.lines()), expected);
        // Unchanged outside: the edited line is simply replaced.
        list.takeOutForEdit(list.Count() - 1);
        list.Add("9:00:00 AM-1/3/26--B again");
        QVERIFY(!saveReplacingEdit(list, "9:00:00 AM-1/3/26--B again"));
        const QByteArray again = expected.chopped(qsizetype(sizeof("9:00:00 AM-1/3/26--B edited\r\n") - 1)) +
                                 "9:00:00 AM-1/3/26--B again\r\n";
        QCOMPARE(readBytes(list.filePath()), again);
    }

    // A list file that is a link to a file elsewhere (a synced folder): saves write that file, the link stays.
    void linkedListFileStaysALink() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("synced"));
        const QString real = dir.filePath("synced/Message.lst");
        writeBytes(real, Before);
        const TFolderLocation location(dir.path());
        TReminderList list(rkOnce, location);
        QVERIFY(QFile::link(real, list.filePath()));
        list.load();
        list.Add(Added);
        QVERIFY(!saveAdded(list, Added));
        QVERIFY(QFileInfo(list.filePath()).isSymLink());
        QCOMPARE(readBytes(real), Before + Added + "\r\n");
        // Changed through the link's target by another program: read, the Add made again on it.
        writeBytes(real, Outside);
        list.Add(Added);
        QVERIFY(saveAdded(list, Added));
        QVERIFY(QFileInfo(list.filePath()).isSymLink());
        QCOMPARE(readBytes(real), Outside + Added + "\r\n");
    }

    // Only someone else's change is read again; the list's own writes are not.
    void reloadReadsOnlyOutsideChanges() {
        QTemporaryDir dir;
        const TFolderLocation location(dir.path());
        TReminderList list(rkWeekly, location);
        list.load();
        QVERIFY(!list.reloadIfChangedOutside());
        list.Add("5:00:00 PM-Friday--Bins");
        list.save();
        QVERIFY(!list.reloadIfChangedOutside());
        changeOutside(list.filePath(), "editor's replace");
        const quint64 before = list.revision();
        QVERIFY(list.reloadIfChangedOutside());
        QVERIFY(list.revision() != before);
        QCOMPARE(composeListFile(list.lines()), Outside);
        QVERIFY(!list.reloadIfChangedOutside());
        // An edit's own writes (the held line put back) are the list's too.
        list.takeOutForEdit(1);
        list.save();
        QVERIFY(!list.reloadIfChangedOutside());
        QCOMPARE(readBytes(list.filePath()), Outside);
    }
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "test_outside_changes.moc"
