#pragma once

#include <string>
#include <string_view>

#include "platform/port.h"

namespace sonavel {

class FolderDialog : public Port {
public:
    // The path of the folder that the user chose; empty when cancelled.
    virtual std::string Browse(WindowHandle owner, std::string_view title) = 0;
};

}  // namespace sonavel
