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
    const std::string scheme = LowerCase(SplitAddress(address).scheme);
    return scheme == "http://" || scheme == "https://" || scheme == "mms://";
}

// An ".asx" or page address on the network. Only its reply tells whether it is a playlist.
bool MayBePlaylist(std::string_view address) {
    const std::string lowered = LowerCase(Trim(address));
    return IsNetworkAddress(lowered) && (Contains(lowered, ".asx") || IsPageAddress(lowered));
}

// mpv knows its protocols in lower case only.
std::string WithLowerCaseScheme(std::string_view address) {
    const auto [scheme, host, path] = SplitAddress(address);
    return Concat({LowerCase(scheme), host, path});
}

struct Walk {
    void Visit(const std::string& address, int depth) {
        if (stop.stop_requested() || tries.TooMany()) return;
        if (!MayBePlaylist(address)) return play(address);
        tries.Count();
        if (depth > kDeepestNesting || playlists.contains(address)) return;

        std::vector<std::string> refs;
        try {
            refs = ReadAsxAddresses(PlaylistBytes(client.GetText(address, stop)), IsNetworkAddress);
        } catch (const PlaylistLimitError&) {
            return;
        } catch (const std::exception&) {
            // mpv may still get at it: it follows redirects and speaks MMS.
        }
        if (stop.stop_requested()) return;
        if (refs.empty()) return play(address);

        playlists.insert(address);
        for (const std::string& ref : refs) Visit(WithLowerCaseScheme(ref), depth + 1);
    }

    const CurlPlaylistClient& client;
    const std::stop_token& stop;
    SilentTries& tries;
    const std::function<void(const std::string&)>& play;
    std::set<std::string> playlists{};  // those read so far
};

}  // namespace

void WalkPlaylist(const std::string& address, const CurlPlaylistClient& client,
                  const std::stop_token& stop, SilentTries& tries,
                  const std::function<void(const std::string&)>& play) {
    Walk{client, stop, tries, play}.Visit(address, 0);
}

}  // namespace sonavel
