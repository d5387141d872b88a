// What kind of address a text is, and the rewriting of two music services' relative addresses.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/address_text.h"  // IsPageAddress, which the media player needs too

namespace sonavel {

// What normalising needs from the running capture: notices are logged only while FirstPass is set.
struct ScanContext {
    bool FirstPass = false;
    std::function<void(std::string_view line)> AddLog;
};

// Begins with "mms" or "htt".
bool IsMediaAddress(std::string_view text);

// Replaces "&amp;" and makes the services' player and playlist-generator addresses absolute.
std::string NormalizeMediaAddress(std::string_view text, const ScanContext& context);

}  // namespace sonavel
