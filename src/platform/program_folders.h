// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_list.h"

#include <QString>

// The folders the program lives in.
namespace ProgramFolders {
// The folder of the running executable, without a trailing separator.
QString executableFolder();
// The folder of the list files: ~/.local/share/Tickwell for an installed program (its executable in the
// configured bin folder, or in a bin folder beside share/tickwell, writable or not, as for root); else the
// executable's folder when the user can write there (a build tree, a portable copy); else
// ~/.local/share/Tickwell.
QString dataFolder();
// A file shipped with the program (glyphs, help page): beside the executable, else in share/tickwell beside
// the executable's folder (an install moved elsewhere), else in the installed <prefix>/share/tickwell.
// Returns the first existing path, or the path beside the executable when none exists.
QString resourceFile(const QString& name);
// The sound module by the same rule, in <libdir>/tickwell of an install.
QString soundModuleFile();

// The rules above for given folders.
QString dataFolderFor(const QString& programFolder, const QString& installedBinFolder);
// installSubfolder is the file's folder in an install, relative to the prefix (share/tickwell).
QString shippedFileIn(const QString& name, const QString& programFolder, const QString& installSubfolder,
                      const QString& installedFolder);
// <prefix>/bin, <prefix>/share/tickwell and <libdir>/tickwell of the installed program.
QString installedBinFolder();
QString installedDataFolder();
QString installedModuleFolder();
} // namespace ProgramFolders

// The program's own folders as the windows reach them: the running program's by the rules above, or a
// test's own.
class TProgramFolders {
public:
    virtual ~TProgramFolders() = default;
    virtual QString executableFolder() const = 0;
    virtual QString resourceFile(const QString& name) const = 0;
};

class TRunningProgramFolders final : public TProgramFolders {
public:
    QString executableFolder() const override { return ProgramFolders::executableFolder(); }
    QString resourceFile(const QString& name) const override { return ProgramFolders::resourceFile(name); }
};

// The list files' location by the rule of dataFolder(), decided once when it is made: a folder that stops
// being writable later is not swapped for another (saves there fail and say so), so the lists are never
// read from or written into a second place.
class TProgramListLocation final : public TListLocation {
public:
    TProgramListLocation();
    TProgramListLocation(const QString& programFolder, const QString& installedBinFolder);
    QString listFolder() const override { return m_folder; }

private:
    QString m_folder;
};
