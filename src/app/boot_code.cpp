// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boot_code.h"

#include "scheduling/alarm_engine.h"
#include "ui/common/error_box.h"

TBootCode::TBootCode(TAlarmEngine& engine, TUserPrompts& prompts, QObject* parent) : QObject(parent), m_engine(engine) {
    setObjectName(QStringLiteral("BootCode"));
    runGuarded(prompts, [this] { DataModuleCreate(); });
}

void TBootCode::DataModuleCreate() {
    m_engine.CatchUpMissed();
}
