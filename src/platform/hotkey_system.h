#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/port.h"

namespace sonavel {

using Atom = uint32_t;

// Virtual-key codes. F1 to F10 are 112 to 121.
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF10 = 121;
inline constexpr int kKeyF12 = 123;
inline constexpr int kKeyScrollLock = 145;

// Keys that reach the program whichever application has the focus.
class HotkeySystem : public Port {
public:
    // The system-wide identifier of `name`: the same one for the same name.
    virtual Atom GlobalAddAtom(std::string_view name) = 0;

    // Takes the key, without modifiers. False when it cannot be had.
    virtual bool RegisterHotKey(Atom id, int virtualKey) = 0;

    // Gives back the key registered under `id`, if there is one.
    virtual void UnregisterHotKey(Atom id) = 0;

    // Runs for each press, from whichever loop dispatches the thread's events.
    std::function<void()> OnHotKey;
};

}  // namespace sonavel
