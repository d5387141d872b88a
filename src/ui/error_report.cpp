#include "ui/error_report.h"

#include <exception>

#include "text/text.h"

namespace sonavel {

std::string ErrorBoxText(std::string_view message) {
    const bool needsFullStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    return Concat({message, needsFullStop ? "." : ""});
}

bool RunGuarded(Dialogs& dialogs, const std::function<void()>& action) {
    std::string message = "Unknown error";
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Nothing more can be learnt about it.
    }
    dialogs.ShowError(ErrorBoxText(message));
    return false;
}

}  // namespace sonavel
