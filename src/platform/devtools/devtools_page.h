#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/browser_windows.h"
#include "platform/devtools/devtools_connection.h"

namespace sonavel {

// One tab, read out of reach of its own scripts.
class DevToolsPage final : public WebBrowser {
public:
    DevToolsPage(DevToolsEndpoint endpoint, std::string id);

    int FrameCount() override;
    std::string Url() override;
    std::string BodyHtml() override;
    std::string FrameBodyHtml(int index) override;

    // Connects now instead of at the first read. False when that fails.
    bool TryConnect();

    // Whether the keyboard focus is in this page or in one of its frames.
    bool HasFocus();

private:
    std::unique_ptr<DevToolsSocket> NewSocket() const;
    nlohmann::json Evaluate(const std::string& expression);
    nlohmann::json EvaluateInIsolatedWorld(const std::string& expression);
    nlohmann::json Call(const char* method, const nlohmann::json& params);

    DevToolsEndpoint endpoint_;
    std::string id_;
    std::unique_ptr<DevToolsSocket> socket_;
    int lastCall_ = 0;
};

}  // namespace sonavel
