// The HTML tags that play an address.
#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// Each kind of tag reads the options that it has a use for.
struct TagOptions {
    bool playOnce = true;
    bool hidden = false;
    bool autoStart = true;
    bool newerPlayer = false;
    std::string width;
    std::string height;
};

std::string BgsoundTag(std::string_view address, const TagOptions& options);
std::string EmbedTag(std::string_view address, const TagOptions& options);
std::string ObjectTag(std::string_view address, const TagOptions& options);

}  // namespace sonavel
