// The bar: opening the source viewer on 1 MiB without a blank takes at most 3 times as long as on
// the same bytes with blanks ("x_blanks").
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "stopwatch.h"
#include "ui/source_window.h"

namespace sonavel {
namespace {

double SecondsToOpen(std::string_view word) {
    std::string page;
    while (page.size() < 1 << 20) page += word;
    TfrmSrc viewer(nullptr);
    viewer.AddSource("source", page);

    const Stopwatch watch;
    viewer.show();
    QCoreApplication::processEvents();
    viewer.grab();
    return watch.Seconds();
}

void OpenViewer(benchmark::State& state) {
    double runSeconds = 0, wordsSeconds = 0;
    for (auto _ : state) {
        wordsSeconds += SecondsToOpen("0123abc ");
        const double seconds = SecondsToOpen("0123abcd");
        state.SetIterationTime(seconds);
        runSeconds += seconds;
    }
    state.counters["x_blanks"] = runSeconds / wordsSeconds;
}

BENCHMARK(OpenViewer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavel
