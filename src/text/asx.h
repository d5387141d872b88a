// Reads ASX playlists, for the resolver and for the media player.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text/media_ref.h"

namespace sonavel {

// The part of a server's reply that is read: up to its first NUL, with CR LF after every line.
// It is still in the server's encoding.
std::string PlaylistBytes(std::string_view reply);

using AddressFilter = bool (*)(std::string_view address);

// The refs whose address is `wanted`, in their order and in lower case. Each has the title of the
// entry element that it stands in; a playlist without entries pairs refs and titles by their order.
std::deque<MediaRef> ReadAsxRefs(std::string_view playlistBytes, AddressFilter wanted);

// For playing: the `wanted` addresses as they are requested, in the case that they are written in.
// Neither the case of the markup nor the blanks in it matter. `wanted` sees the undecoded bytes.
std::vector<std::string> ReadAsxAddresses(std::string_view playlistBytes, AddressFilter wanted);

}  // namespace sonavel
