#pragma once

#include <initializer_list>
#include <memory>
#include <thread>
#include <utility>

#include "platform/curl/curl_playlist_client.h"
#include "platform/media_player.h"
#include "platform/mpv/silent_tries.h"

struct mpv_handle;

namespace sonavel {

// Plays sound only, on libmpv's own threads. A thread of ours reads ASX playlists and hands
// mpv one address at a time.
class MpvPlayer final : public MediaPlayer {
public:
    using Option = std::pair<const char*, const char*>;

    // Throws when libmpv cannot be initialised. Without options it uses the system's audio output.
    explicit MpvPlayer(std::initializer_list<Option> extraOptions = {}, PlaylistLimits limits = {});

    void Stop() override;
    void Open(std::string_view address) override;

    // Whether sound is being played right now.
    bool IsPlaying() const;

private:
    void PlayToEnd(const std::string& address, const std::stop_token& stop, SilentTries& tries);

    std::unique_ptr<mpv_handle, void (*)(mpv_handle*)> mpv_;
    CurlPlaylistClient playlistClient_;
    // Last, so that it has ended before what it uses goes.
    std::jthread playlistReader_;
};

}  // namespace sonavel
