// The download button, the download-all button, and dropping the rest of a batch.
#include "capture/address_rules.h"
#include "settings.h"
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

void TfrmMain::AskTitleNaming() {
    const bool titlesAvailable = nl.Count() > 0 && Contains(edurl->Text(), FirstServiceDomain);
    state.TitleNaming =
        titlesAvailable &&
        ports_.dialogs->AskYesNo(
            this, "파일이름 자동 입력기능",
            "다운로드 하고자 하는 파일은 방금 벅스에서 추출된 뮤직파일이므로,\r\n\r\n"
            "파일이름을 \" [가수]노래이름.asf \"로 저장할 수 있습니다.\r\n\r\n"
            "이 이름을 사용하시겠습니까?");
}

void TfrmMain::btDownloadClick() {
    if (TransferRuns()) return;
    AskTitleNaming();
    dnUrl = RefInAddressField();
    state.BatchIndex = 1;
    ShowCounter(1);

    if (IsPageAddress(dnUrl.address)) {
        ports_.dialogs->ShowMessage("실 주소로 입력된 미디어만 다운받으실 수 있습니다.");
    } else if (!IsMediaAddress(dnUrl.address)) {
        ports_.dialogs->ShowMessage("올바른 URL이 아닙니다.");
    } else {
        state.BatchMode = false;
        CheckAndStartDownload();
    }
}

void TfrmMain::Panel7Click() {
    if (TransferRuns() || capList->Count() == 0) return;
    AskTitleNaming();
    if (!RequireDownloadFolder()) return;
    // The hotkey works while those dialogs are open, and a capture may have emptied the list.
    if (capList->Count() == 0) return;

    // A copy, titles included: the batch does not depend on what later captures find.
    TmpList = ListedRefs();
    state.BatchMode = true;
    state.BatchIndex = 0;
    TakeNextOfBatch();
    StartDownload();
}

// A running transfer goes on and becomes the batch's last.
void TfrmMain::Shape11ContextPopup() {
    pnCount->SetCaption("");
    TmpList.clear();
}

}  // namespace sonavel
