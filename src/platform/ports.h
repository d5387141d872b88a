#pragma once

#include <memory>

#include "platform/browser_windows.h"
#include "platform/dialogs.h"
#include "platform/download_client.h"
#include "platform/folder_dialog.h"
#include "platform/hotkey_system.h"
#include "platform/media_player.h"
#include "platform/playlist_client.h"
#include "platform/shell.h"
#include "platform/temp_folder.h"

namespace sonavel {

// Everything the main window needs from the platform. None of these may be null.
struct Ports {
    std::shared_ptr<HotkeySystem> hotkeys;
    std::shared_ptr<BrowserWindows> browser;
    std::shared_ptr<PlaylistClient> playlistClient;
    std::shared_ptr<DownloadClient> downloadClient;
    std::shared_ptr<MediaPlayer> mediaPlayer;
    std::shared_ptr<FolderDialog> folderDialog;
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<TempFolder> tempFolder;
};

}  // namespace sonavel
