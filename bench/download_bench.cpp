// The bars for a 1 GiB download: at least 0.9 of the throughput of `curl -o` ("x_curl"), under
// 64 MiB of memory above the idle window ("extra_MiB"), and at most 50 ms between two dispatches
// of events ("max_gap_ms").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "fakes/fake_ports.h"
#include "platform/curl/curl_download_client.h"
#include "stopwatch.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/test_folder.h"
#include "ui/main_window.h"

namespace sonavel {
namespace {

constexpr size_t kMiB = 1 << 20;
constexpr size_t kFileBytes = 1024 * kMiB;

void SendLargeFile(const LoopbackServer::Connection& client) {
    const std::string block(kMiB, 'x');
    client.Send(
        Concat({"HTTP/1.0 200 OK\r\nContent-Length: ", std::to_string(kFileBytes), "\r\n\r\n"}));
    for (size_t sent = 0; sent < kFileBytes && client.Send(block);) sent += block.size();
}

double ResidentMiB() {
    size_t totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * getpagesize() / kMiB;
}

// Times `download` and then removes its file, so that the next one finds the disk as idle.
double TimeDownload(const std::string& file, const std::function<void()>& download) {
    const Stopwatch watch;
    download();
    const double seconds = watch.Seconds();
    if (std::filesystem::file_size(file) != kFileBytes) throw std::runtime_error("Incomplete file");
    std::filesystem::remove(file);
    sync();
    return seconds;
}

void DownloadOneGiB(benchmark::State& state) {
    LoopbackServer server;
    server.Serve("/film.wmv", SendLargeFile);
    const TestFolder folder;
    const std::string url = server.Url("/film.wmv"), file = folder.Path("film.wmv");

    FakePorts fakes;
    fakes.folderDialog.answer = folder.Path();
    Ports ports = fakes.Bundle();
    ports.downloadClient = std::make_shared<CurlDownloadClient>();
    TfrmMain window(ports);
    window.show();
    window.edurl->SetText(url);
    QCoreApplication::processEvents();  // the first painting, with its font loading, is no transfer

    double curlSeconds = 0, ownSeconds = 0, maxGap = 0, extraMiB = 0;
    for (auto _ : state) {
        curlSeconds += TimeDownload(file, [&] {
            RunCommand({"curl", "-s", "--noproxy", "*", "-o", file, url});
        });

        Stopwatch sinceDispatch;
        QTimer probe;
        probe.callOnTimeout([&, idleMiB = ResidentMiB()] {
            maxGap = std::max(maxGap, std::exchange(sinceDispatch, {}).Seconds());
            extraMiB = std::max(extraMiB, ResidentMiB() - idleMiB);
        });
        probe.start(0);
        const double seconds = TimeDownload(file, [&] { window.btDownloadClick(); });
        state.SetIterationTime(seconds);
        ownSeconds += seconds;
    }
    state.counters["x_curl"] = curlSeconds / ownSeconds;
    state.counters["extra_MiB"] = extraMiB;
    state.counters["max_gap_ms"] = maxGap * 1000;
}

BENCHMARK(DownloadOneGiB)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavel
