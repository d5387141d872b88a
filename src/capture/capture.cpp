// What the hotkey does, and the two handlers that work on its results.
#include "capture/address_rules.h"
#include "capture/embed_scanner.h"
#include "capture/param_scanner.h"
#include "text/text.h"
#include "text/utf8.h"
#include "ui/main_window.h"
#include "ui/size_presets.h"

namespace sonavel {

namespace {

constexpr size_t kShortestAddress = 6;

// Stricter than IsMediaAddress, which is content with "htt".
bool IsUsableAddress(std::string_view text) {
    const std::string_view address = Trim(text);
    return CharacterCount(address) >= kShortestAddress &&
           (address.starts_with("mms") || address.starts_with("http"));
}

}  // namespace

// A second capture can run inside this one, while the reader's warning box is open.
void TfrmMain::WMHotKey() {
    capList->Clear();
    Logbox->Clear();
    frmSrc->mmmsrc->Clear();
    nl.Clear();

    if (!ports_.browser->AnyWindowExists()) {
        AddLog(" ▶ 브라우저가 실행중이지 않을경우 사운드 퍼오기 기능은 동작할 수 없습니다.");
        return;
    }

    // Not before the test above, which leaves the address field as it is.
    state.CapturedRefs.clear();
    // The last capture may have ended in an error between its passes.
    state.FirstPass = true;

    bool found = CapturePass();
    if (!found && !state.FirstPass) {
        AddLog(" ▶ 일반 문서 탐색 실패.. 프레임 탐색 시작...");
        found = CapturePass();
    }

    if (found) {
        AddLog(" ▶ 주소 불러오기에 성공하였습니다.");
        raise();
        activateWindow();
    } else {
        AddLog(" ▶ 정보를 추출할 수 없는 재생기 형식이거나 정상적인 음악 재생창이 아닙니다.");
        edurl->clear();
    }
    state.FirstPass = true;
}

// Reads the browser once and leaves what it finds in edurl. True when that is an address.
bool TfrmMain::CapturePass() {
    state.PageSource = ReadBrowserSource();
    edurl->clear();

    const ScanContext context{state.FirstPass, std::bind_front(&TfrmMain::AddLog, this)};
    TakeAddress(NormalizeMediaAddress(FindParamAddress(state.PageSource, context), context));
    if (!IsMediaAddress(edurl->Text())) {
        TakeAddress(
            NormalizeMediaAddress(CollectEmbedAddresses(state.PageSource, *capList), context));
    }
    return IsUsableAddress(edurl->Text());
}

// Puts the address into edurl, resolved unless the user wants addresses as they were found.
void TfrmMain::TakeAddress(const std::string& address) {
    edurl->SetText(address);
    if (!rbt->isChecked() && IsPageAddress(address)) edurl->SetText(ResolveRealAddress(address));
}

void TfrmMain::capListClick() {
    if (const int selected = capList->ItemIndex(); selected >= 0) {
        edurl->SetText(capList->Get(selected));
    }
}

// Checking a radio button unchecks the others of its group.
void TfrmMain::pnNewClick() {
    capList->Clear();
    edurl->clear();
    msrc->Clear();
    rb_bg->setChecked(true);
    cbhide->setChecked(false);
    edw->SetText(kDefaultSize.width);
    edh->SetText(kDefaultSize.height);
    cbsize->SetText(kDefaultSize.name);
    cb_autoplay->setChecked(true);
    rb_once->setChecked(true);
    rbr->setChecked(true);
}

}  // namespace sonavel
