// Log lines begin with " ▶ "; one that continues the line before it begins with five blanks.
#include "ui/main_window.h"

namespace sonavel {

void TfrmMain::AddLog(std::string_view text) {
    Logbox->Add(text);
    Logbox->SetItemIndex(Logbox->Count() - 1);
}

}  // namespace sonavel
