#include <gmock/gmock.h>

#include <QDataStream>

#include "platform/mpv/mpv_player.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

// Longer than WaitFor waits, so only the stop button can end it in time.
std::string SilentWave() {
    constexpr quint32 kRate = 8000, kBytes = 120 * kRate;
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + kBytes;
    out.writeRawData("WAVEfmt ", 8);
    // 8-bit mono PCM
    out << quint32{16} << quint16{1} << quint16{1} << kRate << kRate << quint16{1} << quint16{8};
    out.writeRawData("data", 4);
    out << kBytes;
    return wave.toStdString() + std::string(kBytes, '\x80');
}

using RealPlayer = WindowTest;

TEST_F(RealPlayer, PlaysAFileFromLoopbackUntilStopped) {
    LoopbackServer server;
    server.Serve("/song.wav", HttpAnswer(SilentWave()));
    const std::shared_ptr<MpvPlayer> player(new MpvPlayer({{"ao", "null"}}));
    ports.mediaPlayer = player;
    Open();
    ASSERT_FALSE(player->IsPlaying());

    w->edurl->SetText(server.Url("/song.wav"));
    Click(w->Panel4);
    ASSERT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
    Click(w->Panel5);
    EXPECT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
}

TEST_F(RealPlayer, AFailureOfTheLibraryIsAnError) {
    EXPECT_THROW(MpvPlayer({{"no-such-option", "yes"}}), std::runtime_error);
}

}  // namespace

}  // namespace sonavel
