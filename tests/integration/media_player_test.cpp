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
    WalkPlaylist(server.Url("/list.asp"), CurlPlaylistClient(), stop.get_token(),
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
        WalkPlaylist(server.Url(c.target), CurlPlaylistClient(c.limits), {},
                     [&](const std::string& address) { played.push_back(address); });
        EXPECT_EQ(played, c.played) << c.target;
    }
}

TEST_F(RealPlayer, AFailureOfTheLibraryIsAnError) {
    EXPECT_THROW(MpvPlayer({{"no-such-option", "yes"}}), std::runtime_error);
}

}  // namespace

}  // namespace sonavel
