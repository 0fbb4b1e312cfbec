// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window with a few sample reminders on one page, for screenshots of the four pages.
// Usage: show_main_window <page 0-3 | alert> <scratch folder>. Settings and list files go into the scratch
// folder; "alert" shows the first page and presses its Test button.
#include "../test_support.h"
#include "model/date_time.h"
#include "model/date_time_text.h"
#include "model/format_settings.h"
#include "model/reminder_line.h"
#include "model/reminder_list.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void writeSamples(const TClock& clock, const TFormatSettings& fs, const QString& folder) {
    const QDate today = clock.Date();
    const auto time = [&](int h, int m) { return toListText(TimeToStr(TTime::fromHMS(h, m, 0), fs)); };
    const auto date = [&](int days) { return toListText(DateToStr(today.addDays(days), fs)); };
    const TFolderLocation location(folder);
    const std::array<QList<QByteArray>, 4> samples{
        QList<QByteArray>{ComposeLine(time(9, 30), date(0), "Dentist at ten"),
                          ComposeLine(time(14, 0), date(1), "Call the plumber about the kitchen tap"),
                          ComposeLine(time(18, 45), date(3), "Pick up the tickets")},
        QList<QByteArray>{ComposeLine(time(17, 0), "Friday", "Pay the rent"),
                          ComposeLine(time(8, 15), "Monday", "Team meeting, room 2"),
                          ComposeLine(time(19, 30), "Wednesday", "Choir practice")},
        QList<QByteArray>{ComposeLine(time(7, 0), date(-10), "Morning walk"),
                          ComposeLine(time(21, 0), date(0), "Take the evening tablets")},
        QList<QByteArray>{ComposeLine(time(8, 0), "1", "Pay the phone bill"),
                          ComposeLine(time(12, 0), "15", "Water the plants"),
                          ComposeLine(time(10, 0), "28", "Back up the photos")}};
    for (TReminderKind kind : AllReminderKinds) {
        TReminderList list(kind, location);
        for (const QByteArray& line : samples[kind])
            list.Add(line);
        list.save();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: show_main_window <page 0-3 | alert> <scratch folder>\n");
        return 2;
    }
    const bool alert = qstrcmp(argv[1], "alert") == 0;
    const int page = alert ? 0 : QString::fromLocal8Bit(argv[1]).toInt();
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(folder);
    TSettingsStore::setFileNameForTesting(folder + QStringLiteral("/Tickwell.conf"));
    {
        TSettingsStore store{QString(SettingsKeys::EventsKey)};
        store.WriteInteger(SettingsKeys::ActivePage.section, SettingsKeys::ActivePage.ident, page);
        store.WriteInteger(SettingsKeys::MainTop.section, SettingsKeys::MainTop.ident, 0);
        store.WriteInteger(SettingsKeys::MainLeft.section, SettingsKeys::MainLeft.ident, 0);
        store.WriteString(SettingsKeys::WaveFileName(rkOnce).section, SettingsKeys::WaveFileName(rkOnce).ident,
                          QStringLiteral("/usr/share/sounds/alert.wav"));
    }

    const TSystemClock clock;
    const TFormatSettings fs = TFormatSettings::example();
    const TFolderLocation location(folder);
    TRecordingSoundPlayer sound; // plays nothing
    TRecordingNotifier notifier; // shows nothing
    writeSamples(clock, fs, folder);
    TfrmMain window({clock, fs, location, sound, notifier});
    window.ShowWindow();
    if (alert)
        QTimer::singleShot(500, &window,
                           [&window] { window.findChild<QPushButton*>(QStringLiteral("btnTest"))->click(); });
    return app.exec();
}
