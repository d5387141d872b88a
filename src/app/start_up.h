#pragma once

#include <functional>

#include "platform/ports.h"

namespace sonavel {

// Gives the QApplication its title, language and look.
void InitializeApplication();

// Makes the windows and dispatches events until the main window has been closed. When they cannot
// be made, the error is shown through `dialogs` and no window opens. Returns the exit code.
int RunApplication(const std::function<Ports()>& makePorts, Dialogs& dialogs);

}  // namespace sonavel
