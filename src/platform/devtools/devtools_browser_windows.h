#pragma once

#include <chrono>
#include <string>

#include "platform/browser_windows.h"

namespace sonavel {

// The tabs of a Chromium that runs with remote debugging.
class DevToolsBrowserWindows final : public BrowserWindows {
public:
    // The environment variable SONAVEL_DEVTOOLS, or else "127.0.0.1:9222".
    static std::string ConfiguredEndpoint();

    // `endpoint` is "host:port". Every read needs a time limit: an open alert() blocks its page.
    explicit DevToolsBrowserWindows(std::string endpoint = ConfiguredEndpoint(),
                                    std::chrono::milliseconds timeLimit = std::chrono::seconds(5));

    bool AnyWindowExists() override;

    // Throws when the endpoint is malformed.
    std::unique_ptr<ShellWindows> CreateShellWindows() override;

private:
    std::string endpoint_;
    std::chrono::milliseconds timeLimit_;
};

}  // namespace sonavel
