#pragma once

#include <string>

namespace sonavel {

// A page's text may hold half a surrogate pair (an emoji cut by a script). Chromium passes it on
// as a \uD800-style escape, for which the JSON parser refuses the whole message. This turns every
// such escape into \uFFFD.
std::string ReplaceLoneSurrogates(std::string json);

}  // namespace sonavel
