#pragma once

#include <string>

#include "platform/port.h"

namespace sonavel {

class TempFolder : public Port {
public:
    // A temporary folder that only this user can enter, with or without a trailing "/". Throws when
    // there is none to be had.
    virtual std::string Path() = 0;
};

}  // namespace sonavel
