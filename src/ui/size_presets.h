/*
 * A compile-time table of named width and height texts, whose first row is also the default.
 */
#pragma once

#include <string_view>

namespace sonavel {

struct SizePreset {
    std::string_view name;
    std::string_view width;
    std::string_view height;
    // Set only in the last row, whose sizes are empty.
    bool editable = false;
};

inline constexpr SizePreset kSizePresets[] = {
    {"음악 재생용", "300", "45"},
    {"작은 동영상", "300", "270"},
    {"큰 동영상", "600", "540"},
    {"사용자 지정", "", "", true},
};

inline constexpr SizePreset kDefaultSize = kSizePresets[0];

}  // namespace sonavel
