#pragma once

#include "support/log_lines.h"
#include "support/window_test.h"

namespace sonavel {

// A window whose folder dialog answers with a fresh folder.
class DownloadTest : public WindowTest {
protected:
    void SetUp() override {
        fakes.folderDialog.answer = folder.Path();
        Open();
    }

    void Download(const std::string& address) {
        w->edurl->SetText(address);
        Click(w->btDownload);
    }

    void DownloadAll(const Texts& addresses) {
        Fill(*w->capList, addresses);
        Click(w->Panel7);
    }

    std::string Downloading(const std::string& name) const {
        return DownloadingLine(folder.Path(name));
    }

    TestFolder folder;
};

}  // namespace sonavel
