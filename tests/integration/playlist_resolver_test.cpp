#include <gmock/gmock.h>

#include "platform/curl/curl_playlist_client.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

using namespace std::string_literals;

const std::string kRef = R"(<ref href="mms://a/1.asf"/>)";

class PlaylistResolver : public WindowTest {
protected:
    void SetUp() override { OpenWith({}); }

    void OpenWith(PlaylistLimits limits) {
        ports.playlistClient = std::make_shared<CurlPlaylistClient>(limits);
        Open();
    }

    std::string Resolve(const std::string& answer) {
        server.Serve("/list.asp", answer);
        return w->ResolveRealAddress(server.Url("/list.asp"));
    }

    void ExpectFailedFetch(const std::string& result) {
        EXPECT_EQ(result, "");
        EXPECT_EQ(Log(), Texts{kFetchFailedLine});
        EXPECT_EQ(Viewer(), ViewerEntry(kPlaylistHeader, ""));
    }

    LoopbackServer server;
};

TEST_F(PlaylistResolver, SendsExactlyOnePlainRequestPastAnyProxy) {
    const LoopbackServer proxy;
    qputenv("http_proxy", proxy.Url("").c_str());
    w->ResolveRealAddress(server.Url("/list.asp?f=A.WMA#top"));
    qunsetenv("http_proxy");
    EXPECT_EQ(
        server.Requests(),
        Texts{"GET /list.asp?f=A.WMA HTTP/1.0\r\nHost: 127.0.0.1\r\nAccept: text/html, */*\r\n"
              "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n"});
}

TEST_F(PlaylistResolver, FetchesNothingForAnAddressWithAMediaExtension) {
    for (const char* extension : {".asf", ".asx", ".wmv", ".wma", ".mp3", ".mid"}) {
        const std::string address = server.Url(Concat({"/list.asp?f=a", extension, "&x"}));
        EXPECT_EQ(w->ResolveRealAddress(address), address);
    }
    EXPECT_EQ(server.Requests(), Texts{});
    EXPECT_EQ(Viewer(), "");
}

TEST_F(PlaylistResolver, CollectsRefsAndTitlesInLowerCase) {
    const std::string lines[] = {
        R"(<ASX><Title>My List</Title><ref href="rtsp://a/0.rm"/>)",
        "<title> 가수\r＃Song</title>" + kRef,
        R"(<REF HREF="HTTP://A/2.WMA?X&AMP;Y"/><ref href="mms://a/3.asf" />)",
    };
    EXPECT_EQ(
        Resolve(HttpAnswer(lines[0] + "\n" + lines[1] + "\r\n" + lines[2] + "\0<title>x</title>"s)),
        "mms://a/1.asf");
    EXPECT_EQ(Items(*w->capList), (Texts{"mms://a/1.asf", "http://a/2.wma?x&y", "mms://a/3.asf"}));
    EXPECT_EQ(Items(w->nl), (Texts{"my list", " 가수\r\n＃song"}));
    EXPECT_EQ(Viewer(),
              ViewerEntry(kPlaylistHeader, Concat({lines[0], "\n", ReplaceAll(lines[1], "\r", "\n"),
                                                   "\n", lines[2], "\n"})));
    EXPECT_EQ(Log(), Texts{});
}

TEST_F(PlaylistResolver, ReadsKoreanTitlesFromACp949Reply) {
    // The second byte of the last syllable is the capital A.
    EXPECT_EQ(Resolve(HttpAnswer("<TITLE>\xB0\xA1\xBC\xF6\xA3\xA3\x81\x41</TITLE>")), "");
    EXPECT_EQ(Items(w->nl), Texts{"가수＃갂"});
}

TEST_F(PlaylistResolver, AnythingButAPlainSuccessIsAFailedFetch) {
    server.Serve("/target", HttpAnswer(kRef));
    const std::string answers[] = {
        HttpAnswer(kRef, "404 Not Found"),
        RedirectAnswer("/target"),
        HttpAnswer(kRef, "200 OK", "Location: /target\r\n"),
        "HTTP/1.0 200 OK\r\nContent-Length: 999\r\n\r\n" + kRef,
        "HTTP/1.0 200 OK\r\nContent-",
        kRef,
        HttpAnswer(kRef + std::string(16 << 20, ' ')),
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 60));
        Open();
        ExpectFailedFetch(Resolve(answer));
    }
    EXPECT_EQ(server.Targets(), Texts(std::size(answers), "/list.asp"));
}

TEST_F(PlaylistResolver, AStalledServerRunsIntoTheTimeLimit) {
    OpenWith({.total = std::chrono::milliseconds(300)});
    server.ServeAndStall("/list.asp", "HTTP/1.0 200 OK\r\n\r\n" + kRef);
    ExpectFailedFetch(w->ResolveRealAddress(server.Url("/list.asp")));
}

TEST_F(PlaylistResolver, AFailedFetchReturnsTheAddressThatTheListBeginsWith) {
    w->capList->Add("mms://earlier/1.asf");
    EXPECT_EQ(Resolve(HttpAnswer("", "500 Oops")), "mms://earlier/1.asf");
    EXPECT_EQ(Log(), Texts{kFetchFailedLine});
}

}  // namespace

}  // namespace sonavel
