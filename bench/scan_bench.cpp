// The bars: a whole scan takes at most 25 times one memchr pass over the same bytes
// ("x_memchr"), and the 16 MiB page at most 20 times the 1 MiB page.
#include <benchmark/benchmark.h>

#include <cstring>

#include "capture/embed_scanner.h"
#include "capture/param_scanner.h"
#include "player_page.h"
#include "stopwatch.h"

namespace sonavel {
namespace {

// Averages over about 1 GiB of reading, so small pages are timed over many passes: a page just
// over 64 KiB gets about 16,000. The page must not exceed 1 GiB, or the pass count would be zero
// and the division meaningless.
double MemchrPassSeconds(const std::string& page) {
    const size_t passes = (size_t{1} << 30) / page.size();
    const Stopwatch watch;
    for (size_t i = 0; i < passes; ++i) {
        // The generated page holds no '\1', so memchr has to walk it to the end.
        benchmark::DoNotOptimize(std::memchr(page.data(), '\1', page.size()));
        // Makes the compiler assume the page has changed, so it cannot reuse one memchr result for
        // every pass.
        benchmark::ClobberMemory();
    }
    return watch.Seconds() / passes;
}

void ScanPage(benchmark::State& state, Player player) {
    const std::string page = PlayerPage(state.range(0) << 10, player, "mms://media.example/a.asf");
    // Started after the page is built, so that the average below covers the scans alone.
    const Stopwatch watch;
    for (auto _ : state) {
        // A fresh list each round, because the collectors append and would otherwise make it grow
        // with the iterations.
        TStringList capList;
        benchmark::DoNotOptimize(FindParamAddress(page, ScanContext{}));
        benchmark::DoNotOptimize(CollectEmbedAddresses(page, capList));
        benchmark::DoNotOptimize(FindEmbedAddress(page));
    }
    const double scan = watch.Seconds() / state.iterations();
    const double memchrPass = MemchrPassSeconds(page);
    state.counters["memchr_us"] = memchrPass * 1e6;
    state.counters["x_memchr"] = scan / memchrPass;
}

void PageSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgName("KiB")->Arg(64)->Arg(1 << 10)->Arg(16 << 10)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(ScanPage, PlayerInEveryEntry, Player::InEveryEntry)->Apply(PageSizes);
BENCHMARK_CAPTURE(ScanPage, PlayerAtTheEnd, Player::AtTheEnd)->Apply(PageSizes);
BENCHMARK_CAPTURE(ScanPage, EmbedsOnly, Player::EmbedsOnly)->Apply(PageSizes);

}  // namespace
}  // namespace sonavel
