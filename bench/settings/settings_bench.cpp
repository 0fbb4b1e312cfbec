// SPDX-License-Identifier: GPL-3.0-or-later
// One read, one write, and the main window's hide (15 values written together) on a settings file that
// holds every value the program keeps. Nothing is cached between calls, so each one opens the file. The
// file lies under TMPDIR, so point it at the disk to be measured.
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace SettingsKeys;

// A store whose file holds what a program in use has written.
struct TFilledStore {
    TFilledStore() {
        TSettingsChanges changes;
        for (const TIntegerKey& key : {Interval, HourInterval, MinuteInterval, MainTop, MainLeft, MainHeight, MainWidth,
                                       ActivePage, WidgetTop, WidgetLeft})
            changes.set(key, key.defaultValue + 1);
        for (TReminderKind kind : AllReminderKinds) {
            changes.set(WaveFileName(kind), QStringLiteral("/home/ann/Sounds/alarm %1.wav").arg(int(kind)));
            changes.set(PlaySound(kind), false);
            changes.set(ButtonVisible(kind), false);
        }
        for (const TBoolKey& key : {NotShowOnDesktopWritten, TrayShow, Notify, StartWithWindows})
            changes.set(key, true);
        changes.set(LastBootDate, QStringLiteral("12/24/2026"));
        changes.set(PathName, QStringLiteral("/usr/local/bin/Tickwell.exe"));
        store.write(changes);
    }
    QTemporaryDir dir;
    TSettingsStore store{dir.filePath(QStringLiteral("Tickwell.conf"))};
};

void BM_SettingsRead(benchmark::State& state) {
    TFilledStore filled;
    for (auto _ : state)
        benchmark::DoNotOptimize(filled.store.read(MainWidth));
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrite(benchmark::State& state) {
    TFilledStore filled;
    int value = 0;
    for (auto _ : state)
        filled.store.write(WidgetLeft, ++value % 1000);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

void BM_SettingsMainWindowHide(benchmark::State& state) {
    TFilledStore filled;
    int value = 0;
    for (auto _ : state) {
        TSettingsChanges changes;
        ++value;
        for (const TIntegerKey& key :
             {ActivePage, Interval, HourInterval, MinuteInterval, MainTop, MainLeft, MainHeight, MainWidth})
            changes.set(key, value % 100);
        for (TReminderKind kind : AllReminderKinds) {
            changes.set(WaveFileName(kind), QStringLiteral("/home/ann/Sounds/alarm %1.wav").arg(value % 10));
            changes.set(PlaySound(kind), value % 2 == 0);
        }
        filled.store.write(changes);
    }
}
BENCHMARK(BM_SettingsMainWindowHide)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
