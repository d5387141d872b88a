#pragma once

#include <chrono>

#include "platform/playlist_client.h"

namespace sonavel {

// The window stands still during a fetch, and a playlist is a few KB.
struct PlaylistLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds total = std::chrono::seconds(30);
    size_t bodyBytes = size_t{16} << 20;
};

class CurlPlaylistClient final : public PlaylistClient {
public:
    explicit CurlPlaylistClient(PlaylistLimits limits = {}) : limits_(limits) {}

    std::string Get(std::string_view address) override;

private:
    PlaylistLimits limits_;
};

}  // namespace sonavel
