#pragma once

#include <memory>

#include "platform/hotkey_system.h"

namespace sonavel {

// Grabs keys on the root window through Qt's own X connection. When Qt does not run on X11,
// every registration fails.
std::shared_ptr<HotkeySystem> MakeX11HotkeySystem();

}  // namespace sonavel
