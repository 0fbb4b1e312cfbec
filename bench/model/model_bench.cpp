// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting one line, and loading and saving a 10,000-line list file (the save with its atomic rename
// and syncs). The files lie under TMPDIR, so point it at the disk to be measured.
#include "model/reminder_line.h"
#include "model/reminder_list.h"
#include "support/folder_location.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 60 bytes, as a one-time reminder with a short message.
constexpr char SixtyBytes[] = "9:30:00 AM-3/7/01--Dentist at ten, bring the insurance cards";
static_assert(sizeof(SixtyBytes) - 1 == 60);
const QByteArray SixtyByteLine(SixtyBytes);

// The list files in a folder of their own.
struct TFolder {
    QTemporaryDir dir;
    TFolderLocation location{dir.path()};
};

TReminderList tenThousandLines(const TFolder& folder) {
    TReminderList list(rkOnce, folder.location);
    for (int i = 0; i < 10'000; ++i)
        list.Add(SixtyByteLine.left(50) + QByteArray::number(i).rightJustified(10, '0'));
    return list;
}

void BM_ParseLine(benchmark::State& state) {
    for (auto _ : state) {
        TReminderLine parts = ParseLine(SixtyByteLine);
        benchmark::DoNotOptimize(parts);
    }
}
BENCHMARK(BM_ParseLine);

void BM_LoadList10k(benchmark::State& state) {
    TFolder folder;
    TReminderList list = tenThousandLines(folder);
    list.save();
    for (auto _ : state) {
        list.load();
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetBytesProcessed(state.iterations() * (60 + 2) * 10'000);
}
BENCHMARK(BM_LoadList10k)->Unit(benchmark::kMillisecond);

void BM_SaveList10k(benchmark::State& state) {
    TFolder folder;
    TReminderList list = tenThousandLines(folder);
    for (auto _ : state)
        list.save();
    state.SetBytesProcessed(state.iterations() * (60 + 2) * 10'000);
}
BENCHMARK(BM_SaveList10k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
