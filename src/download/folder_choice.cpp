// The folder that all downloads go into.
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

std::string TfrmMain::BrowseForFolder(WindowHandle owner) {
    return ports_.folderDialog->Browse(owner, "다운로드 폴더를 지정하세요.");
}

// Cancelling also forgets the folder chosen before.
void TfrmMain::Panel6Click() {
    const std::string folder = BrowseForFolder(this);
    state.DownloadFolder = folder.empty() ? "" : WithTrailingSlash(folder);
}

// Asks for a folder when none is chosen. False when there is still none.
bool TfrmMain::RequireDownloadFolder() {
    if (state.DownloadFolder.empty()) Panel6Click();
    return !state.DownloadFolder.empty();
}

}  // namespace sonavel
