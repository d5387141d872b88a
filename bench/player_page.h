#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// Where a generated page names its media address.
enum class Player {
    InEveryEntry,  // the param search ends early; the collectors still walk the whole page
    AtTheEnd,      // the param search walks the whole page too
    EmbedsOnly,    // no url or filename param at all: both param searches walk the whole page
};

// A music site's chart of about `bytes` bytes: Korean table rows, every one with an object and its
// params, an embed and a bgsound.
std::string PlayerPage(size_t bytes, Player player, std::string_view address);

}  // namespace sonavel
