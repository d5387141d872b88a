#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "text/media_ref.h"

namespace sonavel {

// What the program remembers outside its controls. Nothing is kept between runs.
struct ModuleState {
    // Set while the next browser read takes the top document, clear while it takes the frames.
    bool FirstPass = false;
    // The page text of the current capture pass.
    std::string PageSource;
    // The refs of the playlists that the last capture resolved.
    std::deque<MediaRef> CapturedRefs;

    // Ends in "/"; empty while no folder is chosen.
    std::string DownloadFolder;
    // The full path of the file being downloaded.
    std::string TargetFile;
    // Files are named after the playlist's titles.
    bool TitleNaming = false;
    // A completed download is followed by the next one of the queue.
    bool BatchMode = false;
    // The number of the current download within its command, from 1.
    int32_t BatchIndex = 0;
};

}  // namespace sonavel
