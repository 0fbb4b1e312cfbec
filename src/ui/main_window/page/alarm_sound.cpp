// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm sound: the wave file chosen for the page's kind and the play toggle with its glyph.
#include "ui/main_window/page/reminder_page.h"

#include "model/errors.h"
#include "platform/program_folders.h"
#include "ui/common/user_prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QToolButton>

QString TReminderPage::waveFile() const {
    return m_state.waveFile;
}

void TReminderPage::setWaveFile(const QString& file) {
    m_state.waveFile = file;
    waveFileChanged();
}

bool TReminderPage::playOn() const {
    return m_state.playOn;
}

void TReminderPage::setPlayOn(bool on) {
    m_state.playOn = on;
    m_mnuPlay->setChecked(on);
}

void TReminderPage::applyGlyph() {
    loadGlyph(playOn());
}

void TReminderPage::loadGlyph(bool on) {
    const QString path = m_folders.resourceFile(on ? QStringLiteral("check.bmp") : QStringLiteral("undo.bmp"));
    QImage image;
    if (!image.load(path, "BMP"))
        throw EFOpenError(QCoreApplication::translate("TErrors", "Cannot open file %1").arg(path));
    // The colour of the bottom-left pixel is the glyph's transparent colour.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The bitmap holds the normal look and, beside it, the disabled look.
    QIcon glyph;
    if (image.width() >= 2 * image.height()) {
        const int half = image.width() / 2;
        glyph.addPixmap(QPixmap::fromImage(image.copy(0, 0, half, image.height())), QIcon::Normal);
        glyph.addPixmap(QPixmap::fromImage(image.copy(half, 0, half, image.height())), QIcon::Disabled);
    } else {
        glyph.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    }
    m_btnPlay->setIcon(glyph);
}

void TReminderPage::chooseSound() {
    const QString startFolder = waveFile().isEmpty() ? QString() : QFileInfo(waveFile()).absolutePath();
    const QString chosen = m_prompts.chooseFileToOpen(tr("Wave files (*.wav)"), startFolder, this);
    if (!chosen.isEmpty())
        setWaveFile(QFileInfo(chosen).absoluteFilePath());
}

void TReminderPage::waveFileChanged() {
    m_btnPlay->setEnabled(!m_state.waveFile.isEmpty());
    m_mnuPlay->setEnabled(!m_state.waveFile.isEmpty());
}

void TReminderPage::togglePlay() {
    // The glyph of the state before the click is loaded first: when it cannot be, nothing changes.
    loadGlyph(playOn());
    setPlayOn(!playOn());
    loadGlyph(playOn());
}
