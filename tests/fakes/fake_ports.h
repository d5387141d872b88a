#pragma once

#include <memory>

#include "fakes/fake_browser_windows.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_hotkey_system.h"
#include "fakes/fake_http_clients.h"
#include "platform/ports.h"

namespace sonavel {

// A fake of every port. It has to outlive the window that gets its bundle.
struct FakePorts {
    FakeHotkeySystem hotkeys;
    FakeBrowserWindows browser;
    FakePlaylistClient playlistClient;
    FakeDownloadClient downloadClient;
    FakeMediaPlayer mediaPlayer;
    FakeFolderDialog folderDialog;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeTempFolder tempFolder;

    Ports Bundle() {
        const auto lend = [](auto& fake) {
            return std::shared_ptr<std::decay_t<decltype(fake)>>(&fake, [](auto*) {});
        };
        return {lend(hotkeys),        lend(browser),     lend(playlistClient),
                lend(downloadClient), lend(mediaPlayer), lend(folderDialog),
                lend(dialogs),        lend(shell),       lend(tempFolder)};
    }
};

}  // namespace sonavel
