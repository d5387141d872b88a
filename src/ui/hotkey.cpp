// Registering and releasing the global hotkey, and the usage help that names it.
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

namespace {

struct NamedKey {
    std::string_view name;
    int virtualKey;
};

constexpr NamedKey kStartUpKeys[] = {{"F12", kKeyF12}, {"F10", kKeyF10}};

constexpr NamedKey kChoosableKeys[] = {
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115},      {"F6", 117},
    {"F7", 118}, {"F8", 119}, {"F9", 120}, {"F10", kKeyF10}, {"Scroll Lock", kKeyScrollLock},
};

constexpr std::string_view kHotkeyFailure =
    "단축키 설정 실패!!\r\n\r\n"
    "다른 프로그램이 사용중일 수 있습니다.\r\n\r\n"
    "단축키를 직접 선택해주세요.";

Atom HotkeyIdentifier(HotkeySystem& hotkeys) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return hotkeys.GlobalAddAtom(program.fileName().toStdString());
}

}  // namespace

void TfrmMain::RegisterStartUpHotkey() {
    for (const NamedKey& key : kStartUpKeys) {
        if (TryHotkey(key.virtualKey)) {
            cbHotkey->SetText(key.name);
            return;
        }
    }
    ports_.dialogs->ShowMessage(kHotkeyFailure);
}

void TfrmMain::RegisterChosenHotkey() {
    const std::string text = cbHotkey->Text();
    const auto* key = std::ranges::find(kChoosableKeys, Trim(text), &NamedKey::name);
    if (key == std::end(kChoosableKeys)) return;
    if (!TryHotkey(key->virtualKey)) ports_.dialogs->ShowMessage(kHotkeyFailure);
}

// A registered key stays for the rest of the run; the disabled controls are what says so.
bool TfrmMain::TryHotkey(int virtualKey) {
    if (!ports_.hotkeys->RegisterHotKey(HotkeyIdentifier(*ports_.hotkeys), virtualKey))
        return false;
    cbHotkey->setEnabled(false);
    btSetHotkey->setEnabled(false);
    return true;
}

void TfrmMain::ReleaseHotkey() {
    ports_.hotkeys->UnregisterHotKey(HotkeyIdentifier(*ports_.hotkeys));
}

void TfrmMain::btSetHotkeyClick() {
    RegisterChosenHotkey();
}

void TfrmMain::Label2Click() {
    ports_.dialogs->ShowMessage(Concat({
        "먼저 벅스뮤직, 뮤즈캐스트, MAXMP3등의 음악사이트에서\r\n\r\n"
        "주소를 가져오고 싶은 음악을 재생시킵니다.\r\n\r\n"
        "충분히 재생기가 떴다 싶으시면 재생기에서 단축키(",
        cbHotkey->Text(),
        ")를 누릅니다.\r\n\r\n"
        "(꼭!! 충분히 재생기가 열어졌을 때 눌러야 합니다.)\r\n\r\n"
        "그러면 그 노래의 주소가 자동으로 입력된 것이 보일겁니다.   \r\n\r\n"
        "또한 3가지의 음악 재생용 태그도 자동으로 생성해 줍니다.\r\n\r\n"
        "버튼만 누르면... ^^",
    }));
}

}  // namespace sonavel
