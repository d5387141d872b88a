// Takes the media address out of a player's <param> elements.
#pragma once

#include <string>
#include <string_view>

#include "capture/address_rules.h"

namespace sonavel {

// The value of the first param whose name begins with `name`: lower-case, without blanks and
// normalised. Empty unless that is a media address.
std::string ExtractParamValue(std::string_view name, std::string_view page,
                              const ScanContext& context);

// The trimmed value of the "url" param, or else of the "filename" param.
std::string FindParamAddress(std::string_view page, const ScanContext& context);

}  // namespace sonavel
