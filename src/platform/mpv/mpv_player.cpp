#include "platform/mpv/mpv_player.h"

#include <mpv/client.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "platform/mpv/playlist_walk.h"
#include "text/text.h"

namespace sonavel {
namespace {

constexpr MpvPlayer::Option kOptions[] = {
    {"vid", "no"},
    {"vo", "null"},
    // Otherwise mpv hands addresses that it cannot play to an outside downloader program.
    {"ytdl", "no"},
    {"tls-verify", "yes"},
};

void Check(int status) {
    if (status < 0) throw std::runtime_error(Concat({"Media player: ", mpv_error_string(status)}));
}

mpv_handle* CreateHandle() {
    // libmpv refuses any other number format, and Qt has just switched to the user's.
    std::setlocale(LC_NUMERIC, "C");
    return mpv_create();
}

}  // namespace

MpvPlayer::MpvPlayer(std::initializer_list<Option> extraOptions, PlaylistLimits limits)
    : mpv_(CreateHandle(), mpv_terminate_destroy), playlistClient_(limits) {
    if (!mpv_) Check(MPV_ERROR_UNINITIALIZED);
    for (auto [name, value] : kOptions) Check(mpv_set_option_string(mpv_.get(), name, value));
    for (auto [name, value] : extraOptions) Check(mpv_set_option_string(mpv_.get(), name, value));
    Check(mpv_initialize(mpv_.get()));
}

void MpvPlayer::Stop() {
    playlistReader_ = {};  // ends it first, or it would fill mpv's list again
    const char* command[] = {"stop", nullptr};
    Check(mpv_command(mpv_.get(), command));
}

void MpvPlayer::Open(std::string_view address) {
    Stop();
    if (!MayBePlaylist(address)) return Check(Enqueue(std::string(address)));
    playlistReader_ = std::jthread([this, list = std::string(address)](std::stop_token stop) {
        // A ref that mpv refuses is passed over like one that it cannot play.
        WalkPlaylist(list, playlistClient_, stop, [this](const std::string& ref) { Enqueue(ref); });
    });
}

// Plays the address behind the others, or at once when nothing plays. Returns mpv's status.
int MpvPlayer::Enqueue(const std::string& address) {
    const char* command[] = {"loadfile", address.c_str(), "append-play", nullptr};
    return mpv_command(mpv_.get(), command);
}

bool MpvPlayer::IsPlaying() const {
    int idle = 1;
    Check(mpv_get_property(mpv_.get(), "core-idle", MPV_FORMAT_FLAG, &idle));
    return !idle;
}

}  // namespace sonavel
