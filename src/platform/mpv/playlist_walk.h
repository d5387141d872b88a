// libmpv reads no ASX, so the playlists among the addresses that it is to play are read here.
#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "platform/curl/curl_playlist_client.h"
#include "platform/mpv/silent_tries.h"

namespace sonavel {

// Hands `play` the refs of the playlist at `address` in their order, and in place of a ref that is
// a playlist itself, that one's. An address that gives no playlist is handed over as it is. Nothing
// is fetched until `play` has returned from the ref before it. Each address that may be a playlist
// counts as a try; the walk ends when `tries` are too many or `stop` is requested.
void WalkPlaylist(const std::string& address, const CurlPlaylistClient& client,
                  const std::stop_token& stop, SilentTries& tries,
                  const std::function<void(const std::string& address)>& play);

}  // namespace sonavel
