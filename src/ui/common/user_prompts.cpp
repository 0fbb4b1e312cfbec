// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {
class TAlertBox final : public QMessageBox {
public:
    explicit TAlertBox(const QString& alertText)
        : QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("TUserPrompts", "Tickwell"),
                      QString(alertText).replace(u'\r', u'\n'), QMessageBox::Ok) {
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
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TUserPrompts", "Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TQtUserPrompts::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("TUserPrompts", "Tickwell"), text,
                    QMessageBox::Ok, QApplication::activeWindow());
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
