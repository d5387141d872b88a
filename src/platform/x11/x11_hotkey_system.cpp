#include "platform/x11/x11_hotkey_system.h"

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace sonavel {
namespace {

struct Free {
    void operator()(void* block) const { std::free(block); }
};

template <class T>
std::unique_ptr<T, Free> Owned(T* fromXcb) {
    return std::unique_ptr<T, Free>(fromXcb);
}

xcb_keysym_t KeysymOf(int virtualKey) {
    if (virtualKey >= kKeyF1 && virtualKey <= kKeyF12) return XK_F1 + (virtualKey - kKeyF1);
    return virtualKey == kKeyScrollLock ? XK_Scroll_Lock : XK_VoidSymbol;
}

class X11HotkeySystem final : public HotkeySystem, private QAbstractNativeEventFilter {
public:
    X11HotkeySystem() {
        // Asked by name: other platforms may offer the X11 interface too, without a connection.
        if (QGuiApplication::platformName() != "xcb") return;
        connection_ = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        qGuiApp->installNativeEventFilter(this);
    }

    ~X11HotkeySystem() override {
        while (!grabs_.empty()) UnregisterHotKey(grabs_.front().id);
    }

    Atom GlobalAddAtom(std::string_view name) override {
        if (!connection_) return XCB_ATOM_NONE;
        const auto cookie = xcb_intern_atom(connection_, false, name.size(), name.data());
        const auto reply = Owned(xcb_intern_atom_reply(connection_, cookie, nullptr));
        return reply ? reply->atom : Atom{XCB_ATOM_NONE};
    }

    bool RegisterHotKey(Atom id, int virtualKey) override {
        if (!connection_) return false;
        // To X the lock keys are modifiers, so "no modifiers" is one grab for each lock state.
        const uint16_t numLock = NumLockMask();
        const std::set<int> lockStates{0, XCB_MOD_MASK_LOCK, numLock, XCB_MOD_MASK_LOCK | numLock};

        const auto keycodes = KeycodesOf(KeysymOf(virtualKey));
        for (xcb_keycode_t keycode : keycodes) {
            for (uint16_t locks : lockStates) {
                if (!Succeeds(xcb_grab_key_checked(connection_, false, root_, locks, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
                    UnregisterHotKey(id);
                    return false;
                }
                grabs_.push_back({id, keycode, locks});
            }
        }
        return !keycodes.empty();
    }

    void UnregisterHotKey(Atom id) override {
        for (const Grab& grab : grabs_) {
            // Waiting for the answer means that the key is free when this returns.
            if (grab.id == id) {
                Succeeds(xcb_ungrab_key_checked(connection_, grab.keycode, root_, grab.locks));
            }
        }
        std::erase_if(grabs_, [id](const Grab& grab) { return grab.id == id; });
    }

private:
    struct Grab {
        Atom id;
        xcb_keycode_t keycode;
        uint16_t locks;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t" && IsHotkeyPress(message)) {
            // Queued: the handler may open dialogs, which must not run inside Qt's X event reader.
            QMetaObject::invokeMethod(
                &receiver_,
                [this] {
                    // The key may have been given back while the press waited.
                    if (!grabs_.empty() && OnHotKey) OnHotKey();
                },
                Qt::QueuedConnection);
        }
        // Qt has to see the press too: it takes the event's time stamp, without which the window
        // manager refuses to bring our window forward.
        return false;
    }

    bool IsHotkeyPress(const void* event) const {
        const auto* press = static_cast<const xcb_key_press_event_t*>(event);
        return press->response_type == XCB_KEY_PRESS && press->event == root_ &&
               std::ranges::count(grabs_, press->detail, &Grab::keycode) > 0;
    }

    bool Succeeds(xcb_void_cookie_t request) const {
        return !Owned(xcb_request_check(connection_, request));
    }

    std::set<xcb_keycode_t> KeycodesOf(xcb_keysym_t keysym) const {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
        const auto list = Owned(xcb_key_symbols_get_keycode(symbols, keysym));
        xcb_key_symbols_free(symbols);

        std::set<xcb_keycode_t> keycodes;
        for (auto* code = list.get(); code && *code != XCB_NO_SYMBOL; ++code)
            keycodes.insert(*code);
        return keycodes;
    }

    // 0 when no modifier is bound to NumLock.
    uint16_t NumLockMask() const {
        const auto cookie = xcb_get_modifier_mapping(connection_);
        const auto map = Owned(xcb_get_modifier_mapping_reply(connection_, cookie, nullptr));
        if (!map) return 0;
        const auto numLockKeys = KeycodesOf(XK_Num_Lock);
        const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(map.get());
        for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(map.get()); ++i) {
            if (numLockKeys.contains(keycodes[i])) return 1 << (i / map->keycodes_per_modifier);
        }
        return 0;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<Grab> grabs_;
    QObject receiver_;  // presses still queued die with it
};

}  // namespace

std::shared_ptr<HotkeySystem> MakeX11HotkeySystem() {
    return std::make_shared<X11HotkeySystem>();
}

}  // namespace sonavel
