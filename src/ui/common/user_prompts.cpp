// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

void TQtUserPrompts::showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening) {
    QString text = alertText;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tickwell"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The main window is usually hidden: a reminder must not open beneath other programs' windows.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (opening)
        opening(box);
    box.exec();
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

bool TQtUserPrompts::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
