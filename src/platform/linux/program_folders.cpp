// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folders.h"

#include "platform/linux/linux_sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolders {

namespace {
bool sameFolder(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

QString dataFolder() {
    return dataFolderFor(executableFolder(), installedBinFolder());
}

QString dataFolderFor(const QString& programFolder, const QString& installedBinFolder) {
    const QFileInfo folder(programFolder);
    // An installed program (the configured bin folder, or any install laid out as bin/ beside
    // share/tickwell, such as ~/.local) keeps its lists in the user's folder, even where it could write
    // into its bin folder (as root).
    const bool installed = sameFolder(programFolder, installedBinFolder) ||
                           QFileInfo(programFolder + QStringLiteral("/../share/tickwell")).isDir();
    if (!programFolder.isEmpty() && folder.isDir() && folder.isWritable() && !installed)
        return programFolder;
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tickwell");
    QDir().mkpath(userFolder);
    return userFolder;
}

QString installedBinFolder() {
    return QStringLiteral(TICKWELL_INSTALLED_BIN_DIR);
}

QString installedDataFolder() {
    return QStringLiteral(TICKWELL_INSTALLED_DATA_DIR);
}

QString installedModuleFolder() {
    return QStringLiteral(TICKWELL_INSTALLED_MODULE_DIR);
}

QString resourceFile(const QString& name) {
    return shippedFileIn(name, executableFolder(), QStringLiteral(TICKWELL_DATA_SUBDIR), installedDataFolder());
}

QString soundModuleFile() {
    return shippedFileIn(QString::fromLatin1(SoundModuleFileName), executableFolder(),
                         QStringLiteral(TICKWELL_MODULE_SUBDIR), installedModuleFolder());
}

QString shippedFileIn(const QString& name, const QString& programFolder, const QString& installSubfolder,
                      const QString& installedFolder) {
    const QString beside = QDir(programFolder).filePath(name);
    const QString relocated = QDir::cleanPath(programFolder + QStringLiteral("/../") + installSubfolder + u'/' + name);
    const QString installed = QDir(installedFolder).filePath(name);
    for (const QString& path : {beside, relocated, installed})
        if (QFileInfo::exists(path))
            return path;
    return beside;
}

} // namespace ProgramFolders

TProgramListLocation::TProgramListLocation() : m_folder(ProgramFolders::dataFolder()) {}

TProgramListLocation::TProgramListLocation(const QString& programFolder, const QString& installedBinFolder)
    : m_folder(ProgramFolders::dataFolderFor(programFolder, installedBinFolder)) {}
