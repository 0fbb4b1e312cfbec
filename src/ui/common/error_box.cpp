// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/error_box.h"

#include "model/errors.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {
TErrorBoxHook& hook() {
    static TErrorBoxHook h;
    return h;
}
} // namespace

QString ErrorBoxText(const QString& message) {
    if (message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

void setErrorBoxHookForTesting(TErrorBoxHook h) {
    hook() = std::move(h);
}

void ShowErrorBox(const QString& message) {
    const QString text = ErrorBoxText(message);
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tickwell"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

namespace {
// Settings that could not be read were read as their defaults; the handler went on, and now says so.
void showSettingsReports() {
    for (const QString& report : TSettingsStore::takeReports())
        ShowErrorBox(report);
}
} // namespace

bool RunGuarded(const std::function<void()>& handler) {
    bool done = false;
    try {
        handler();
        done = true;
    } catch (const ETickwellError& e) {
        ShowErrorBox(e.message());
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    showSettingsReports();
    return done;
}
