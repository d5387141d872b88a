// Takes the media address out of <embed> and <bgsound> elements.
#pragma once

#include <string>
#include <string_view>

#include "text/string_list.h"

namespace sonavel {

// The lower-cased src value of the first tag that begins with `startMarker`. The markers are
// given in lower case; an empty marker is never found.
std::string ExtractSrcAttribute(std::string_view page, std::string_view startMarker,
                                std::string_view endMarker);

// The first embed's src or, when that is blank, the first bgsound's. Empty unless it is a media
// address; not normalised.
std::string FindEmbedAddress(std::string_view page);

// Adds the addresses that directly follow "<embed" or "<bgsound" to `capList`. Returns
// FindEmbedAddress, or else the list's first entry when that is a media address.
std::string CollectEmbedAddresses(std::string_view page, TStrings& capList);

}  // namespace sonavel
