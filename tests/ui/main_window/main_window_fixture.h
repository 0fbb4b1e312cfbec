// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/format_settings.h"
#include "model/reminder_list.h"
#include "settings/settings_store.h"
#include "support/recording_prompts.h"
#include "support/test_program_folders.h"
#include "test_support.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/page/reminder_page.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Settings, list files and glyphs in a temporary folder; boxes answered and recorded.
struct TMainWindowFixture {
    QTemporaryDir dir;
    TFakeClock clock;
    TFormatSettings formatSettings = TFormatSettings::example();
    std::unique_ptr<TFolderLocation> location;
    TRecordingSoundPlayer sound;
    TRecordingNotifier notifier;
    TRecordingPrompts prompts;
    TTestProgramFolders folders;
    TSettingsStore settings{dir.filePath(QStringLiteral("Tickwell.conf"))};
    QStringList& alerts = prompts.alerts;
    QStringList& errors = prompts.errors;

    TMainWindowFixture() {
        location = std::make_unique<TFolderLocation>(dir.path());
        QDir().mkpath(glyphFolder());
        for (const char* name : {"check.bmp", "undo.bmp"}) {
            QImage glyph(32, 16, QImage::Format_RGB32);
            glyph.fill(Qt::darkGreen);
            glyph.save(glyphFolder() + QLatin1Char('/') + QLatin1String(name), "BMP");
        }
        folders.folder = glyphFolder();
    }

    QString glyphFolder() const { return dir.filePath(QStringLiteral("glyphs")); }
    QString listFile(const char* name) const { return dir.filePath(QLatin1String(name)); }
    TMainWindowContext context() {
        return {clock, formatSettings, *location, sound, notifier, prompts, folders, settings};
    }
    std::unique_ptr<TfrmMain> makeWindow() { return std::make_unique<TfrmMain>(context()); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
