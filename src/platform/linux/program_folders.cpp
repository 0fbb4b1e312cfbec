// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolders {

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

QString dataFolder() {
    return dataFolderFor(executableFolder());
}

QString dataFolderFor(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (!programFolder.isEmpty() && folder.isDir() && folder.isWritable())
        return programFolder;
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tickwell");
    QDir().mkpath(userFolder);
    return userFolder;
}

QString installedDataFolder() {
    return QStringLiteral(TICKWELL_INSTALLED_DATA_DIR);
}

QString resourceFile(const QString& name) {
    return resourceFileIn(name, executableFolder(), installedDataFolder());
}

QString resourceFileIn(const QString& name, const QString& programFolder, const QString& installedFolder) {
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir(installedFolder).filePath(name);
    return QFileInfo::exists(installed) ? installed : beside;
}

} // namespace ProgramFolders

QString TProgramListLocation::listFolder() const {
    return ProgramFolders::dataFolder();
}
