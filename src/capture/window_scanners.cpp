// The page scanners as methods of the main window.
#include "capture/collectors.h"
#include "capture/embed_scanner.h"
#include "ui/main_window.h"

namespace sonavel {

std::string TfrmMain::ExtractSrcAttribute(std::string_view page, std::string_view startMarker,
                                          std::string_view endMarker) {
    return sonavel::ExtractSrcAttribute(page, startMarker, endMarker);
}

void TfrmMain::CollectMediaBetween(std::string_view text, std::string_view startMarker,
                                   std::string_view endMarker, TStrings& list) {
    sonavel::CollectMediaBetween(text, startMarker, endMarker, list);
}

void TfrmMain::CollectBetween(std::string_view text, std::string_view startMarker,
                              std::string_view endMarker, TStrings& list) {
    sonavel::CollectBetween(text, startMarker, endMarker, list);
}

}  // namespace sonavel
