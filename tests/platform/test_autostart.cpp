// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/linux_autostart.h"

#include "model/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// A string value of a desktop entry with the key file's escapes undone; nullopt when the key is
// missing or an escape is not one the rules allow.
std::optional<QString> stringValue(const QByteArray& entry, const QByteArray& key) {
    QString value;
    bool found = false;
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith(key + '=')) {
            value = QString::fromUtf8(line.mid(key.size() + 1));
            found = true;
        }
    }
    if (!found)
        return std::nullopt;

    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            unescaped += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        const QChar c = value[i];
        if (c == u's')
            unescaped += u' ';
        else if (c == u'n')
            unescaped += u'\n';
        else if (c == u't')
            unescaped += u'\t';
        else if (c == u'r')
            unescaped += u'\r';
        else if (c == u'\\')
            unescaped += u'\\';
        else
            return std::nullopt;
    }
    return unescaped;
}

// The Exec value read back by the Desktop Entry rules: the key file's string escapes first, then the
// quoting of arguments, then the field codes. nullopt for anything the rules do not allow (a reserved
// character outside quotes, a stray escape, a field code).
std::optional<QStringList> parseExec(const QByteArray& entry) {
    const std::optional<QString> value = stringValue(entry, "Exec");
    if (!value)
        return std::nullopt;
    const QString& unescaped = *value;

    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == u'%') {
            if (i + 1 == unescaped.size() || unescaped[i + 1] != u'%')
                return std::nullopt;
            ++i;
            current += u'%';
            inArgument = true;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\') {
                if (++i == unescaped.size() || !QStringLiteral("\"`$\\").contains(unescaped[i]))
                    return std::nullopt;
                current += unescaped[i];
            } else if (c == u'`' || c == u'$') {
                return std::nullopt; // must carry a backslash inside quotes
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            quoted = true;
            inArgument = true;
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments << current;
    return arguments;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void defaultFolderFollowsXdgConfigHome() {
        QTemporaryDir dir;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        const QString file = TLinuxAutostart().entryFile();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(file, dir.filePath(QStringLiteral("autostart/tickwell.desktop")));
    }

    void execStartsExactlyThePath_data() {
        QTest::addColumn<QString>("folder"); // below a temporary folder; the executable is "tick well" in it
        QTest::newRow("plain") << "bin";
        QTest::newRow("spaces and a quote") << "My Apps/Ann's \"best\" tools";
        QTest::newRow("percent and dollar") << "100% sure/$HOME/${PATH}";
        QTest::newRow("backquotes") << "`touch pwned`";
        QTest::newRow("backslashes") << "back\\slash\\\\double";
        QTest::newRow("shell characters") << "a;b&c|d>e<f*g?h#i(j)k~l'm";
        QTest::newRow("field code look-alike") << "%f %u %%";
        QTest::newRow("tab and line break") << "tab\there/new\nline";
        QTest::newRow("non-ASCII") << "Jörg/Übersicht ✓";
    }

    void execStartsExactlyThePath() {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString programFolder = dir.filePath(folder);
        QVERIFY(QDir().mkpath(programFolder));
        const QString executable = programFolder + QStringLiteral("/tick well");
        TLinuxAutostart autostart(dir.filePath(QStringLiteral("autostart")));

        autostart.addRunEntry(executable);
        const QByteArray entry = readAll(autostart.entryFile());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        const std::optional<QStringList> arguments = parseExec(entry);
        QVERIFY2(arguments.has_value(), entry.constData());
        QCOMPARE(*arguments, QStringList{executable});
        // A desktop skips the entry once that very file is gone.
        QCOMPARE(stringValue(entry, "TryExec"), std::optional<QString>(executable));

        // The desktop's own checker agrees that the entry is well formed.
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validator.isEmpty()) {
            QProcess validate;
            validate.start(validator, {autostart.entryFile()});
            QVERIFY(validate.waitForFinished());
            QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
        }
    }

    // Started by a real desktop launcher, the entry runs the program it names and nothing else.
    void launcherStartsTheProgram() {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty())
            QSKIP("no gio launcher installed");
        QTemporaryDir dir;
        // No "%" here: GLib looks for the program before it undoes the doubled "%".
        const QString programFolder = dir.filePath(QStringLiteral("Ann's \"apps\" $HOME `id` \\ ;|&"));
        QVERIFY(QDir().mkpath(programFolder));
        const QString executable = programFolder + QStringLiteral("/tick well");
        const QString marker = dir.filePath(QStringLiteral("started"));
        QFile script(executable);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > '%1'\n").arg(marker).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        TLinuxAutostart autostart(dir.filePath(QStringLiteral("autostart")));
        autostart.addRunEntry(executable);
        QProcess launch;
        launch.start(gio, {QStringLiteral("launch"), autostart.entryFile()});
        QVERIFY(launch.waitForFinished());
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
        QTRY_VERIFY(QFile::exists(marker) && QFileInfo(marker).size() > 0);
        QCOMPARE(QString::fromUtf8(readAll(marker)), executable + QStringLiteral("|0"));
    }

    void switchingOffRemovesTheEntry() {
        QTemporaryDir dir;
        TLinuxAutostart autostart(dir.filePath(QStringLiteral("autostart")));
        autostart.addRunEntry(QStringLiteral("/usr/bin/tickwell"));
        QVERIFY(QFile::exists(autostart.entryFile()));
        autostart.deleteRunEntry();
        QVERIFY(!QFile::exists(autostart.entryFile()));
        // Another program's entry in the same folder stays.
        QFile other(dir.filePath(QStringLiteral("autostart/other.desktop")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        autostart.deleteRunEntry();
        QVERIFY(other.exists());
    }

    void switchingOffWithoutAnEntryChangesNothing() {
        QTemporaryDir dir;
        TLinuxAutostart autostart(dir.filePath(QStringLiteral("autostart")));
        autostart.deleteRunEntry();
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("autostart"))));
    }

    void writingAgainReplacesTheEntry() {
        QTemporaryDir dir;
        TLinuxAutostart autostart(dir.filePath(QStringLiteral("autostart")));
        autostart.addRunEntry(QStringLiteral("/old/tickwell"));
        autostart.addRunEntry(QStringLiteral("/new/tickwell"));
        QCOMPARE(*parseExec(readAll(autostart.entryFile())), QStringList{QStringLiteral("/new/tickwell")});
    }

    // Faults that stop root too: a file where the folder should be, and a folder (not empty) where the
    // entry should be. The error names the entry and the system's reason; nothing else changes.
    void failuresAreReported_data() {
        QTest::addColumn<bool>("switchingOn");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder is a file") << true << "Cannot create file %1: ";
        QTest::newRow("entry is a folder") << false << "Cannot delete file %1: ";
    }
    void failuresAreReported() {
        QFETCH(bool, switchingOn);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("autostart"));
        TLinuxAutostart autostart(folder);
        if (switchingOn) {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(autostart.entryFile() + QStringLiteral("/inside")));
        }
        QString error;
        try {
            if (switchingOn)
                autostart.addRunEntry(QStringLiteral("/usr/bin/tickwell"));
            else
                autostart.deleteRunEntry();
        } catch (const EFileError& e) {
            error = e.message();
        }
        const QString expected = message.arg(autostart.entryFile());
        QVERIFY2(error.startsWith(expected) && error.size() > expected.size(), qPrintable(error));
        QCOMPARE(QFileInfo(folder).isFile(), switchingOn);
        QCOMPARE(QFileInfo(autostart.entryFile()).isDir(), !switchingOn);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
