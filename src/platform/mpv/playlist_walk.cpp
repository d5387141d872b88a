#include "platform/mpv/playlist_walk.h"

#include <set>

#include "text/address_text.h"
#include "text/asx.h"
#include "text/text.h"

namespace sonavel {
namespace {

// A script can name itself under a new address every time.
constexpr int kDeepestNesting = 5;

// Somebody else's playlist must not open a local file, or any other of mpv's many protocols.
bool IsNetworkAddress(std::string_view address) {
    const std::string_view scheme = SplitAddress(address).scheme;
    return scheme == "http://" || scheme == "https://" || scheme == "mms://";
}

struct Walk {
    void Visit(const std::string& address, int depth) {
        if (stop.stop_requested()) return;
        if (!MayBePlaylist(address)) return play(address);
        if (depth > kDeepestNesting || playlists.contains(LowerCase(address))) return;

        std::deque<MediaRef> refs;
        try {
            refs = ReadAsxRefs(PlaylistBytes(client.GetText(address, stop)), IsNetworkAddress);
        } catch (const PlaylistLimitError&) {
            return;
        } catch (const std::exception&) {
            // mpv may still get at it: it follows redirects and speaks MMS.
        }
        if (stop.stop_requested()) return;
        if (refs.empty()) return play(address);

        playlists.insert(LowerCase(address));
        for (const MediaRef& ref : refs) Visit(ref.requestAddress, depth + 1);
    }

    const CurlPlaylistClient& client;
    const std::stop_token& stop;
    const std::function<void(const std::string&)>& play;
    std::set<std::string> playlists{};  // those read so far, in lower case like every ref
};

}  // namespace

bool MayBePlaylist(std::string_view address) {
    const std::string lowered = LowerCase(Trim(address));
    return IsNetworkAddress(lowered) && (Contains(lowered, ".asx") || IsPageAddress(lowered));
}

void WalkPlaylist(const std::string& address, const CurlPlaylistClient& client,
                  const std::stop_token& stop,
                  const std::function<void(const std::string&)>& play) {
    Walk{client, stop, play}.Visit(address, 0);
}

}  // namespace sonavel
