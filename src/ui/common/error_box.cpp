// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/error_box.h"

#include "model/errors.h"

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

bool RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const ETickwellError& e) {
        ShowErrorBox(e.message());
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return false;
}
