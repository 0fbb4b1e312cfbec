// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TfrmMain;
class TUserPrompts;

// The start-up module: created right after the main window, its creation shows once the reminders of
// today whose time passed before the start.
class TBootCode : public QObject {
    Q_OBJECT
public:
    TBootCode(TfrmMain& frmMain, TUserPrompts& prompts, QObject* parent = nullptr);

private:
    void DataModuleCreate();

    TfrmMain& m_frmMain;
};
