#pragma once

#include <string>

#include "platform/port.h"

namespace sonavel {

class TempFolder : public Port {
public:
    // The user's temporary folder, with or without a trailing "/".
    virtual std::string Path() = 0;
};

}  // namespace sonavel
