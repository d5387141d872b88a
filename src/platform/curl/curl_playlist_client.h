#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>

#include "platform/playlist_client.h"

namespace sonavel {

// The window stands still during a fetch, and a playlist is a few KB.
struct PlaylistLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds total = std::chrono::seconds(30);
    size_t bodyBytes = size_t{16} << 20;
};

// A fetch that ran into one of these limits.
struct PlaylistLimitError : std::runtime_error {
    using runtime_error::runtime_error;
};

class CurlPlaylistClient final : public PlaylistClient {
public:
    explicit CurlPlaylistClient(PlaylistLimits limits = {}) : limits_(limits) {}

    std::string Get(std::string_view address) override;

    // Get for an address that may just as well give the media itself: the transfer ends at the
    // first NUL, behind which no playlist is read. Any thread may call it; `stop` makes it fail at
    // once.
    std::string GetText(std::string_view address, const std::stop_token& stop) const;

private:
    std::string Fetch(std::string_view address, bool endAtNul, const std::stop_token& stop) const;

    PlaylistLimits limits_;
};

}  // namespace sonavel
