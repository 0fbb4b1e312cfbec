// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class TestProgramFolders : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dataHome;

    static void touch(const QString& path) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }

    // In a build tree the user owns, the list files lie beside the executable.
    void executableFolder() {
        const QString folder = ProgramFolders::executableFolder();
        QVERIFY(!folder.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("test_program_folders"))).isExecutable());
        const QString expected =
            QFileInfo(folder).isWritable() ? folder : m_dataHome.filePath(QStringLiteral("Tickwell"));
        QCOMPARE(ProgramFolders::dataFolder(), expected);
        QCOMPARE(TProgramListLocation().listFolder(), expected);
    }

    void dataFolder_data() {
        QTest::addColumn<QString>("programFolder"); // "writable", "missing" or "read-only"
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable") << "writable" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("read-only") << "read-only" << false;
    }

    void dataFolder() {
        QFETCH(QString, programFolder);
        QFETCH(bool, beside);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("bin"));
        if (programFolder != QLatin1String("missing"))
            QVERIFY(QDir().mkpath(folder));
        if (programFolder == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("file permissions do not bind root");
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString userFolder = m_dataHome.filePath(QStringLiteral("Tickwell"));
        QDir(userFolder).removeRecursively();

        const QString result = ProgramFolders::dataFolderFor(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result, beside ? folder : userFolder);
        // The user's folder is made when it is needed.
        QCOMPARE(QFileInfo(userFolder).isDir(), !beside);
    }

    void resourceFile_data() {
        QTest::addColumn<bool>("besideExists");
        QTest::addColumn<bool>("installedExists");
        QTest::addColumn<QString>("expected"); // "beside" or "installed"
        QTest::newRow("beside only") << true << false << "beside";
        QTest::newRow("both") << true << true << "beside";
        QTest::newRow("installed only") << false << true << "installed";
        QTest::newRow("neither") << false << false << "beside";
    }

    void resourceFile() {
        QFETCH(bool, besideExists);
        QFETCH(bool, installedExists);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString beside = dir.filePath(QStringLiteral("bin/check.bmp"));
        const QString installed = dir.filePath(QStringLiteral("share/tickwell/check.bmp"));
        if (besideExists)
            touch(beside);
        if (installedExists)
            touch(installed);
        QCOMPARE(ProgramFolders::resourceFileIn(QStringLiteral("check.bmp"), dir.filePath(QStringLiteral("bin")),
                                                dir.filePath(QStringLiteral("share/tickwell"))),
                 expected == QLatin1String("beside") ? beside : installed);
    }

    void installedDataFolder() {
        const QString folder = ProgramFolders::installedDataFolder();
        QVERIFY(QDir::isAbsolutePath(folder));
        QVERIFY2(folder.endsWith(QLatin1String("/share/tickwell")), qPrintable(folder));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_program_folders.moc"
