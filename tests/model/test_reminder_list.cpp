// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_fixture.h"
#include "model/errors.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace {

using TListCommand = std::function<bool(TReminderList&, int)>;

class TRecordingConfirmation final : public TConfirmation {
public:
    explicit TRecordingConfirmation(bool answer) : m_answer(answer) {}
    bool confirm(const QString& question) override {
        questions.append(question);
        return m_answer;
    }
    QStringList questions;

private:
    bool m_answer;
};

const QList<QByteArray> ABC{"A", "B", "C"};

} // namespace

Q_DECLARE_METATYPE(TListCommand)
Q_DECLARE_METATYPE(TReminderKind)

class TestReminderList : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TFolderLocation> m_location;

    QString folder() const { return m_dir->path(); }
    QString path(const QString& name = "Message.lst") const { return m_dir->filePath(name); }

    TReminderList listWith(const QList<QByteArray>& lines, TReminderKind kind = rkOnce) {
        TReminderList list(kind, *m_location);
        for (const QByteArray& line : lines)
            list.Add(line);
        return list;
    }

    // The file holds the lines with LF ends, so any write, which uses CR LF, shows.
    void seedFile(const QList<QByteArray>& lines, const QString& name = "Message.lst") {
        QByteArray bytes;
        for (const QByteArray& line : lines)
            bytes += line + "\n";
        writeBytes(path(name), bytes);
    }

    template <typename Error> QString thrownMessage(const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& e) {
            return e.message();
        }
        return "<nothing thrown>";
    }

private slots:
    void initTestCase() { dropRootPrivileges(); }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_location = std::make_unique<TFolderLocation>(m_dir->path());
    }
    void cleanup() {
        ::chmod(QFile::encodeName(folder()).constData(), 0700);
        m_dir.reset();
    }

    void fileFormat_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("CR only") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty middle line") << QByteArray("a\r\n\r\nb\r\n") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QList<QByteArray>{""};
        QTest::newRow("0-byte file") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("bytes as they stand") << QByteArray("caf\xc3\xa9\t\0\xff x\r\n", 12)
                                             << QList<QByteArray>{QByteArray("caf\xc3\xa9\t\0\xff x", 10)};
        QTest::newRow("duplicates and blanks kept") << QByteArray(" a \na\na\n") << QList<QByteArray>{" a ", "a", "a"};
    }
    // Lines read from any of the line-end forms are written back with CR LF after every line.
    void fileFormat() {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, lines);
        writeBytes(path(), file);
        TReminderList list(rkOnce, *m_location);
        list.load();
        QCOMPARE(list.lines(), lines);
        list.save();
        QCOMPARE(readBytes(path()), crlfJoined(lines));
    }

    void filePathPerKind_data() {
        QTest::addColumn<TReminderKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("once") << rkOnce << "Message.lst";
        QTest::newRow("weekly") << rkWeekly << "DayMessage.lst";
        QTest::newRow("daily") << rkDaily << "DailyMessage.lst";
        QTest::newRow("monthly") << rkMonthly << "MonthMessage.lst";
    }
    void filePathPerKind() {
        QFETCH(TReminderKind, kind);
        QFETCH(QString, name);
        TReminderList list = listWith({"x"}, kind);
        list.save();
        QCOMPARE(readBytes(path(name)), QByteArray("x\r\n"));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{name});
    }

    // The folder is asked anew at every read, write and delete.
    void locationFormedAnew() {
        TReminderList list = listWith({"x"});
        list.save();
        QVERIFY(QDir(folder()).mkdir("other"));
        m_location->folder = folder() + "/other";
        QVERIFY(!list.fileExists());
        list.save();
        QCOMPARE(readBytes(path("other/Message.lst")), QByteArray("x\r\n"));
        QVERIFY(list.deleteFile());
        QVERIFY(QFile::exists(path()));
    }

    void missingFileGivesEmptyListAndNoFile() {
        TReminderList list = listWith({"stale"});
        list.load();
        QCOMPARE(list.Count(), 0);
        QVERIFY(QDir(folder()).isEmpty());
    }

    void removingTheOnlyLineWritesZeroBytes() {
        seedFile({"only"});
        TReminderList list(rkOnce, *m_location);
        list.load();
        QVERIFY(removeLine(list, 0));
        QVERIFY(QFile::exists(path()));
        QCOMPARE(readBytes(path()), QByteArray());
    }

    void commands_data() {
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<TListCommand>("command");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<QByteArray>>("after");
        QTest::addColumn<bool>("changed");
        const TListCommand remove = removeLine, up = moveLineUp, down = moveLineDown, top = moveLineToTop,
                           bottom = moveLineToBottom;
        const QList<QByteArray> twins{"A", "B", "A", "C"};
        QTest::newRow("remove the selected one of two equal lines")
            << twins << remove << 2 << QList<QByteArray>{"A", "B", "C"} << true;
        QTest::newRow("remove the first") << twins << remove << 0 << QList<QByteArray>{"B", "A", "C"} << true;
        QTest::newRow("remove without selection") << ABC << remove << -1 << ABC << false;
        QTest::newRow("remove past the end") << ABC << remove << 3 << ABC << false;
        QTest::newRow("up") << ABC << up << 1 << QList<QByteArray>{"B", "A", "C"} << true;
        QTest::newRow("up the second of two equal lines")
            << twins << up << 2 << QList<QByteArray>{"A", "A", "B", "C"} << true;
        QTest::newRow("up the first") << ABC << up << 0 << ABC << false;
        QTest::newRow("down") << ABC << down << 1 << QList<QByteArray>{"A", "C", "B"} << true;
        QTest::newRow("down the last") << ABC << down << 2 << ABC << false;
        QTest::newRow("to top") << ABC << top << 2 << QList<QByteArray>{"C", "A", "B"} << true;
        QTest::newRow("to top the first") << ABC << top << 0 << ABC << false;
        QTest::newRow("to bottom") << ABC << bottom << 0 << QList<QByteArray>{"B", "C", "A"} << true;
        QTest::newRow("to bottom the last") << ABC << bottom << 2 << ABC << false;
        const QList<QByteArray> one{"only"};
        QTest::newRow("up in a one-line list") << one << up << 0 << one << false;
        QTest::newRow("down in a one-line list") << one << down << 0 << one << false;
        QTest::newRow("to top in a one-line list") << one << top << 0 << one << false;
        QTest::newRow("to bottom in a one-line list") << one << bottom << 0 << one << false;
        QTest::newRow("down without selection") << ABC << down << -1 << ABC << false;
        QTest::newRow("to bottom without selection") << ABC << bottom << -1 << ABC << false;
        QTest::newRow("up past the end") << ABC << up << 3 << ABC << false;
    }
    // A command that changes the list writes it at once; one that changes nothing writes nothing.
    void commands() {
        QFETCH(QList<QByteArray>, before);
        QFETCH(TListCommand, command);
        QFETCH(int, position);
        QFETCH(QList<QByteArray>, after);
        QFETCH(bool, changed);
        seedFile(before);
        const QByteArray seeded = readBytes(path());
        TReminderList list(rkOnce, *m_location);
        list.load();
        QCOMPARE(command(list, position), changed);
        QCOMPARE(list.lines(), after);
        QCOMPARE(readBytes(path()), changed ? crlfJoined(after) : seeded);
    }

    void removeAll_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("fileLocked");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<QByteArray>>("after");
        QTest::addColumn<bool>("fileLeft");
        // The file holds "on", "disk"; the list in memory has "new" added since.
        QTest::newRow("answered No") << false << false << true << QList<QByteArray>{"on", "disk", "new"} << true;
        QTest::newRow("answered Yes") << true << false << true << QList<QByteArray>{} << false;
        // The file cannot be deleted: the list shows what the file still holds.
        QTest::newRow("undeletable file") << true << true << true << QList<QByteArray>{"on", "disk"} << true;
        // A file the list never read is not the user's to lose unseen: it is read instead.
        QTest::newRow("file never read") << true << false << false << QList<QByteArray>{"on", "disk"} << true;
    }
    void removeAll() {
        QFETCH(bool, answer);
        QFETCH(bool, fileLocked);
        QFETCH(bool, loaded);
        QFETCH(QList<QByteArray>, after);
        QFETCH(bool, fileLeft);
        seedFile({"on", "disk"}, "DayMessage.lst");
        const QByteArray seeded = readBytes(path("DayMessage.lst"));
        TReminderList list(rkWeekly, *m_location);
        if (loaded)
            list.load();
        list.Add("new");
        if (fileLocked)
            QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0500), 0);
        TRecordingConfirmation confirmation(answer);
        QCOMPARE(removeAllLines(list, confirmation), answer);
        QCOMPARE(confirmation.questions,
                 QStringList{"Are you sure that you want to remove all your Weekly Reminders from this page?"});
        QCOMPARE(list.lines(), after);
        QCOMPARE(QFile::exists(path("DayMessage.lst")), fileLeft);
        if (fileLeft)
            QCOMPARE(readBytes(path("DayMessage.lst")), seeded);
    }

    void removeAllThenSaveWritesZeroBytes_data() {
        QTest::addColumn<bool>("editOpen");
        QTest::newRow("no edit open") << false;
        // The line under edit goes with the others; the entry panel still holds its text.
        QTest::newRow("a line under edit") << true;
    }
    void removeAllThenSaveWritesZeroBytes() {
        QFETCH(bool, editOpen);
        seedFile(ABC);
        TReminderList list(rkOnce, *m_location);
        list.load();
        if (editOpen)
            list.takeOutForEdit(1);
        TRecordingConfirmation yes(true);
        QVERIFY(removeAllLines(list, yes));
        QVERIFY(!QFile::exists(path()));
        list.save();
        QCOMPARE(readBytes(path()), QByteArray());
    }

    void writeFailures_data() {
        QTest::addColumn<QString>("locked");
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("read-only file") << "file";
    }
    // The error names the file, the file keeps its content, the list keeps the change; the next write
    // that can succeed writes the list whole.
    void writeFailures() {
        QFETCH(QString, locked);
        seedFile(ABC);
        const QByteArray seeded = readBytes(path());
        TReminderList list(rkOnce, *m_location);
        list.load();
        const QString target = locked == "folder" ? folder() : path();
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0500), 0);
        QCOMPARE(thrownMessage<EFCreateError>([&] { removeLine(list, 1); }),
                 "Cannot create file " + path() + ": " + qt_error_string(EACCES));
        QCOMPARE(list.lines(), (QList<QByteArray>{"A", "C"}));
        QCOMPARE(readBytes(path()), seeded);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
        list.save();
        QCOMPARE(readBytes(path()), QByteArray("A\r\nC\r\n"));
    }

    void readFailures_data() {
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unreadable file") << "unreadable file" << qt_error_string(EACCES);
        QTest::newRow("a folder in the file's place") << "folder" << qt_error_string(EISDIR);
        // Reading would wait for a writer that never comes.
        QTest::newRow("a pipe in the file's place") << "pipe"
                                                    << "not a regular file";
    }
    // An unread file is reported, the list keeps its lines, and no write goes over that file until a
    // read of it succeeds.
    void readFailures() {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        const QString file = path();
        if (inPlace == "folder")
            QVERIFY(QDir(folder()).mkdir("Message.lst"));
        else if (inPlace == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            seedFile({"precious"});
        const bool regularFile = inPlace == "unreadable file";
        if (regularFile)
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0), 0);
        TReminderList list = listWith({"in memory"});
        QCOMPARE(thrownMessage<EFOpenError>([&] { list.load(); }), "Cannot open file " + file + ": " + reason);
        QCOMPARE(list.lines(), QList<QByteArray>{"in memory"});
        const QString refused = thrownMessage<EFCreateError>([&] { list.save(); });
        QVERIFY2(refused.startsWith("Cannot create file " + file), qPrintable(refused));
        if (!regularFile)
            return;
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0600), 0);
        QCOMPARE(readBytes(file), QByteArray("precious\n"));
        list.load();
        QCOMPARE(list.lines(), QList<QByteArray>{"precious"});
        list.Add("new");
        list.save();
        QCOMPARE(readBytes(file), QByteArray("precious\r\nnew\r\n"));
    }

    // Whatever kept a load from happening, a file the list never read is not written over, and the
    // message says why; once read, it is written as usual.
    void fileNeverReadIsKept_data() {
        QTest::addColumn<bool>("loadedElsewhere");
        QTest::newRow("never loaded") << false;
        QTest::newRow("loaded from another folder") << true;
    }
    void fileNeverReadIsKept() {
        QFETCH(bool, loadedElsewhere);
        seedFile({"precious"});
        const QString file = path();
        if (loadedElsewhere) {
            QVERIFY(QDir(folder()).mkdir("other"));
            m_location->folder = folder() + "/other";
        }
        TReminderList list(rkOnce, *m_location);
        if (loadedElsewhere) {
            list.load();
            m_location->folder = folder();
        }
        list.Add("typed");
        QCOMPARE(thrownMessage<EFCreateError>([&] { list.save(); }),
                 "Cannot create file " + file + ": it has not been read and is kept as it is");
        QCOMPARE(readBytes(file), QByteArray("precious\n"));
        QVERIFY(!list.deleteFile());
        QVERIFY(QFile::exists(file));
        list.load();
        list.Add("typed");
        list.save();
        QCOMPARE(readBytes(file), QByteArray("precious\r\ntyped\r\n"));
    }

    // Once the unread file is gone there is nothing to protect: the next write goes ahead.
    void unreadFileRemovedAllowsWrites() {
        seedFile({"precious"});
        QCOMPARE(::chmod(QFile::encodeName(path()).constData(), 0), 0);
        TReminderList list = listWith({"in memory"});
        QVERIFY_THROWS_EXCEPTION(EFOpenError, list.load());
        QVERIFY(QFile::remove(path()));
        list.save();
        QCOMPARE(readBytes(path()), QByteArray("in memory\r\n"));
    }

    // While an edit is open every write puts the held line back at its place among the same neighbours.
    void heldLineWrittenBack_data() {
        QTest::addColumn<TListCommand>("command");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<QByteArray>>("visible");
        QTest::addColumn<QList<QByteArray>>("written");
        // Start: A, B, C, D with B taken out, so A, C, D are shown.
        QTest::newRow("remove before it")
            << TListCommand(removeLine) << 0 << QList<QByteArray>{"C", "D"} << QList<QByteArray>{"B", "C", "D"};
        QTest::newRow("remove after it") << TListCommand(removeLine) << 1 << QList<QByteArray>{"A", "D"}
                                         << QList<QByteArray>{"A", "B", "D"};
        QTest::newRow("move its neighbour to the bottom")
            << TListCommand(moveLineToBottom) << 0 << QList<QByteArray>{"C", "D", "A"}
            << QList<QByteArray>{"B", "C", "D", "A"};
        QTest::newRow("move the last to the top")
            << TListCommand(moveLineToTop) << 2 << QList<QByteArray>{"D", "A", "C"}
            << QList<QByteArray>{"D", "A", "B", "C"};
        QTest::newRow("move its neighbour down") << TListCommand(moveLineDown) << 1 << QList<QByteArray>{"A", "D", "C"}
                                                 << QList<QByteArray>{"A", "B", "D", "C"};
    }
    void heldLineWrittenBack() {
        QFETCH(TListCommand, command);
        QFETCH(int, position);
        QFETCH(QList<QByteArray>, visible);
        QFETCH(QList<QByteArray>, written);
        TReminderList list = listWith({"A", "B", "C", "D"});
        list.takeOutForEdit(1);
        QVERIFY(list.editOpen());
        QVERIFY(command(list, position));
        QCOMPARE(list.lines(), visible);
        QCOMPARE(list.savedLines(), written);
        QCOMPARE(readBytes(path()), crlfJoined(written));
        // A read during the edit does not bring a second copy of the held line.
        list.load();
        QCOMPARE(list.lines(), visible);
        list.save();
        QCOMPARE(readBytes(path()), crlfJoined(written));
        // Cancel: the edit ends and the file brings the line back.
        list.endEdit();
        list.load();
        QCOMPARE(list.lines(), written);
    }

    void heldLineReplacedOnOk() {
        TReminderList list = listWith(ABC);
        list.takeOutForEdit(0);
        list.save();
        QCOMPARE(readBytes(path()), crlfJoined(ABC));
        list.endEdit();
        list.Add("A2");
        list.save();
        QCOMPARE(readBytes(path()), crlfJoined({"B", "C", "A2"}));
    }

    void secondEditKeepsTheFirstLine() {
        TReminderList list = listWith(ABC);
        list.takeOutForEdit(0);
        list.takeOutForEdit(1); // C among the shown B, C
        QCOMPARE(list.lines(), (QList<QByteArray>{"A", "B"}));
        list.save();
        QCOMPARE(readBytes(path()), crlfJoined(ABC));
        // C is the one held: put back, it stands at its place again.
        list.putBackHeldLine();
        QCOMPARE(list.lines(), ABC);
    }
};

QTEST_GUILESS_MAIN(TestReminderList)
#include "test_reminder_list.moc"
