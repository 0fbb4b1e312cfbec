// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TAlarmEngine;
class TUserPrompts;

// The start-up module: created right after the main window, its creation shows once the reminders of
// today whose time passed before the start.
class TBootCode : public QObject {
    Q_OBJECT
public:
    TBootCode(TAlarmEngine& engine, TUserPrompts& prompts, QObject* parent = nullptr);

private:
    void DataModuleCreate();

    TAlarmEngine& m_engine;
};
