// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/error_box.h"

#include "model/errors.h"
#include "settings/settings_store.h"
#include "ui/common/user_prompts.h"

#include <QCoreApplication>
#include <exception>

QString errorBoxText(const QString& message) {
    //: The full stop added to an error message that has none.
    const QString fullStop = QCoreApplication::translate("TErrors", ".");
    if (message.endsWith(fullStop))
        return message;
    return message + fullStop;
}

void showErrorBox(TUserPrompts& prompts, const QString& message) {
    prompts.showError(errorBoxText(message));
}

namespace {
// Settings that could not be read were read as their defaults; the handler went on, and now says so.
void showSettingsReports(TUserPrompts& prompts) {
    // Const: a loop over a list that is not const copies it first, and this runs after every handler.
    const QStringList reports = TSettingsStore::takeReports();
    for (const QString& report : reports)
        showErrorBox(prompts, report);
}
} // namespace

bool runGuarded(TUserPrompts& prompts, THandlerRef handler) {
    bool done = false;
    try {
        handler();
        done = true;
    } catch (const ETickwellError& e) {
        showErrorBox(prompts, e.message());
    } catch (const std::exception& e) {
        showErrorBox(prompts, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(prompts, QCoreApplication::translate("TErrors", "Unknown error"));
    }
    if (TSettingsStore::hasReports())
        showSettingsReports(prompts);
    return done;
}
