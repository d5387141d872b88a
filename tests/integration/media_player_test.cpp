#include <gmock/gmock.h>

#include <QDataStream>
#include <atomic>

#include "platform/mpv/mpv_player.h"
#include "platform/mpv/playlist_walk.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/markup.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

// Longer than WaitFor waits, so only the stop button can end it in time.
constexpr quint32 kLongMilliseconds = 120'000, kShortMilliseconds = 100;

std::string SilentWave(quint32 milliseconds) {
    constexpr quint32 kRate = 8000;
    const quint32 bytes = milliseconds * (kRate / 1000);
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + bytes;
    out.writeRawData("WAVEfmt ", 8);
    // 8-bit mono PCM
    out << quint32{16} << quint16{1} << quint16{1} << kRate << kRate << quint16{1} << quint16{8};
    out.writeRawData("data", 4);
    out << bytes;
    return wave.toStdString() + std::string(bytes, '\x80');
}

class RealPlayer : public WindowTest {
protected:
    void SetUp() override {
        server.Serve("/short.wav", HttpAnswer(SilentWave(kShortMilliseconds)));
        server.Serve("/long.wav", HttpAnswer(SilentWave(kLongMilliseconds)));
        ports.mediaPlayer = player;
        Open();
    }

    void Play(const std::string& target) {
        w->edurl->SetText(server.Url(target));
        Click(w->Panel4);
    }

    void ServeList(const std::string& target, const Texts& refTargets) {
        std::string list;
        for (const std::string& ref : refTargets) list += Entry(Ref(server.Url(ref)));
        server.Serve(target, HttpAnswer(list));
    }

    // The requests so far, once no more come. A slow machine can only make it return too early.
    size_t RequestsWhenQuiet(size_t enough) {
        size_t before = 0, now = 0;
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            before = std::exchange(now, server.Requests().size());
        } while (now != before && now <= enough);
        return now;
    }

    LoopbackServer server;
    const std::shared_ptr<MpvPlayer> player{new MpvPlayer({{"ao", "null"}})};
};

TEST_F(RealPlayer, PlaysAFileFromLoopbackUntilStopped) {
    server.Serve("/song.php", HttpAnswer(SilentWave(kLongMilliseconds)));
    for (const char* target : {"/long.wav", "/song.php"}) {
        ASSERT_FALSE(player->IsPlaying());
        Play(target);
        ASSERT_TRUE(WaitFor([&] { return player->IsPlaying(); })) << target;
        Click(w->Panel5);
        EXPECT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
    }
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
}

TEST_F(RealPlayer, PlaysAPlaylistInOrderAndStopEndsAllOfIt) {
    ServeList("/list.asx", {"/short.wav", "/missing.wav", "/long.wav", "/unheard.wav"});
    Play("/list.asx");
    ASSERT_TRUE(server.WaitUntilRequested("/long.wav"));
    ASSERT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
    Click(w->Panel5);
    ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));

    Play("/next.wav");
    ASSERT_TRUE(server.WaitUntilRequested("/next.wav"));
    EXPECT_EQ(server.Targets(),
              (Texts{"/list.asx", "/short.wav", "/missing.wav", "/long.wav", "/next.wav"}));
}

TEST_F(RealPlayer, RequestsRefsAsTheyAreWritten) {
    const std::string host = server.Authority();
    server.Serve("/list.asx",
                 HttpAnswer(Ref(server.Url("/Music/Song01.wma?Key=AbC&amp;X")) +
                            "<REF HREF = \"HTTP://" + host + "/Two.wma\" />" +
                            Ref("Http://" + host + "/Inner.ASX") + Ref(server.Url("/inner.asx"))));
    ServeList("/Inner.ASX", {"/Three.wma"});
    ServeList("/inner.asx", {"/long.wav"});
    Play("/list.asx");
    EXPECT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
    EXPECT_EQ(server.Targets(), (Texts{"/list.asx", "/Music/Song01.wma?Key=AbC&X", "/Two.wma",
                                       "/Inner.ASX", "/Three.wma", "/inner.asx", "/long.wav"}));
}

TEST_F(RealPlayer, FetchesNoRefBeforeItsTurn) {
    ServeList("/list.asx", {"/long.wav", "/song.php"});
    Play("/list.asx");
    ASSERT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
    RequestsWhenQuiet(2);
    EXPECT_EQ(server.Targets(), (Texts{"/list.asx", "/long.wav"}));
}

TEST_F(RealPlayer, GivesUpOnAListThatBringsNoSoundAndThenPlaysAgain) {
    constexpr size_t kMostRequests = 1000;
    // Each page names ten new ones.
    for (int page = 0; page < 2000; ++page) {
        Texts refs;
        for (int i = 1; i <= 10; ++i) refs.push_back("/ten.php?" + std::to_string(page * 10 + i));
        ServeList("/ten.php?" + std::to_string(page), refs);
    }
    const auto serveEndless = [&](const std::string& target, const std::string& lines) {
        server.Serve(target, HttpAnswer("#EXTM3U\n" + lines + server.Url(target) + "\n"));
    };
    serveEndless("/self.m3u", "");
    server.Serve("/empty.wav", HttpAnswer(SilentWave(0)));
    serveEndless("/empty.m3u", server.Url("/empty.wav") + "\n");
    serveEndless("/stream.m3u8", "#EXT-X-STREAM-INF:BANDWIDTH=1\n");

    for (const char* target : {"/ten.php?0", "/self.m3u", "/empty.m3u", "/stream.m3u8"}) {
        const size_t allowed = server.Requests().size() + kMostRequests;
        Play(target);
        ASSERT_TRUE(server.WaitUntilRequested(target));
        EXPECT_LE(RequestsWhenQuiet(allowed), allowed) << target;
    }
    Play("/long.wav");
    EXPECT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
}

TEST_F(RealPlayer, PassesOverDeadRefsAsLongAsSongsPlayBetweenThem) {
    // Far more dead refs in all than the player tries in a row.
    Texts refs;
    for (int i = 1; i <= 360; ++i) refs.push_back(i % 60 ? "/dead.php" : "/short.wav");
    std::string m3u = "#EXTM3U\n";
    for (const std::string& ref : refs) m3u += server.Url(ref) + "\n";
    server.Serve("/list.m3u", HttpAnswer(m3u + server.Url("/end-of-m3u.wav")));
    refs.insert(refs.end(), {"/list.m3u", "/end.wav"});
    ServeList("/list.asx", refs);
    Play("/list.asx");
    ASSERT_TRUE(server.WaitUntilRequested("/end.wav"));
    EXPECT_THAT(server.Targets(), testing::Contains("/end-of-m3u.wav"));
    EXPECT_THAT(server.Targets(), testing::Contains("/short.wav").Times(12));
}

TEST_F(RealPlayer, TheSegmentsOfAStreamThatPlaysAreNoTries) {
    // A second of silent MP3 frames (32 kbit/s, 32 kHz, mono); FFmpeg takes no WAV segments.
    std::string second;
    for (int i = 0; i < 28; ++i) second += "\xFF\xFB\x18\xC0" + std::string(140, '\0');
    std::string list = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n", segment;
    for (int i = 0; i < 600; ++i) {
        segment = Concat({"/", std::to_string(i), ".mp3"});
        server.Serve(segment, HttpAnswer(second));
        list += "#EXTINF:1,\n" + server.Url(segment) + "\n";
    }
    server.Serve("/stream.m3u8", HttpAnswer(list + "#EXT-X-ENDLIST\n"));
    Play("/stream.m3u8");
    ASSERT_TRUE(server.WaitUntilRequested(segment));  // mpv reads ahead
    EXPECT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
}

TEST_F(RealPlayer, StopEndsTheFetchOfAPlaylist) {
    std::atomic<bool> hungUp = false;
    server.Serve("/list.asp", [&](const auto& client) {
        client.Stall();
        hungUp = true;
    });
    // With limits that no test waits for.
    MpvPlayer patient({{"ao", "null"}}, {.total = std::chrono::hours(1)});
    patient.Open(server.Url("/list.asp"));
    ASSERT_TRUE(server.WaitUntilRequested("/list.asp"));
    patient.Stop();
    EXPECT_TRUE(WaitFor([&] { return hungUp.load(); }));
    EXPECT_EQ(server.Targets(), Texts{"/list.asp"});
}

TEST_F(RealPlayer, AStoppedFetchIsNotHandedOverLikeAFailedOne) {
    const std::stop_source stop;
    server.Serve("/list.asp", [stop](const auto& client) {
        stop.request_stop();
        client.Stall();
    });
    SilentTries tries;
    WalkPlaylist(server.Url("/list.asp"), CurlPlaylistClient(), stop.get_token(), tries,
                 [](const std::string& address) { ADD_FAILURE() << address; });
}

TEST_F(RealPlayer, RequestsAKoreanAddressInTheBytesOfItsPlaylist) {
    CapturePlaylist(Ref(server.Url("/\xB3\xEB.wma")));
    Click(w->Panel4);
    ASSERT_TRUE(server.WaitUntilRequested("/%B3%EB.wma"));

    ServeList("/list.asx", {"/\xB7\xA1.wma"});
    Play("/list.asx");
    ASSERT_TRUE(server.WaitUntilRequested("/%B7%A1.wma"));

    Play("/가.wma");
    EXPECT_TRUE(server.WaitUntilRequested("/%EA%B0%80.wma"));
}

TEST_F(RealPlayer, APlaylistGivesOnlyNetworkAddressesAndAlwaysEnds) {
    server.Serve("/mixed.asx",
                 HttpAnswer(Ref("/etc/passwd") + Ref("file:///a.wav") + Ref("mms.wav") +
                            Ref("http/../a.wav") + Ref("av://lavfi:sine") + Ref("mms://a/1") +
                            Ref("https://a/2")));
    ServeList("/self.asx", {"/1", "/self.asx", "/inner.asp", "/3"});
    ServeList("/inner.asp", {"/self.asx", "/2"});
    for (int i = 0; i < 20; ++i) {
        ServeList("/chain.asp?" + std::to_string(i), {"/chain.asp?" + std::to_string(i + 1)});
    }
    server.Serve("/moved.asp", RedirectAnswer("/short.wav"));
    server.ServeAndStall("/radio.php", "HTTP/1.0 200 OK\r\n\r\n" + SilentWave(kShortMilliseconds));
    server.Serve("/huge.asx", HttpAnswer(Ref("mms://a/1") + std::string(4096, ' ')));
    server.ServeAndStall("/slow.asx", "HTTP/1.0 200 OK\r\n\r\n" + Ref("mms://a/1"));
    const struct {
        std::string target;
        Texts played;
        PlaylistLimits limits{};
    } cases[] = {
        {"/mixed.asx", {"mms://a/1", "https://a/2"}},
        {"/self.asx", {server.Url("/1"), server.Url("/2"), server.Url("/3")}},
        {"/chain.asp?0", {}},
        {"/moved.asp", {server.Url("/moved.asp")}},
        {"/radio.php", {server.Url("/radio.php")}},
        {"/huge.asx", {}, {.bodyBytes = 4096}},
        {"/slow.asx", {}, {.total = std::chrono::milliseconds(300)}},
    };
    for (const auto& c : cases) {
        Texts played;
        SilentTries tries;
        WalkPlaylist(server.Url(c.target), CurlPlaylistClient(c.limits), {}, tries,
                     [&](const std::string& address) { played.push_back(address); });
        EXPECT_EQ(played, c.played) << c.target;
    }
}

TEST_F(RealPlayer, AFailureOfTheLibraryIsAnError) {
    EXPECT_THROW(MpvPlayer({{"no-such-option", "yes"}}), std::runtime_error);
}

}  // namespace

}  // namespace sonavel
