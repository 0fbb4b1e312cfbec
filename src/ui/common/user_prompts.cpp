// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {
class TAlertBox final : public QMessageBox {
public:
    explicit TAlertBox(const QString& alertText)
        : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tickwell"), QString(alertText).replace(u'\r', u'\n'),
                      QMessageBox::Ok) {
        setTextFormat(Qt::PlainText);
        // The main window is usually hidden: a reminder must not open beneath other programs' windows.
        setWindowFlag(Qt::WindowStaysOnTopHint);
    }
};
} // namespace

void TQtUserPrompts::showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening) {
    TAlertBox box(alertText);
    if (opening)
        opening(box);
    box.exec();
}

void TQtUserPrompts::prepareAlert() {
    // Measuring a box's text loads the fonts and lays the text out; the box itself goes again.
    TAlertBox box(QStringLiteral("Tickwell"));
    box.ensurePolished();
    box.sizeHint();
}

bool TQtUserPrompts::confirm(const QString& question, QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TQtUserPrompts::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tickwell"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString TQtUserPrompts::chooseFileToOpen(const QString& nameFilter, const QString& startFolder, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(nameFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void TQtUserPrompts::openUrl(const QUrl& url, QObject* context, std::function<void(const QString& failure)> done) {
    const QString noOpener = QStringLiteral("a program that opens it in the browser, such as xdg-open, is needed");
    const QPointer<QObject> guard(context);
    const auto report = [guard, done = std::move(done)](const QString& failure) {
        if (done && guard)
            done(failure);
    };
    // The desktop's opener is run here rather than by Qt, which starts it detached and so never learns that
    // it found no browser. Without it, Qt's own search ($BROWSER, browsers by name) may still find one.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        report(QDesktopServices::openUrl(url) ? QString() : noOpener);
        return;
    }
    // Kept until it ends. At the program's end an opener still waiting for its browser is ended; the browser,
    // its child, goes on.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    // Its messages (and the browser's) go where ours go; a pipe nobody reads would stall them.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const QString name = QFileInfo(opener).fileName();
    QObject::connect(process, &QProcess::finished, process,
                     [process, report, name](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit)
                             report(QStringLiteral("%1 ended before it opened it").arg(name));
                         else if (exitCode != 0)
                             report(QStringLiteral("%1 could not open it (exit code %2)").arg(name).arg(exitCode));
                         else
                             report(QString());
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report, name](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        report(QStringLiteral("%1 could not be started: %2").arg(name, process->errorString()));
    });
    process->start();
}
