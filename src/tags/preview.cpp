// Shows the tag in the user's browser.
#include "platform/file_stream.h"
#include "tags/preview_page.h"
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

namespace {

// The port leaves open whether its path ends in a slash; here it gets one, so a file name can
// follow directly.
std::string GetTempDir(TempFolder& tempFolder) {
    const std::string path = tempFolder.Path();
    if (path.empty()) throw std::runtime_error("There is no temporary folder");
    return WithTrailingSlash(path);
}

}  // namespace

void TfrmMain::Panel2Click() {
    // BuildTag returns nothing, so without this check an empty field would still lead to a
    // preview.
    if (!RequireAddress()) return;
    BuildTag();

    const std::string page = PreviewPageBytes(msrc->Text());
    const std::string path = GetTempDir(*ports_.tempFolder) + "preview.htm";
    TFileStream(path).Write(page);
    ports_.shell->OpenFile(path);
}

}  // namespace sonavel
