// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting one line, and loading and saving list files of 1,000 to 1,000,000 lines (the save with its
// atomic rename and syncs). The files lie under TMPDIR, so point it at the disk to be measured.
#include "model/reminder_line.h"
#include "model/reminder_list.h"
#include "support/folder_location.h"

#include <QDateTime>
#include <QFile>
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

TReminderList listOf(const TFolder& folder, int count) {
    TReminderList list(rkOnce, folder.location);
    for (int i = 0; i < count; ++i)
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

// Read into a list that holds other lines, as at start.
void BM_LoadList(benchmark::State& state) {
    TFolder folder;
    TReminderList list = listOf(folder, int(state.range(0)));
    list.save();
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
        list.load();
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetBytesProcessed(state.iterations() * (60 + 2) * state.range(0));
}
BENCHMARK(BM_LoadList)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMillisecond);

void BM_SaveList(benchmark::State& state) {
    TFolder folder;
    TReminderList list = listOf(folder, int(state.range(0)));
    for (auto _ : state)
        list.save();
    state.SetBytesProcessed(state.iterations() * (60 + 2) * state.range(0));
}
BENCHMARK(BM_SaveList)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMillisecond);

// What a watched file's change event costs when the list's own save caused it (stat only), and when the
// file was written again with the same bytes (read and digest).
void BM_CheckOutsideChange(benchmark::State& state) {
    TFolder folder;
    TReminderList list = listOf(folder, int(state.range(0)));
    list.save();
    if (state.range(1)) {
        QFile file(list.filePath());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(list.reloadIfChangedOutside());
    state.SetLabel(state.range(1) ? "same bytes, newer time" : "own save");
}
BENCHMARK(BM_CheckOutsideChange)->ArgsProduct({{1'000, 1'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
