#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/media_player.h"

struct mpv_handle;

namespace sonavel {

// Plays sound only, on libmpv's own threads.
class MpvPlayer final : public MediaPlayer {
public:
    using Option = std::pair<const char*, const char*>;

    // Throws when libmpv cannot be initialised. Without options it uses the system's audio output.
    explicit MpvPlayer(std::initializer_list<Option> extraOptions = {});

    void Stop() override;
    void Open(std::string_view address) override;

    // Whether sound is being played right now.
    bool IsPlaying() const;

private:
    std::unique_ptr<mpv_handle, void (*)(mpv_handle*)> mpv_;
};

}  // namespace sonavel
