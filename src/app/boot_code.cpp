// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boot_code.h"

#include "ui/common/error_box.h"
#include "ui/main_window/main_window.h"

TBootCode::TBootCode(TfrmMain& frmMain, TUserPrompts& prompts, QObject* parent) : QObject(parent), m_frmMain(frmMain) {
    setObjectName(QStringLiteral("BootCode"));
    runGuarded(prompts, [this] { DataModuleCreate(); });
}

void TBootCode::DataModuleCreate() {
    m_frmMain.CatchUpMissed();
}
