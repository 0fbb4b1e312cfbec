// SPDX-License-Identifier: GPL-3.0-or-later
// One Remove, Move and Add on a shown page over lists of 1,000 to 1,000,000 lines: the whole command with
// its file write, and the list control's part alone (the list changed, then the control follows and draws
// the rows on screen); and the file write alone. The list file lies under TMPDIR. Runs on the offscreen
// platform.
#include "model/date_time.h"
#include "model/format_settings.h"
#include "model/reminder_list.h"
#include "settings/settings_store.h"
#include "support/folder_location.h"
#include "support/recording_prompts.h"
#include "support/test_program_folders.h"
#include "ui/controls/tabbed_list_box.h"
#include "ui/main_window/page/reminder_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class TStillClock final : public TClock {
public:
    TDateTime Now() const override { return {QDate(2026, 12, 24), TTime::fromHMS(10, 0, 0)}; }
};

// A daily page on screen over a list of n lines, all of them shown.
struct TShownPage {
    explicit TShownPage(int lines) : list(rkDaily, location) {
        for (int i = 0; i < lines; ++i)
            list.Add("9:00:00 AM-3/7/01--Reminder line " + QByteArray::number(i));
        list.save();
        page = std::make_unique<TReminderPage>(rkDaily, list, state,
                                               TReminderPageContext{clock, fs, prompts, folders, settings});
        page->showList();
        page->resize(765, 440);
        page->show();
        QApplication::processEvents();
    }
    void select(int row) const { page->findChild<TTabbedListBox*>("TabbedList3")->setCurrentRow(row); }
    // Lets the view lay out and paint what changed, as the event loop would after the command.
    static void settle() { QApplication::processEvents(); }

    QTemporaryDir dir;
    TFolderLocation location{dir.path()};
    TSettingsStore settings{dir.filePath(QStringLiteral("Tickwell.conf"))};
    TReminderList list;
    TPageState state;
    TStillClock clock;
    TFormatSettings fs = TFormatSettings::example();
    TRecordingPrompts prompts;
    TTestProgramFolders folders;
    std::unique_ptr<TReminderPage> page;
};

// The whole command (second argument 1), or the list's change and the control's part alone (0).
void BM_PageRemove(benchmark::State& state) {
    TShownPage shown(int(state.range(0)));
    const int middle = int(state.range(0) / 2);
    const bool command = state.range(1) != 0;
    for (auto _ : state) {
        if (command) {
            shown.select(middle);
            shown.page->Remove();
        } else {
            shown.list.Delete(middle);
            shown.page->showList();
        }
        TShownPage::settle();
        state.PauseTiming();
        shown.list.Add("9:00:00 AM-3/7/01--Put back");
        shown.page->showList();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageRemove)
    ->ArgsProduct({{1'000, 10'000, 100'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

void BM_PageMoveUp(benchmark::State& state) {
    TShownPage shown(int(state.range(0)));
    const int middle = int(state.range(0) / 2);
    for (auto _ : state) {
        shown.select(middle);
        shown.page->MoveUp();
        TShownPage::settle();
    }
}

// Adds a line through the page and takes it out again untimed.
void addEachIteration(benchmark::State& state, TShownPage& shown) {
    for (auto _ : state) {
        shown.page->findChild<QLineEdit*>("editDailyRemind")->setText(QStringLiteral("Added"));
        shown.page->Add();
        TShownPage::settle();
        state.PauseTiming();
        shown.list.Delete(shown.list.Count() - 1);
        shown.page->showList();
        state.ResumeTiming();
    }
}

void BM_PageAdd(benchmark::State& state) {
    TShownPage shown(int(state.range(0)));
    addEachIteration(state, shown);
}

// One Add while the list holds a line of 50 MB (an imported or generated list), shown on the page.
void BM_PageAddBesideAHugeLine(benchmark::State& state) {
    TShownPage shown(10);
    shown.list.Add("9:00:00 AM-3/7/01--" + QByteArray(50'000'000, 'x'));
    shown.page->showList();
    TShownPage::settle();
    addEachIteration(state, shown);
}
BENCHMARK(BM_PageAddBesideAHugeLine)->Unit(benchmark::kMillisecond)->Iterations(3);

#define PAGE_BENCHMARK(name)                                                                                           \
    BENCHMARK(name)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMillisecond)->MinTime(0.5)

// The write of the same list file alone, as each of the commands above makes it: to take off their figures.
void BM_PageListSave(benchmark::State& state) {
    TShownPage shown(int(state.range(0)));
    for (auto _ : state)
        shown.list.save();
}

PAGE_BENCHMARK(BM_PageMoveUp);
PAGE_BENCHMARK(BM_PageAdd);
PAGE_BENCHMARK(BM_PageListSave);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
