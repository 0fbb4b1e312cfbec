// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QObject;
class QWidget;

// Everything that asks the user or hands something to the desktop. The program makes one at start and
// passes it down to its windows; a test passes one that records what was asked and answers as told.
class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;

    // The alert box: title "Tickwell", the text with each CR as a line break, no icon, one OK, above other
    // windows. A line too long for it wraps, at any character where it has no blank; the box stays inside
    // the screen and scrolls what does not fit. Returns when it is closed. `opening` gets the box just
    // before it opens, to raise it later. With snoozeMinutes it also has a minutes field (1 to 1440, showing
    // them) and a Snooze button, which closes it too; OK stays the default. Returns the field's minutes when
    // closed by Snooze.
    virtual std::optional<int> showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening,
                                         std::optional<int> snoozeMinutes = std::nullopt) = 0;
    // Sets up what the first alert box of a run would (fonts, text layout), without showing anything.
    virtual void prepareAlert() = 0;
    // Title "Confirm", a question icon, Yes and No (Yes the default, Escape No); true for Yes.
    virtual bool confirm(const QString& question, QWidget* parent) = 0;
    // The standard error box: title "Tickwell", the text as given, an error icon and one OK.
    virtual void showError(const QString& text) = 0;
    // An existing file to open, of the name filter, the dialog starting in startFolder (the current folder
    // when empty); empty when cancelled.
    virtual QString chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget* parent) = 0;
    // Hands a web page, a mail address or a local file to the desktop's opener and returns without waiting
    // for it. `done` (when given) learns how it went once the opener has ended, or at once without one: an
    // empty text when the URL was opened, else why not ("xdg-open could not open it (exit code 3)"). It is
    // not called once `context` is gone.
    virtual void openUrl(const QUrl& url, QObject* context, std::function<void(const QString& failure)> done) = 0;
};

// The real ones: Qt's boxes and dialog, and the desktop's opener.
class TQtUserPrompts final : public TUserPrompts {
public:
    std::optional<int> showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening,
                                 std::optional<int> snoozeMinutes = std::nullopt) override;
    void prepareAlert() override;
    bool confirm(const QString& question, QWidget* parent) override;
    void showError(const QString& text) override;
    QString chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget* parent) override;
    void openUrl(const QUrl& url, QObject* context, std::function<void(const QString& failure)> done) override;
};
