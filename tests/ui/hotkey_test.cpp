#include <gmock/gmock.h>

#include "platform/x11/x11_hotkey_system.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

using Keys = std::vector<int>;

const std::string kFailure =
    "message: 단축키 설정 실패!!\r\n\r\n다른 프로그램이 사용중일 수 있습니다.\r\n\r\n단축키를 직접 "
    "선택해주세요.";

class Hotkey : public WindowTest {
protected:
    void OpenWhileOthersHold(std::set<int> keys) {
        fakes.hotkeys.heldByOthers = std::move(keys);
        fakes.hotkeys.registered.clear();
        fakes.dialogs.shown.clear();
        Open();
    }

    void Set(const std::string& text) {
        fakes.dialogs.shown.clear();
        w->cbHotkey->SetText(text);
        Click(w->btSetHotkey);
    }

    void ExpectState(const Keys& keys, const std::string& text, const Texts& messages) {
        Keys registered;
        for (const auto& [id, key] : fakes.hotkeys.registered) registered.push_back(key);
        EXPECT_EQ(registered, keys) << text;
        EXPECT_EQ(w->cbHotkey->Text(), text);
        EXPECT_EQ(w->cbHotkey->isEnabled(), keys.empty()) << text;
        EXPECT_EQ(w->btSetHotkey->isEnabled(), keys.empty()) << text;
        EXPECT_EQ(fakes.dialogs.shown, messages) << text;
    }
};

TEST_F(Hotkey, StartUpTakesF12OrElseF10) {
    const struct {
        std::set<int> held;
        Keys registered;
        std::string text;
        Texts messages;
    } cases[] = {
        {{}, {123}, "F12", {}},
        {{123}, {121}, "F10", {}},
        {{123, 121}, {}, "선택", {kFailure}},
    };
    for (const auto& c : cases) {
        OpenWhileOthersHold(c.held);
        ExpectState(c.registered, c.text, c.messages);
    }
}

TEST_F(Hotkey, SetRegistersOnlyAnExactKeyName) {
    const std::pair<std::string, Keys> cases[] = {
        {"F1", {112}}, {"F2", {113}}, {"  F3  ", {114}}, {"F4", {115}},  {"F6", {117}},
        {"F7", {118}}, {"F8", {119}}, {"F9", {120}},     {"F10", {121}}, {"Scroll Lock", {145}},
        {"f3", {}},    {"F5", {}},    {"F11", {}},       {"F12", {}},    {"", {}},
        {"선택", {}},  {"   ", {}},
    };
    for (const auto& [text, keys] : cases) {
        OpenWhileOthersHold({123, 121});
        fakes.hotkeys.heldByOthers.clear();
        Set(text);
        ExpectState(keys, text, {});
    }
}

TEST_F(Hotkey, AHeldKeyShowsTheMessageAndAFreeOneSucceedsAfterwards) {
    OpenWhileOthersHold({123, 121, 112});
    Set("F1");
    ExpectState({}, "F1", {kFailure});
    Set("F2");
    ExpectState({113}, "F2", {});
}

TEST_F(Hotkey, CloseReleasesTheProgramsIdentifierWhetherOrNotAKeyWasRegistered) {
    for (const std::set<int>& held : {std::set<int>{}, {123, 121}}) {
        OpenWhileOthersHold(held);
        fakes.hotkeys.released.clear();
        w->close();
        EXPECT_EQ(fakes.hotkeys.released, std::vector{fakes.hotkeys.atoms.at("ui_tests")});
        EXPECT_THAT(fakes.hotkeys.registered, testing::IsEmpty());
    }
}

TEST_F(Hotkey, HelpNamesTheKey) {
    for (const std::string key : {"F12", "선택"}) {
        OpenWhileOthersHold(key == "F12" ? std::set<int>{} : std::set{123, 121});
        Click(w->Label2);
        EXPECT_EQ(
            fakes.dialogs.shown.back(),
            "message: 먼저 벅스뮤직, 뮤즈캐스트, MAXMP3등의 음악사이트에서\r\n\r\n주소를 가져오고 "
            "싶은 음악을 재생시킵니다.\r\n\r\n충분히 재생기가 떴다 싶으시면 재생기에서 단축키(" +
                key +
                ")를 누릅니다.\r\n\r\n(꼭!! 충분히 재생기가 열어졌을 때 눌러야 "
                "합니다.)\r\n\r\n그러면 그 노래의 주소가 자동으로 입력된 것이 보일겁니다.   "
                "\r\n\r\n또한 3가지의 음악 재생용 태그도 자동으로 생성해 줍니다.\r\n\r\n버튼만 "
                "누르면... ^^");
    }
}

TEST_F(Hotkey, WithoutX11EveryRegistrationFails) {
    ports.hotkeys = MakeX11HotkeySystem();
    Open();
    ExpectState({}, "선택", {kFailure});
    Set("F1");
    ExpectState({}, "F1", {kFailure});
    EXPECT_TRUE(w->close());
}

}  // namespace

}  // namespace sonavel
