/*
 * Checks the X11 hotkey system on a real X server, where xdotool types the keys and a rival client
 * has the focus and competes for grabs. The fixture counts deliveries through OnHotKey, which two
 * tests replace with handlers of their own. What is held or released shows from both sides: in the
 * presses that arrive, and in whether the rival can grab the key.
 */
#include <X11/keysym.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "e2e/rival_client.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/x11/x11_hotkey_system.h"
#include "support/child_process.h"

namespace sonavel {

namespace {

class X11Hotkey : public testing::Test {
protected:
    X11Hotkey() {
        hotkeys->OnHotKey = [this] { ++presses; };
    }

    // Presses the keys in order; the last one is meant to be the only hotkey among them.
    void ExpectOnePress(std::vector<std::string> keys) {
        presses = 0;
        keys.insert(keys.begin(), {"xdotool", "key"});
        RunCommand(keys);
        EXPECT_TRUE(WaitFor([&] { return presses > 0; })) << keys.back();
        EXPECT_EQ(presses, 1) << keys.back();
    }

    RivalClient rival;
    std::shared_ptr<HotkeySystem> hotkeys = MakeX11HotkeySystem();
    Atom id = hotkeys->GlobalAddAtom("sonavel");
    int presses = 0;
};

TEST_F(X11Hotkey, IsDeliveredInEveryLockStateWhileAnotherWindowHasTheFocus) {
    ASSERT_TRUE(hotkeys->RegisterHotKey(id, kKeyF12));
    ExpectOnePress({"F11", "ctrl+F12", "F12"});
    // Each lock key toggles, so from both off the rounds run with Num Lock, with both, with Caps
    // Lock and with neither.
    for (const char* lock : {"Num_Lock", "Caps_Lock", "Num_Lock", "Caps_Lock"})
        ExpectOnePress({lock, "F12"});
}

TEST_F(X11Hotkey, MapsVirtualKeyCodes) {
    const std::pair<int, const char*> keys[] = {{112, "F1"}, {120, "F9"}, {145, "Scroll_Lock"}};
    for (const auto& [code, name] : keys) {
        ASSERT_TRUE(hotkeys->RegisterHotKey(id, code));
        ExpectOnePress({name});
        // Released before the next round, so that the id holds one key at a time.
        hotkeys->UnregisterHotKey(id);
    }
}

TEST_F(X11Hotkey, FailsForAKeyThatARivalHoldsAndGivesBackWhatItTook) {
    // Only the combination with Caps Lock is taken, so plain F12 is still free when the
    // registration is tried.
    ASSERT_TRUE(rival.Grab(XK_F12, XCB_MOD_MASK_LOCK));
    EXPECT_FALSE(hotkeys->RegisterHotKey(id, kKeyF12));
    // Succeeds only if the failed registration has not kept plain F12.
    EXPECT_TRUE(rival.Grab(XK_F12));

    ASSERT_TRUE(hotkeys->RegisterHotKey(id, kKeyF10));
    ExpectOnePress({"F12", "F10"});
    EXPECT_FALSE(rival.Grab(XK_F10));
    // The same name must give the same atom again, or this would not release the key.
    hotkeys->UnregisterHotKey(hotkeys->GlobalAddAtom("sonavel"));
    // A grab for any modifier fails if another client holds even one combination, so this shows
    // that all of them were released.
    EXPECT_TRUE(rival.Grab(XK_F10, XCB_MOD_MASK_ANY));
}

TEST_F(X11Hotkey, APressThatStillWaitsIsDroppedWithTheKey) {
    ASSERT_TRUE(hotkeys->RegisterHotKey(id, kKeyF12));
    hotkeys->OnHotKey = [&] {
        ++presses;
        hotkeys->UnregisterHotKey(id);
    };
    // No events are dispatched meanwhile, as during a capture.
    ASSERT_EQ(std::system("xdotool key F12 F12"), 0);
    hotkeys->GlobalAddAtom("sonavel");  // a round trip, behind which both presses have arrived
    ASSERT_TRUE(WaitFor([&] { return presses > 0; }));
    // Gives a second press that was left waiting its chance to be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(X11Hotkey, IsDeliveredInsideAMessageBox) {
    ASSERT_TRUE(hotkeys->RegisterHotKey(id, kKeyF12));
    hotkeys->OnHotKey = [&] {
        // Counted before the box opens, because the second call runs nested inside the first one's
        // ShowWarning and closes its box.
        if (++presses == 2) return void(QApplication::activeModalWidget()->close());
        // Even inside a box that the first press has opened.
        QTimer::singleShot(0, [] { RunCommand({"xdotool", "key", "F12"}); });
        QtDialogs().ShowWarning("open");
    };
    RunCommand({"xdotool", "key", "F12"});
    EXPECT_TRUE(WaitFor([&] { return presses == 2; }));
}

}  // namespace

}  // namespace sonavel
