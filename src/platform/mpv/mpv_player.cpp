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
    // The only log that we read, in ReportsNestedRequest. Nothing of it is printed.
    {"msg-level", "all=no,ffmpeg/demuxer=trace"},
};

void Check(int status) {
    if (status < 0) throw std::runtime_error(Concat({"Media player: ", mpv_error_string(status)}));
}

mpv_handle* CreateHandle() {
    // libmpv refuses any other number format, and Qt has just switched to the user's.
    std::setlocale(LC_NUMERIC, "C");
    return mpv_create();
}

// Also empties mpv's own list. Returns mpv's status.
int StopPlaying(mpv_handle* mpv) {
    const char* command[] = {"stop", nullptr};
    return mpv_command(mpv, command);
}

// FFmpeg expands an HLS list inside one try of mpv's, and only its log tells of the requests.
bool ReportsNestedRequest(const mpv_event& event) {
    if (event.event_id != MPV_EVENT_LOG_MESSAGE) return false;
    return Contains(static_cast<const mpv_event_log_message*>(event.data)->text, "' for reading");
}

// mpv reports a file without a single sample as an error, and a list as a redirection.
bool EndsPlayedSound(const mpv_event& event) {
    if (event.event_id != MPV_EVENT_END_FILE) return false;
    return static_cast<const mpv_event_end_file*>(event.data)->reason == MPV_END_FILE_REASON_EOF;
}

}  // namespace

MpvPlayer::MpvPlayer(std::initializer_list<Option> extraOptions, PlaylistLimits limits)
    : mpv_(CreateHandle(), mpv_terminate_destroy), playlistClient_(limits) {
    if (!mpv_) Check(MPV_ERROR_UNINITIALIZED);
    for (auto [name, value] : kOptions) Check(mpv_set_option_string(mpv_.get(), name, value));
    for (auto [name, value] : extraOptions) Check(mpv_set_option_string(mpv_.get(), name, value));
    Check(mpv_initialize(mpv_.get()));
    Check(mpv_request_log_messages(mpv_.get(), "terminal-default"));
}

void MpvPlayer::Stop() {
    playlistReader_ = {};  // ends it first, or it would hand mpv the next address
    Check(StopPlaying(mpv_.get()));
}

void MpvPlayer::Open(std::string_view address) {
    Stop();
    playlistReader_ = std::jthread([this, list = std::string(address)](std::stop_token stop) {
        const std::stop_callback wakeUp(stop, [this] { mpv_wakeup(mpv_.get()); });
        SilentTries tries;
        WalkPlaylist(list, playlistClient_, stop, tries,
                     [&](const std::string& ref) { PlayToEnd(ref, stop, tries); });
    });
}

// Returns when mpv is through with the address and with all that it expands it into.
void MpvPlayer::PlayToEnd(const std::string& address, const std::stop_token& stop,
                          SilentTries& tries) {
    // What mpv said about earlier addresses is dropped; their "idle" can even come after this.
    while (mpv_wait_event(mpv_.get(), 0)->event_id != MPV_EVENT_NONE) {
    }
    const char* command[] = {"loadfile", address.c_str(), nullptr};
    // An address that mpv refuses is passed over like one that it cannot play.
    if (mpv_command(mpv_.get(), command) < 0) return;

    bool started = false, loading = false;
    while (!stop.stop_requested() && !tries.TooMany()) {
        const mpv_event& event = *mpv_wait_event(mpv_.get(), -1);
        if (event.event_id == MPV_EVENT_IDLE && started) return;
        if (event.event_id == MPV_EVENT_START_FILE) {
            started = loading = true;
            tries.Count();
        }
        // Once a stream plays, its requests fetch sound and are no tries.
        if (event.event_id == MPV_EVENT_FILE_LOADED) loading = false;
        if (loading && ReportsNestedRequest(event)) tries.Count();
        if (EndsPlayedSound(event)) tries.Reset();
    }
    if (tries.TooMany()) StopPlaying(mpv_.get());
}

bool MpvPlayer::IsPlaying() const {
    int idle = 1;
    Check(mpv_get_property(mpv_.get(), "core-idle", MPV_FORMAT_FLAG, &idle));
    return !idle;
}

}  // namespace sonavel
