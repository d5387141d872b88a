/*
 * Bundles one real backend for each port. The initialisers run from top to bottom, so when the
 * media player throws, the backends made before it are released and the error reaches the caller.
 * The dialogs made here are separate from those that main() uses to report such a failure.
 */
#include "app/real_ports.h"

#include "platform/curl/curl_download_client.h"
#include "platform/curl/curl_playlist_client.h"
#include "platform/devtools/devtools_browser_windows.h"
#include "platform/mpv/mpv_player.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/x11/x11_hotkey_system.h"

namespace sonavel {

Ports MakeRealPorts() {
    return {
        .hotkeys = MakeX11HotkeySystem(),
        .browser = std::make_shared<DevToolsBrowserWindows>(),
        .playlistClient = std::make_shared<CurlPlaylistClient>(),
        .downloadClient = std::make_shared<CurlDownloadClient>(),
        .mediaPlayer = std::make_shared<MpvPlayer>(),
        .folderDialog = std::make_shared<QtFolderDialog>(),
        .dialogs = std::make_shared<QtDialogs>(),
        .shell = std::make_shared<QtShell>(),
        .tempFolder = std::make_shared<QtTempFolder>(),
    };
}

}  // namespace sonavel
