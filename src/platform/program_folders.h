// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_list.h"

#include <QString>

// The folders the program lives in.
namespace ProgramFolders {
// The folder of the running executable, without a trailing separator.
QString executableFolder();
// The folder of the list files: the executable's when the user can write there, else ~/.local/share/Tickwell.
QString dataFolder();
// A file shipped with the program (glyphs, help page): beside the executable, else <prefix>/share/tickwell.
// Returns the first existing path, or the path beside the executable when neither exists.
QString resourceFile(const QString& name);

// The rules above for given folders.
QString dataFolderFor(const QString& programFolder);
QString resourceFileIn(const QString& name, const QString& programFolder, const QString& installedFolder);
// <prefix>/share/tickwell of the installed program.
QString installedDataFolder();
} // namespace ProgramFolders

// The list files' location by the rule of dataFolder(), formed anew at every call.
class TProgramListLocation final : public TListLocation {
public:
    QString listFolder() const override;
};
