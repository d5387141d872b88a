#pragma once

#include <functional>

namespace sonavel {

// A control's event. Its handler must not throw: it is called from inside Qt.
using TNotifyEvent = std::function<void()>;

inline void Fire(const TNotifyEvent& event) {
    if (event) event();
}

}  // namespace sonavel
