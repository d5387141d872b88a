#include "text/address_text.h"

#include "text/text.h"

namespace sonavel {

bool IsPageAddress(std::string_view text) {
    return ContainsAny(text, {".htm", ".asp", ".php", ".cgi", ".jsp"});
}

AddressPieces SplitAddress(std::string_view address) {
    constexpr std::string_view kSchemeEnd = "://", kHostEnds = "/?#";
    const size_t schemeEnd = address.find(kSchemeEnd);
    const bool hasScheme = schemeEnd < address.find_first_of(kHostEnds);
    const std::string_view scheme =
        address.substr(0, hasScheme ? schemeEnd + kSchemeEnd.size() : 0);
    const std::string_view rest = address.substr(scheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of(kHostEnds));
    return {scheme, host, rest.substr(host.size())};
}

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

}  // namespace sonavel
