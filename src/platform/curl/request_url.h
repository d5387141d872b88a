#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// The URL under which an address is fetched. "https" stays; every other scheme ("mms", or none)
// becomes "http". A user name and password are dropped, and bytes that cannot stand in a request
// line are percent-encoded.
std::string RequestUrl(std::string_view address);

}  // namespace sonavel
