#pragma once

#include <string_view>

#include "platform/port.h"

namespace sonavel {

// Hands things to the user's desktop. Nothing is waited for and no failure is reported.
class Shell : public Port {
public:
    // Opens a web address in the user's browser.
    virtual void OpenAddress(std::string_view address) = 0;

    // Opens a file with the program associated with it.
    virtual void OpenFile(std::string_view path) = 0;
};

}  // namespace sonavel
