// The bar: capturing from the 16 MiB page takes at most 20 times as long as from the 1 MiB page.
#include <benchmark/benchmark.h>

#include "fakes/fake_ports.h"
#include "platform/curl/curl_playlist_client.h"
#include "player_page.h"
#include "support/loopback_server.h"
#include "ui/main_window.h"

namespace sonavel {
namespace {

void WholeCapture(benchmark::State& state) {
    LoopbackServer server;
    server.Serve("/list.asp", HttpAnswer(R"(<title>노래</title><ref href="mms://a/1.asf"/>)"));
    FakePorts fakes;
    fakes.browser.windows = {
        {PlayerPage(state.range(0) << 20, Player::AtTheEnd, server.Url("/list.asp"))}};
    Ports ports = fakes.Bundle();
    ports.playlistClient = std::make_shared<CurlPlaylistClient>();
    TfrmMain window(ports);
    window.show();

    for (auto _ : state) fakes.hotkeys.Press();
    if (window.edurl->Text() != "mms://a/1.asf") state.SkipWithError("The capture failed");
}

BENCHMARK(WholeCapture)
    ->ArgName("MiB")
    ->Arg(1)
    ->Arg(16)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavel
