// The bar: reading a playlist is linear, so 16 MiB takes at most 20 times as long as 1 MiB.
#include <benchmark/benchmark.h>

#include "capture/address_rules.h"
#include "support/markup.h"
#include "text/asx.h"

namespace sonavel {
namespace {

// The playlist is `head` and then `piece` over and over.
void ReadPlaylist(benchmark::State& state, const std::string& head, const std::string& piece) {
    std::string playlist = head;
    while (std::ssize(playlist) < state.range(0) << 20) playlist += piece;
    for (auto _ : state) benchmark::DoNotOptimize(ReadAsxRefs(playlist, IsMediaAddress));
}

void PlaylistSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgName("MiB")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
}

const std::string kRef = Ref("mms://media.example/song.wma");

BENCHMARK_CAPTURE(ReadPlaylist, Cp949Entries, "", Entry(Title("\xB0\xA1\xA3\xA3\xB3\xEB") + kRef))
    ->Apply(PlaylistSizes);
BENCHMARK_CAPTURE(ReadPlaylist, NothingClosed, "", "<entry><title><ref href=\"mms://a")
    ->Apply(PlaylistSizes);
BENCHMARK_CAPTURE(ReadPlaylist, OneLongTitle, "<entry>" + Title(std::string(64 << 10, 't')), kRef)
    ->Apply(PlaylistSizes);

}  // namespace
}  // namespace sonavel
