#pragma once

#include <span>

namespace sonavel {

// The bytes of assets/banner.jpg, which the build compiles into the program.
std::span<const unsigned char> BannerJpeg();

}  // namespace sonavel
