// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/errors.h"
#include "model/unprivileged.h"
#include "platform/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

class TestProgramFolders : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dataHome;

    static void touch(const QString& path) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase() {
        dropRootPrivileges();
        m_dataHome = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dataHome->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome->path()));
    }

    // In a build tree the user owns, the list files lie beside the executable.
    void executableFolder() {
        const QString folder = ProgramFolders::executableFolder();
        QVERIFY(!folder.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("test_program_folders"))).isExecutable());
        const QString expected =
            QFileInfo(folder).isWritable() ? folder : m_dataHome->filePath(QStringLiteral("Tickwell"));
        QCOMPARE(ProgramFolders::dataFolder(), expected);
        QCOMPARE(TProgramListLocation().listFolder(), expected);
    }

    void dataFolder_data() {
        QTest::addColumn<QString>("programFolder"); // "writable", "missing", "read-only", "installed" or "prefix"
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable") << "writable" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("read-only") << "read-only" << false;
        // The installed program, run by someone who may write into the bin folder (root).
        QTest::newRow("installed bin folder, writable") << "installed" << false;
        // Installed under another prefix, such as ~/.local: bin/ beside share/tickwell.
        QTest::newRow("bin beside share/tickwell, writable") << "prefix" << false;
    }

    void dataFolder() {
        QFETCH(QString, programFolder);
        QFETCH(bool, beside);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("bin"));
        if (programFolder != QLatin1String("missing"))
            QVERIFY(QDir().mkpath(folder));
        if (programFolder == QLatin1String("prefix"))
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("share/tickwell"))));
        if (programFolder == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Named another way than the program's own folder, as an install prefix may be.
        const QString installedBin = programFolder == QLatin1String("installed")
                                         ? folder + QStringLiteral("/../bin/")
                                         : dir.filePath(QStringLiteral("elsewhere/bin"));
        const QString userFolder = m_dataHome->filePath(QStringLiteral("Tickwell"));
        QDir(userFolder).removeRecursively();

        const QString result = ProgramFolders::dataFolderFor(folder, installedBin);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result, beside ? folder : userFolder);
        // The user's folder is made when it is needed.
        QCOMPARE(QFileInfo(userFolder).isDir(), !beside);
    }

    // The list folder is decided once: when it turns read-only while the program runs, saves fail there and
    // say why, and nothing is read from or written into the user's folder instead.
    void listFolderStaysWhenItTurnsReadOnly() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(folder));
        const TProgramListLocation location(folder, dir.filePath(QStringLiteral("elsewhere/bin")));
        QCOMPARE(location.listFolder(), folder);
        TReminderList list(rkOnce, location);
        list.load();
        list.Add("9:00:00 AM-3/7/01--Kept");
        list.save();

        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(location.listFolder(), folder);
        list.Add("9:30:00 AM-3/7/01--Typed later");
        try {
            list.save();
            QFAIL("the save reported success");
        } catch (const EFCreateError& e) {
            QVERIFY2(e.message().contains(folder + QStringLiteral("/Message.lst")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("Permission denied")), qPrintable(e.message()));
        }
        QCOMPARE(list.Count(), 2);
        list.load();
        QCOMPARE(list.lines(), QList<QByteArray>{"9:00:00 AM-3/7/01--Kept"});
        QVERIFY(!QFile::exists(m_dataHome->filePath(QStringLiteral("Tickwell/Message.lst"))));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The same rule for the data files and for the sound module, whose folder has more levels.
    void shippedFile_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QStringList>("existing"); // of "beside", "relocated", "installed"
        QTest::addColumn<QString>("expected");
        for (const char* subfolder : {"share/tickwell", "lib/x86_64-linux-gnu/tickwell"}) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", subfolder, name) << subfolder;
            };
            row("beside only") << QStringList{"beside"} << "beside";
            row("all three") << QStringList{"beside", "relocated", "installed"} << "beside";
            row("relocated install") << QStringList{"relocated"} << "relocated";
            row("relocated before the prefix") << QStringList{"relocated", "installed"} << "relocated";
            row("installed only") << QStringList{"installed"} << "installed";
            row("none") << QStringList{} << "beside";
        }
    }

    void shippedFile() {
        QFETCH(QString, subfolder);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // A copy moved to <dir>/opt: its files in <dir>/opt/<subfolder>; the configured prefix is <dir>/usr.
        const QMap<QString, QString> paths{{"beside", dir.filePath(QStringLiteral("opt/bin/file"))},
                                           {"relocated", dir.filePath("opt/" + subfolder + "/file")},
                                           {"installed", dir.filePath("usr/" + subfolder + "/file")}};
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("opt/bin"))));
        for (const QString& which : existing)
            touch(paths[which]);
        QCOMPARE(ProgramFolders::shippedFileIn(QStringLiteral("file"), dir.filePath(QStringLiteral("opt/bin")),
                                               subfolder, dir.filePath("usr/" + subfolder)),
                 paths[expected]);
    }

    void installedFolders() {
        const QString data = ProgramFolders::installedDataFolder();
        QVERIFY(QDir::isAbsolutePath(data));
        QVERIFY2(data.endsWith(QLatin1String("/share/tickwell")), qPrintable(data));
        const QString modules = ProgramFolders::installedModuleFolder();
        QVERIFY(QDir::isAbsolutePath(modules));
        QVERIFY2(modules.contains(QLatin1String("/lib")) && modules.endsWith(QLatin1String("/tickwell")),
                 qPrintable(modules));
        const QString bin = ProgramFolders::installedBinFolder();
        QVERIFY(QDir::isAbsolutePath(bin));
        QVERIFY2(bin.endsWith(QLatin1String("/bin")), qPrintable(bin));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_program_folders.moc"
