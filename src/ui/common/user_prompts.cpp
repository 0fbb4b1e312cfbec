// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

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

std::optional<int> TQtUserPrompts::showAlert(const QString& alertText, const std::function<void(QWidget& box)>& opening,
                                             std::optional<int> snoozeMinutes) {
    TAlertBox box(alertText);
    QAbstractButton* snooze = nullptr;
    QSpinBox* minutes = nullptr;
    if (snoozeMinutes) {
        // The field goes beside its button, in the box's row of buttons; OK stays the default (Enter) and
        // Escape's button.
        snooze = box.addButton(QCoreApplication::translate("TUserPrompts", "&Snooze"), QMessageBox::ActionRole);
        snooze->setObjectName(QStringLiteral("btnSnooze"));
        minutes = new QSpinBox(&box);
        minutes->setObjectName(QStringLiteral("spnSnoozeMinutes"));
        minutes->setRange(1, 24 * 60);
        minutes->setValue(std::clamp(*snoozeMinutes, 1, 24 * 60));
        //: After the number of minutes to snooze for.
        minutes->setSuffix(QCoreApplication::translate("TUserPrompts", " min"));
        minutes->setAccessibleName(QCoreApplication::translate("TUserPrompts", "Snooze minutes"));
        auto* buttons = box.findChild<QDialogButtonBox*>();
        if (auto* row = buttons ? qobject_cast<QBoxLayout*>(buttons->layout()) : nullptr)
            row->insertWidget(row->indexOf(snooze), minutes);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    if (opening)
        opening(box);
    box.exec();
    if (snooze && box.clickedButton() == snooze)
        return minutes->value();
    return std::nullopt;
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
