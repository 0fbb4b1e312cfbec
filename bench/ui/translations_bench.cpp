// SPDX-License-Identifier: GPL-3.0-or-later
// What the translations cost: loading a language at start (the program's and Qt's own files, then removing
// them), one text looked up through the installed translations, and a typed day name turned into the lists'
// own under German.
#include "model/line_moment.h"
#include "ui/common/translations.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void loadLanguage(benchmark::State& state, const char* language) {
    for (auto _ : state) {
        const TTranslations translations(QStringList{QString::fromLatin1(language)});
        benchmark::DoNotOptimize(translations.language());
    }
}
BENCHMARK_CAPTURE(loadLanguage, German, "de");
BENCHMARK_CAPTURE(loadLanguage, Japanese, "ja");
BENCHMARK_CAPTURE(loadLanguage, Hebrew, "he");
BENCHMARK_CAPTURE(loadLanguage, English, "en");

void translateOneText(benchmark::State& state) {
    const TTranslations translations(QStringList{QStringLiteral("de")});
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoreApplication::translate("TReminderPage", "Move To &Bottom"));
}
BENCHMARK(translateOneText);

void typedDayForTheList(benchmark::State& state) {
    const TTranslations translations(QStringList{QStringLiteral("de")});
    const QString typed = QStringLiteral("samstag");
    for (auto _ : state)
        benchmark::DoNotOptimize(dayForList(rkWeekly, typed));
}
BENCHMARK(typedDayForTheList);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
