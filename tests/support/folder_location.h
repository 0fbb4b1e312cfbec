// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reminder_list.h"

#include <QString>

// The list files lie in the folder the test names; a test may move it, as the program folder may
// change between one write and the next.
class TFolderLocation final : public TListLocation {
public:
    explicit TFolderLocation(QString folder) : folder(std::move(folder)) {}
    QString listFolder() const override { return folder; }
    QString folder;
};
