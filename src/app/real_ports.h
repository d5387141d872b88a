#pragma once

#include "platform/ports.h"

namespace sonavel {

// The backends that a user runs. Needs the QApplication. Throws when the media player cannot be
// initialised.
Ports MakeRealPorts();

}  // namespace sonavel
