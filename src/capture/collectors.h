// Collects the texts that stand between two markers. An empty marker is never found.
#pragma once

#include <string>
#include <string_view>

#include "text/string_list.h"

namespace sonavel {

// Appends every piece that is a media address to `list`, normalised.
void CollectMediaBetween(std::string_view text, std::string_view startMarker,
                         std::string_view endMarker, TStrings& list);

// Appends every piece that is not blank to `list`, unchanged.
void CollectBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                    TStrings& list);

// The list's first entry when that is a media address, otherwise an empty text.
std::string LeadingMediaAddress(const TStrings& list);

}  // namespace sonavel
