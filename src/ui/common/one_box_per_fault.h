// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/user_prompts.h"

#include <QStringList>

// The program's prompts with one rule for its error boxes: one fault, one box. An error box is not opened
// while one that says the same is open (its whole text or one of its lines, with or without the full
// stop): a command's report of a fault and the file watch's reading of it, nested in that box, come as one.
// Everything else is handed on as it is.
class TOneBoxPerFault final : public TUserPrompts {
public:
    explicit TOneBoxPerFault(TUserPrompts& prompts) : m_prompts(prompts) {}

    std::optional<int> showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening,
                                 std::optional<int> snoozeMinutes = std::nullopt) override {
        return m_prompts.showAlert(alertText, opening, snoozeMinutes);
    }
    void prepareAlert() override { m_prompts.prepareAlert(); }
    bool confirm(const QString& question, QWidget* parent) override { return m_prompts.confirm(question, parent); }
    void showError(const QString& text) override;
    QString chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget* parent) override {
        return m_prompts.chooseFileToOpen(nameFilter, startFolder, parent);
    }
    void openUrl(const QUrl& url, QObject* context, std::function<void(const QString& failure)> done) override {
        m_prompts.openUrl(url, context, std::move(done));
    }

private:
    TUserPrompts& m_prompts;
    QStringList m_openErrors; // the error boxes open now, the innermost last
};
