/*
 * Fakes for the player, the shell and the temporary folder, which record their calls or return a
 * path that the test sets.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media_player.h"
#include "platform/shell.h"
#include "platform/temp_folder.h"
#include "text/text.h"

namespace sonavel {

class FakeMediaPlayer final : public MediaPlayer {
public:
    void Stop() override {
        // Thrown before the call is recorded, so calls holds only the stops that succeeded.
        if (failsToStop) throw std::runtime_error("The player is stuck");
        calls.emplace_back("stop");
    }

    // Shares one list with Stop, so a test can check the order of stopping and opening.
    void Open(std::string_view address) override { calls.push_back(Concat({"open ", address})); }

    bool failsToStop = false;
    std::vector<std::string> calls;
};

class FakeShell final : public Shell {
public:
    void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
    void OpenFile(std::string_view path) override { files.emplace_back(path); }

    std::vector<std::string> addresses;
    std::vector<std::string> files;
};

class FakeTempFolder final : public TempFolder {
public:
    std::string Path() override { return path; }

    std::string path;
};

}  // namespace sonavel
