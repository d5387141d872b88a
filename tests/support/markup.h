// Pieces of player pages and playlists.
#pragma once

#include <string>

#include "text/text.h"

namespace sonavel {

inline std::string UrlParam(std::string_view address) {
    return Concat({"<param name=\"url\" value=\"", address, "\">"});
}

inline std::string Ref(std::string_view address) {
    return Concat({"<ref href=\"", address, "\"/>"});
}

inline std::string Title(std::string_view title) {
    return Concat({"<title>", title, "</title>"});
}

inline std::string Entry(std::string_view content) {
    return Concat({"<entry>", content, "</entry>"});
}

}  // namespace sonavel
