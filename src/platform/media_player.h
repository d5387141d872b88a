#pragma once

#include <string_view>

#include "platform/port.h"

namespace sonavel {

// A player without a window. Both calls return at once, and throw when the player refuses to stop.
// An address that cannot be played is not reported.
class MediaPlayer : public Port {
public:
    // Stops what is playing, if anything is.
    virtual void Stop() = 0;

    // Replaces what the player holds with `address` and starts playing it; of an ASX
    // playlist, its refs one after another.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace sonavel
