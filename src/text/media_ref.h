#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sonavel {

// A media address with what its playlist said about it.
struct MediaRef {
    // An address that no playlist gave.
    static MediaRef Bare(const std::string& address) { return {address, address, nullptr}; }

    // Empty when it has none.
    std::string_view Title() const { return title ? *title : std::string_view(); }

    // As it is shown, in UTF-8.
    std::string address;
    // As it is requested: the server expects the bytes that its playlist held.
    std::string requestAddress;
    // Shared, because one long title can belong to very many refs.
    std::shared_ptr<const std::string> title;
};

}  // namespace sonavel
