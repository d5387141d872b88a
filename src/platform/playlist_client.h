#pragma once

#include <string>
#include <string_view>

#include "platform/port.h"

namespace sonavel {

class PlaylistClient : public Port {
public:
    // One GET that blocks without dispatching events. Returns the body of a 2xx answer that has no
    // Location header, byte for byte, and throws on every other outcome.
    virtual std::string Get(std::string_view address) = 0;
};

}  // namespace sonavel
