// What the capture and the backends both need to know about the text of an address.
#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// Names a web page or server script, which has to be fetched before it gives a media address.
bool IsPageAddress(std::string_view text);

// Put together, the pieces give the address again.
struct AddressPieces {
    std::string_view scheme;  // with its "://"; empty when there is none
    std::string_view host;    // with user name and port
    std::string_view path;    // with query and fragment
};

AddressPieces SplitAddress(std::string_view address);

// Writes blanks, control characters and every byte beyond ASCII as "%XX".
std::string PercentEncodeUnsafeBytes(std::string_view text);

}  // namespace sonavel
