#include "ui/banner.h"

namespace sonavel {

std::span<const unsigned char> BannerJpeg() {
    static constexpr unsigned char kBytes[] = {
#include "banner_bytes.inc"
    };
    return kBytes;
}

}  // namespace sonavel
