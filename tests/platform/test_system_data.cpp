// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_system_data.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The system's own answer for this account, through getent rather than the C library call.
QStringList passwdEntry() {
    QProcess getent;
    getent.start(QStringLiteral("getent"), {QStringLiteral("passwd"), QString::number(geteuid())});
    if (!getent.waitForFinished() || getent.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(getent.readAllStandardOutput()).trimmed().split(QLatin1Char(':'));
}

QString osReleaseField(const QString& name) {
    QFile file(QStringLiteral("/etc/os-release"));
    if (!file.open(QIODevice::ReadOnly))
        file.setFileName(QStringLiteral("/usr/lib/os-release"));
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(name + QLatin1Char('=')))
            return text.mid(name.size() + 1).remove(QLatin1Char('"'));
    }
    return {};
}

// A program that writes its arguments, one per line, into a file. PATH holds only its folder.
void writeFakeProgram(const QString& path, const QString& marker) {
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                                "/bin/mv '%1.tmp' '%1'\n")
                     .arg(marker)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class TestSystemData : public QObject {
    Q_OBJECT

private slots:
    void registration() {
        const TSystemRegistration data = TLinuxSystemData().registration();

        const QStringList entry = passwdEntry();
        QVERIFY(entry.size() >= 5);
        const QString fullName = entry[4].section(QLatin1Char(','), 0, 0).trimmed();
        QCOMPARE(data.owner, fullName.isEmpty() ? entry[0] : fullName);
        QVERIFY(!data.owner.isEmpty());
        QVERIFY(data.organisation.isEmpty());

        const QString prettyName = osReleaseField(QStringLiteral("PRETTY_NAME"));
        if (prettyName.isEmpty())
            QSKIP("no os-release file to compare with");
        QCOMPARE(data.productName, prettyName);
        QCOMPARE(data.version, osReleaseField(QStringLiteral("VERSION_ID")));
    }

    // The first program of the list found on PATH is started, with its arguments passed as they are.
    void startsTheFirstProgramFound_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started"); // empty: none
        QTest::newRow("only the second") << QStringList{QStringLiteral("tw-second")} << "tw-second";
        QTest::newRow("both") << QStringList{QStringLiteral("tw-second"), QStringLiteral("tw-first")} << "tw-first";
        QTest::newRow("none") << QStringList{} << "";
    }

    void startsTheFirstProgramFound() {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("started"));
        for (const QString& name : installed)
            writeFakeProgram(dir.filePath(name), marker);
        const QStringList arguments{QStringLiteral("--title=a b"), QStringLiteral("$HOME; rm -rf /"),
                                    QStringLiteral("`id`")};
        const TLinuxSystemData data(
            {{QStringLiteral("tw-first"), arguments}, {QStringLiteral("tw-second"), arguments}});

        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()));
        const bool result = data.startSystemInformation();
        qputenv("PATH", savedPath);

        QCOMPARE(result, !started.isEmpty());
        // None on PATH: nothing that could be started, as the result says.
        if (started.isEmpty())
            return;
        QTRY_VERIFY(QFile::exists(marker));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, QStringList{dir.filePath(started)} + arguments);
    }
};

QTEST_GUILESS_MAIN(TestSystemData)
#include "test_system_data.moc"
