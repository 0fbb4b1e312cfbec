// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/program_folders.h"

#include <QDir>
#include <QString>

// The program's folders: the folder the test names, or, while it names none, the running test's own
// (where the build puts the shipped files beside the test executable).
class TTestProgramFolders final : public TProgramFolders {
public:
    QString folder;

    QString executableFolder() const override { return folder.isEmpty() ? ProgramFolders::executableFolder() : folder; }
    QString resourceFile(const QString& name) const override {
        return folder.isEmpty() ? ProgramFolders::resourceFile(name) : QDir(folder).filePath(name);
    }
};
