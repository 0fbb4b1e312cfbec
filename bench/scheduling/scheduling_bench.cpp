// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of all four kinds over lists of growing length, with nothing due; the first tick after a
// three-hour suspend; the first tick after a line was added; the start-up catch-up; the next reminder.
#include "scheduling/scheduling_fixture.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

const QDate Day(2026, 4, 30);

// Lines whose day parts do not match the first day, before 8:00, so that a tick from 8:00 on raises nothing.
// A first tick then reads the lists' moments and plans the day, unless told not to.
void fillLists(TSchedulingRig& rig, int perKind, bool firstTick = true) {
    QRandomGenerator random(42);
    // Past, another weekday, not begun, a day April does not have.
    const std::array<QByteArray, ReminderKindCount> never{"1/1/99", "Monday", "1/1/2099", "31"};
    for (const TReminderKind kind : AllReminderKinds) {
        for (int i = 0; i < perKind; ++i) {
            const int second = int(random.bounded(8 * 3600));
            rig.add(kind, timeText(second / 3600, second / 60 % 60, second % 60, rig.fs), never[kind],
                    "message " + QByteArray::number(i));
        }
    }
    if (!firstTick)
        return;
    rig.clock.advance(1000);
    rig.tickAll();
}

void BM_TickNothingDue(benchmark::State& state) {
    TSchedulingRig rig(Day, TTime::fromHMS(8, 0, 0));
    fillLists(rig, int(state.range(0)));
    for (auto _ : state) {
        rig.clock.advance(1000);
        rig.tickAll();
        // The day's last minute: its next day would have lines due. The same day again, on a new scheduler.
        if (rig.clock.Now().time >= TTime::fromHMS(23, 59, 0)) {
            state.PauseTiming();
            rig.setLocal(Day, TTime::fromHMS(8, 0, 0));
            rig.scheduler =
                std::make_unique<TReminderScheduler>(rig.clock, rig.fs, rig.state, rig.window, rig.presenter);
            rig.tickAll();
            state.ResumeTiming();
        }
    }
    if (!rig.presenter.events.empty())
        state.SkipWithError(qPrintable("something was raised: " + rig.presenter.events.front().text));
}
BENCHMARK(BM_TickNothingDue)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Times `run` alone, on a rig that `prepare` fills afresh for every iteration; nothing may be raised.
template <class Prepare, class Run> void timeOnFreshRigs(benchmark::State& state, Prepare prepare, Run run) {
    for (auto _ : state) {
        state.PauseTiming();
        TSchedulingRig rig(Day, TTime::fromHMS(8, 0, 0));
        prepare(rig);
        state.ResumeTiming();
        run(rig);
        state.PauseTiming();
        if (!rig.presenter.events.empty())
            state.SkipWithError("something was raised");
        state.ResumeTiming();
    }
}

void BM_FirstTickAfterThreeHours(benchmark::State& state) {
    timeOnFreshRigs(
        state,
        [&](TSchedulingRig& rig) {
            fillLists(rig, int(state.range(0)));
            rig.clock.advance(3 * 3'600'000);
        },
        [](TSchedulingRig& rig) { rig.tickAll(); });
}
BENCHMARK(BM_FirstTickAfterThreeHours)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Lists up to a million lines a kind, where one run takes long: three runs, milliseconds.
void largeListsFewRuns(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

// The first tick after one line was added: the list's index is built anew once.
void BM_FirstTickAfterAnAdd(benchmark::State& state) {
    TSchedulingRig rig(Day, TTime::fromHMS(8, 0, 0));
    fillLists(rig, int(state.range(0)));
    for (auto _ : state) {
        rig.add(rkWeekly, "1:00:00 AM", "Monday", "added");
        rig.clock.advance(1000);
        rig.tickAll();
    }
}
BENCHMARK(BM_FirstTickAfterAnAdd)->Apply(largeListsFewRuns);

// The catch-up at start, on a day the main window was not closed yet, with nothing due: it reads every
// list once (building the indexes the ticks then use).
void BM_CatchUp(benchmark::State& state) {
    timeOnFreshRigs(
        state,
        [&](TSchedulingRig& rig) {
            rig.window.lastClose = "4/29/26";
            fillLists(rig, int(state.range(0)), false);
        },
        [](TSchedulingRig& rig) { rig.scheduler->CatchUpMissed(); });
}
BENCHMARK(BM_CatchUp)->Apply(largeListsFewRuns);

// The next reminder after a list changed (the tool tips'), from the moments the ticks read: every line of
// the four lists looked at, a monthly one over up to two months of days.
void BM_NextReminder(benchmark::State& state) {
    TSchedulingRig rig(Day, TTime::fromHMS(8, 0, 0));
    fillLists(rig, int(state.range(0)));
    const TDateTime now = rig.clock.Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(comingMoments(rig.scheduler->momentsOf(now.date), now, 1));
}
BENCHMARK(BM_NextReminder)->Apply(largeListsFewRuns);

} // namespace

BENCHMARK_MAIN();
