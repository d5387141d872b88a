#include "platform/curl/request_url.h"

#include "text/address_text.h"
#include "text/text.h"

namespace sonavel {

std::string RequestUrl(std::string_view address) {
    auto [scheme, host, path] = SplitAddress(Trim(address));
    const bool secure = LowerCase(scheme) == "https://";
    if (const size_t at = host.rfind('@'); at != npos) host.remove_prefix(at + 1);
    // libcurl would take the first element of the path for the missing host.
    if (host.empty()) return "http://";
    return Concat({secure ? "https://" : "http://", host, PercentEncodeUnsafeBytes(path)});
}

}  // namespace sonavel
