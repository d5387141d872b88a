#pragma once

#include <xcb/xcb.h>
#include <cstdint>

namespace sonavel {

// Another program on the same X display. Its window takes the keyboard focus.
class RivalClient {
public:
    RivalClient();
    RivalClient(const RivalClient&) = delete;
    RivalClient& operator=(const RivalClient&) = delete;
    ~RivalClient();

    // False when someone else holds the key with these modifiers.
    bool Grab(xcb_keysym_t key, uint16_t modifiers = 0);

    // What a window manager does when the user closes a window.
    void AskToClose(xcb_window_t window);

private:
    bool Succeeds(xcb_void_cookie_t request);
    xcb_atom_t AtomOf(const char* name);

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

}  // namespace sonavel
