// The play and stop buttons.
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

void TfrmMain::Panel4Click() {
    // A blank field ends the click here, before anything is stopped, so a sound that is playing
    // goes on.
    if (IsBlank(edurl->Text())) {
        ports_.dialogs->ShowMessage(
            "URL에 주소가 입력되거나 리스트에서 주소를 선택하시기 바랍니다.");
        return;
    }
    mp.Stop();
    mp.Open(RefInAddressField().requestAddress);
}

void TfrmMain::Panel5Click() {
    mp.Stop();
}

}  // namespace sonavel
