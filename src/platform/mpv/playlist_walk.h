// libmpv reads no ASX, so the playlists among the addresses that it is to play are read here.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/curl/curl_playlist_client.h"

namespace sonavel {

// An ".asx" or page address on the network. Only its reply tells whether it is a playlist.
bool MayBePlaylist(std::string_view address);

// Hands `play` the refs of the playlist at `address` in their order, and in place of a ref that is
// a playlist itself, that one's. An address that gives no playlist is handed over as it is. Blocks
// while it fetches, until `stop` is requested.
void WalkPlaylist(const std::string& address, const CurlPlaylistClient& client,
                  const std::stop_token& stop,
                  const std::function<void(const std::string& address)>& play);

}  // namespace sonavel
