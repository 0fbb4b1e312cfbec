// SPDX-License-Identifier: GPL-3.0-or-later
// A list file changed by another program between the list's last read or write and its next save: the
// change is never written over; an Add is made again on the new lines, any other command is refused.
// A file deleted outside loses nothing to a write and is written anew.
#include "list_fixture.h"
#include "model/errors.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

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

} // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT
private slots:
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
