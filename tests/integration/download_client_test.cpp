#include <gmock/gmock.h>

#include <QTimer>
#include <filesystem>
#include <semaphore>

#include "platform/curl/curl_download_client.h"
#include "support/download_test.h"
#include "support/loopback_server.h"
#include "support/markup.h"

namespace sonavel {

namespace {

const std::string kStopped = "404 - 요청에 의한 연결 중단";
const std::string kBrokenOff = "404 - 응답이 끝나기 전에 연결이 끊어짐";
const std::string kNoHost = "404 - 호스트 네임 또는 IP주소를 찾을수 없음";
const std::string kHalfAnAnswer = "HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\nhalf";

std::string RequestFor(const std::string& target) {
    return "GET " + target +
           " HTTP/1.0\r\n"
           "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
           "User-Agent: Mozilla/3.0 (compatible)\r\nHost: 127.0.0.1\r\nPragma: no-cache\r\n\r\n";
}

class RealDownload : public DownloadTest {
protected:
    RealDownload() { ports.downloadClient = client; }

    // `failure` is "<code> - <reason>", or empty for a completed download.
    void ExpectOutcome(const std::string& bytes, const std::string& failure) {
        const Texts completed{Downloading("a.asf"), DownloadedLine(bytes.size() / 1024)};
        const Texts failed{Downloading("a.asf"), DownloadFailedLine(failure), kAdviceLine};
        EXPECT_EQ(Log(), failure.empty() ? completed : failed);
        EXPECT_TRUE(folder.Content() == (Files{{"a.asf", bytes}}));
        EXPECT_EQ(w->pb->Progress(), 0);
        w->Logbox->Clear();
    }

    // The user acts, from the event loop, as soon as `condition` holds.
    void When(std::function<bool()> condition, std::function<void()> action) {
        auto* timer = new QTimer(w.get());
        timer->callOnTimeout([=] {
            if (!condition()) return;
            timer->stop();
            action();
        });
        timer->start(1);
    }

    void WhenHalfway(std::function<void()> action) {
        When([this] { return w->pb->PercentDone() == 50; }, std::move(action));
    }

    std::shared_ptr<CurlDownloadClient> client = std::make_shared<CurlDownloadClient>();
    LoopbackServer server;
};

TEST_F(RealDownload, StoresTheFinalBodyOrReportsTheFailure) {
    std::string song(3'000'000, '\0');
    for (size_t i = 0; i < song.size(); ++i) song[i] = static_cast<char>(i % 251);
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\none\r\n";
    const struct {
        const char* name;
        std::string answer, bytes, failure;
        Texts targets{"/a.asf"};
    } cases[] = {
        {"announced length", HttpAnswer(song), song, ""},
        {"no length", "HTTP/1.0 200 OK\r\n\r\n" + song, song, ""},
        {"empty body", HttpAnswer(""), "", ""},
        {"chunked", chunked + "3\r\ntwo\r\n0\r\nLocation: /trailer\r\n\r\n", "onetwo", ""},
        {"interim answer", "HTTP/1.1 100 Continue\r\n\r\n" + HttpAnswer("one"), "one", ""},
        {"redirect chain", RedirectAnswer("dir/b"), "final", "", {"/a.asf", "/dir/b", "/c%20d"}},
        {"success with a Location",
         HttpAnswer("no", "200 OK", "LOCATION: /c d\r\n"),
         "final",
         "",
         {"/a.asf", "/c%20d"}},
        {"redirect loop", RedirectAnswer("/a.asf"), "", "404 - 주소 이동이 너무 많음",
         Texts(21, "/a.asf")},
        {"redirect to a file", RedirectAnswer("file:///etc/passwd"), "",
         "404 - 이동할 수 없는 주소: file:///etc/passwd"},
        {"redirect to ftp", RedirectAnswer("ftp://127.0.0.1/a"), "",
         "404 - 이동할 수 없는 주소: ftp://127.0.0.1/a"},
        {"redirect to nowhere", HttpAnswer("moved", "302 Found"), "", "302 - Found"},
        {"own reason phrase", HttpAnswer("sorry", "404 No Such Song"), "", "404 - No Such Song"},
        {"server error", HttpAnswer("sorry", "500 \xBF\xC0\xB7\xF9"), "", "500 - 오류"},
        {"truncated body", kHalfAnAnswer, "half", kBrokenOff},
        {"truncated chunks", chunked, "one", kBrokenOff},
        {"truncated head", "HTTP/1.0 200 OK\r\nServer: x\r\n", "", kBrokenOff},
        {"no answer", "", "", kBrokenOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer faulty;
        std::filesystem::remove(folder.Path("a.asf"));
        faulty.Serve("/a.asf", c.answer);
        faulty.Serve("/dir/b", RedirectAnswer(faulty.Url("/c d")));
        faulty.Serve("/c%20d", HttpAnswer("final"));
        Download(faulty.Url("/a.asf"));
        ExpectOutcome(c.bytes, c.failure);
        Texts requests;
        std::ranges::transform(c.targets, std::back_inserter(requests), RequestFor);
        EXPECT_EQ(faulty.Requests(), requests);
    }
}

TEST_F(RealDownload, ReportsLocalFailuresAs404) {
    server.Serve("/a.asf", [](const auto& connection) { connection.Reset(); });
    const std::pair<std::string, std::string> cases[] = {
        {Concat({"http://", UnusedAuthority(), "/a.asf"}), "404 - 연결 끊김 (에러 #10061)"},
        {server.Url("/a.asf"), "404 - 상대방이 연결 리셋함 (에러 #10054)"},
        {"http://no-such-host.invalid/a.asf", kNoHost},
        {"http:///a.asf", kNoHost},
    };
    for (const auto& [address, failure] : cases) {
        Download(address);
        ExpectOutcome("", failure);
    }
}

TEST_F(RealDownload, AnOldFileKeepsItsBytesUntilASuccessfulAnswerBringsNewOnes) {
    const std::string old = "the older and longer file";
    const struct {
        std::string answer, bytes, failure;
    } cases[] = {
        {HttpAnswer("sorry", "404 Not Found"), old, "404 - Not Found"},
        {RedirectAnswer("http://" + UnusedAuthority()), old, "404 - 연결 끊김 (에러 #10061)"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\n", old, kBrokenOff},
        {kHalfAnAnswer, "half", kBrokenOff},
        {HttpAnswer(""), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        folder.Write("a.asf", old);
        server.Serve("/a.asf", c.answer);
        Download(server.Url("/a.asf"));
        ExpectOutcome(c.bytes, c.failure);
    }

    folder.Write("a.asf", old);
    server.ServeAndStall("/a.asf", "");
    When([&] { return server.Requests().size() > std::size(cases); }, [&] { Click(w->Panel8); });
    Download(server.Url("/a.asf"));
    ExpectOutcome(old, kStopped);
}

TEST_F(RealDownload, RequestsAKoreanAddressInTheBytesOfItsPlaylist) {
    const std::pair<std::string, std::string> cases[] = {
        {"/\xB3\xEB\xB7\xA1.wma", "/%B3%EB%B7%A1.wma"},
        {"/노래.wma", "/%EB%85%B8%EB%9E%98.wma"},
    };
    for (const auto& [path, target] : cases) {
        server.Serve(target, HttpAnswer(target));
        CapturePlaylist(Ref(server.Url(path)));
        EXPECT_EQ(Items(*w->capList), Texts{server.Url("/노래.wma")});
        for (TPanelButton* command : {w->btDownload, w->Panel7}) {
            folder.Write("노래.wma", "old");
            Click(command);
            EXPECT_EQ(folder.Content(), (Files{{"노래.wma", target}}));
        }
    }
}

TEST_F(RealDownload, RequestsAnMmsAddressOverHttpPastAnyProxy) {
    const LoopbackServer proxy;
    server.Serve("/a.asf", HttpAnswer(std::string(2048, 'x')));
    qputenv("http_proxy", proxy.Url("").c_str());
    Download("mms://" + server.Authority() + "/a.asf");
    qunsetenv("http_proxy");
    ExpectOutcome(std::string(2048, 'x'), "");
    EXPECT_EQ(server.Requests(), Texts{RequestFor("/a.asf")});
    EXPECT_EQ(w->pnst->Caption(), "2KB / 2KB");
}

TEST_F(RealDownload, AFullDiskIsAFailure) {
    std::filesystem::create_symlink("/dev/full", folder.Path("a.asf"));
    server.Serve("/a.asf", HttpAnswer("song"));
    Download(server.Url("/a.asf"));
    ExpectOutcome("", Concat({"404 - 파일에 쓸 수 없음: ", std::strerror(ENOSPC)}));
}

TEST_F(RealDownload, AnErrorStatusEndsWithoutWaitingForItsBody) {
    server.ServeAndStall("/a.asf", "HTTP/1.0 403 Forbidden\r\nContent-Length: 99\r\n\r\n");
    Download(server.Url("/a.asf"));
    ExpectOutcome("", "403 - Forbidden");
}

TEST_F(RealDownload, TheStopButtonEndsAStalledTransferAndOnlyThatOne) {
    server.ServeAndStall("/a.asf", kHalfAnAnswer);
    WhenHalfway([&] { Click(w->Panel8); });
    Download(server.Url("/a.asf"));
    ExpectOutcome("half", kStopped);

    Click(w->Panel8);
    server.Serve("/a.asf", "HTTP/1.0 200 OK\r\n\r\nwhole");
    Download(server.Url("/a.asf"));
    ExpectOutcome("whole", "");
    EXPECT_EQ(w->pnst->Caption(), "0KB / ?KB");
}

TEST_F(RealDownload, ClosingTheWindowEndsTheTransferAndTheBatch) {
    server.ServeAndStall("/a.asf", kHalfAnAnswer);
    WhenHalfway([&] { w->close(); });
    DownloadAll({server.Url("/a.asf"), server.Url("/b.asf")});
    ExpectOutcome("half", kStopped);
}

TEST_F(RealDownload, GoesOnWhileAModalWindowIsOpen) {
    std::binary_semaphore viewerIsOpen(0);
    server.Serve("/a.asf", [&](const auto& connection) {
        connection.Send(kHalfAnAnswer);
        if (viewerIsOpen.try_acquire_for(std::chrono::seconds(30))) connection.Send("rest");
    });
    WhenHalfway([&] { Click(w->Label11); });
    When([&] { return w->frmSrc->isVisible(); }, [&] { viewerIsOpen.release(); });
    When([&] { return client->RcvdCount() == 8; }, [&] { w->frmSrc->close(); });
    Download(server.Url("/a.asf"));
    ExpectOutcome("halfrest", "");
}

}  // namespace

}  // namespace sonavel
