#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"

namespace sonavel {

// The message with a full stop added, unless it ends in one or in a character of lower code.
std::string ErrorBoxText(std::string_view message);

// Runs `action` and shows whatever it throws in the standard error box. No exception may pass
// through Qt, so every event handler runs inside this. False when there was an error.
bool RunGuarded(Dialogs& dialogs, const std::function<void()>& action);

}  // namespace sonavel
