#include "platform/curl/request_url.h"

#include "text/text.h"

namespace sonavel {
namespace {

std::string PercentEncodeUnsafeBytes(std::string_view text) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char byte : text) {
        if (byte > ' ' && byte < 0x7F) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return encoded;
}

}  // namespace

std::string RequestUrl(std::string_view address) {
    address = Trim(address);
    const bool secure = LowerCase(address).starts_with("https://");
    const size_t schemeEnd = address.find("://");
    if (schemeEnd != npos && schemeEnd < address.find_first_of("/?#")) {
        address.remove_prefix(schemeEnd + 3);
    }

    std::string_view host = address.substr(0, address.find_first_of("/?#"));
    const std::string_view path = address.substr(host.size());
    if (const size_t at = host.rfind('@'); at != npos) host.remove_prefix(at + 1);
    // libcurl would take the first element of the path for the missing host.
    if (host.empty()) return "http://";
    return Concat({secure ? "https://" : "http://", host, PercentEncodeUnsafeBytes(path)});
}

}  // namespace sonavel
