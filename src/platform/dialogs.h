#pragma once

#include <string_view>

#include "platform/port.h"

namespace sonavel {

// Modal message boxes. The thread's events are dispatched while one is open.
class Dialogs : public Port {
public:
    // The plain box: the text and OK, captioned with the application title.
    virtual void ShowMessage(std::string_view text) = 0;

    // The same with the warning icon.
    virtual void ShowWarning(std::string_view text) = 0;

    // The same with the error icon.
    virtual void ShowError(std::string_view text) = 0;

    // Yes (the default button) and No, without an icon. True for Yes.
    virtual bool AskYesNo(WindowHandle owner, std::string_view caption, std::string_view text) = 0;
};

}  // namespace sonavel
