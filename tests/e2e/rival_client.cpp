/*
 * Implements an X client on xcb that competes with the program for the focus and for keys. The
 * constructor connects, maps a small window and gives it the focus; Grab takes keys on the root
 * window, and the destructor releases them. Checked requests go through Succeeds, which waits for
 * the server's verdict, so the server has handled them when the call returns.
 */
#include "e2e/rival_client.h"

#include <xcb/xcb_keysyms.h>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace sonavel {

RivalClient::RivalClient()
    : connection_(xcb_connect(nullptr, nullptr)),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root) {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Mapped first, because X refuses the focus to a window that is not viewable.
    xcb_map_window(connection_, window);
    if (!Succeeds(xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                              XCB_CURRENT_TIME))) {
        throw std::runtime_error("The rival's window did not get the focus");
    }
}

RivalClient::~RivalClient() {
    // Waited for, so that the keys are free when the next test begins.
    Succeeds(xcb_ungrab_key_checked(connection_, XCB_GRAB_ANY, root_, XCB_MOD_MASK_ANY));
    xcb_disconnect(connection_);
}

// Grabs the first keycode that yields the symbol. The grab covers exactly these modifiers: with 0,
// a press while Num Lock is on is not included.
bool RivalClient::Grab(xcb_keysym_t key, uint16_t modifiers) {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, key);
    const xcb_keycode_t keycode = keycodes[0];
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    return Succeeds(xcb_grab_key_checked(connection_, false, root_, modifiers, keycode,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
}

void RivalClient::AskToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    // By the X convention, this message type with the delete atom in its first data word asks the
    // client to close the window itself.
    message.type = AtomOf("WM_PROTOCOLS");
    message.data.data32[0] = AtomOf("WM_DELETE_WINDOW");
    // With an event mask of 0 the event goes to the client that created the window.
    Succeeds(
        xcb_send_event_checked(connection_, false, window, 0, reinterpret_cast<char*>(&message)));
}

// A null error means success. Otherwise the caller owns the error and must free it; freeing null
// does nothing.
bool RivalClient::Succeeds(xcb_void_cookie_t request) {
    xcb_generic_error_t* error = xcb_request_check(connection_, request);
    const bool succeeded = error == nullptr;
    std::free(error);
    return succeeded;
}

xcb_atom_t RivalClient::AtomOf(const char* name) {
    const auto cookie = xcb_intern_atom(connection_, false, std::strlen(name), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace sonavel
