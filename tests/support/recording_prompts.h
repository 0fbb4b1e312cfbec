// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/user_prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <new>
#include <optional>

// Shows nothing: remembers what the program asked, and answers as the test says, failing when told to
// (the confirmation says No, the file dialog is cancelled, the desktop opens no URL).
class TRecordingPrompts final : public TUserPrompts {
public:
    struct TFileRequest {
        QString nameFilter;
        QString startFolder;
    };

    QStringList alerts;                     // as given, CRs and all
    QList<std::optional<int>> snoozeOffers; // the minutes each alert's Snooze showed; none for a box without it
    int preparedAlerts = 0;
    QStringList errors; // as the error box shows them
    QStringList questions;
    QList<TFileRequest> fileRequests;
    QList<QUrl> opened;

    bool confirmAnswer = false;    // true: Yes
    QString chosenFile;            // empty: the dialog is cancelled
    QString openFailure;           // empty: every URL opens; else what the desktop says why not
    bool prepareFails = false;     // as building a box fails when memory runs out
    std::optional<int> snoozeWith; // the alert boxes are closed by Snooze with these minutes (where they have it)
    // Run while the alert's or the error's box would be open; a box opened in there stacks on top of it.
    std::function<void(const QString& alertText)> whileAlertOpen;
    std::function<void(const QString& text)> whileErrorOpen;
    // Opens the URLs for real (after noting them), where the test sees what the desktop does.
    TUserPrompts* desktop = nullptr;

    std::optional<int> showAlert(const QString& alertText, const std::function<void(QWidget&)>&,
                                 std::optional<int> snoozeMinutes = std::nullopt) override {
        alerts << alertText;
        snoozeOffers << snoozeMinutes;
        // A copy: a box opened inside this one may change the answer.
        if (const auto whileOpen = whileAlertOpen)
            whileOpen(alertText);
        return snoozeMinutes ? snoozeWith : std::nullopt;
    }
    void prepareAlert() override {
        ++preparedAlerts;
        if (prepareFails)
            throw std::bad_alloc();
    }
    bool confirm(const QString& question, QWidget*) override {
        questions << question;
        return confirmAnswer;
    }
    void showError(const QString& text) override {
        errors << text;
        if (const auto whileOpen = whileErrorOpen)
            whileOpen(text);
    }
    QString chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget*) override {
        fileRequests.append({nameFilter, startFolder});
        return chosenFile;
    }
    void openUrl(const QUrl& url, QObject* context, std::function<void(const QString&)> done) override {
        opened << url;
        if (desktop)
            desktop->openUrl(url, context, std::move(done));
        else if (done)
            done(openFailure);
    }
};
