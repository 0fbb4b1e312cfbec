// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/format_settings.h"
#include "model/reminder_list.h"
#include "scheduling/alarm_engine.h"
#include "settings/settings_store.h"
#include "support/recording_prompts.h"
#include "support/test_program_folders.h"
#include "test_support.h"
#include "ui/main_window/alert_channels.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/page/reminder_page.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The program's engine with its channels and the main window over it, as the program makes them; destroyed
// last made first.
struct TRunningWindow {
    std::unique_ptr<TAlertChannels> channels;
    std::unique_ptr<TAlarmEngine> engine;
    std::unique_ptr<TfrmMain> window;

    TfrmMain* operator->() const { return window.get(); }
    TfrmMain& operator*() const { return *window; }
    TfrmMain* get() const { return window.get(); }
};

// Settings, list files and glyphs in a temporary folder; boxes answered and recorded; the clock's time
// passes when the test lets it.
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
    // With the real boxes, say, through other prompts.
    TRunningWindow makeWindow() { return makeWindow(prompts); }
    TRunningWindow makeWindow(TUserPrompts& boxes) {
        TRunningWindow running;
        running.channels = std::make_unique<TAlertChannels>(sound, notifier, boxes, settings);
        running.engine = std::make_unique<TAlarmEngine>(
            TAlarmEngineContext{clock, formatSettings, *location, running.channels->channels()});
        running.window = std::make_unique<TfrmMain>(
            TMainWindowContext{clock, formatSettings, *running.engine, boxes, folders, settings});
        return running;
    }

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
