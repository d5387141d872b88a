#include "platform/devtools/devtools_browser_windows.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <optional>
#include <regex>
#include <semaphore>
#include <stdexcept>
#include <vector>

#include "platform/devtools/devtools_connection.h"
#include "platform/devtools/devtools_json.h"
#include "platform/devtools/devtools_page.h"

namespace sonavel {
namespace {

using nlohmann::json;

// Each of a capture's two passes asks once, and together they may lose a second to silent tabs.
constexpr std::chrono::milliseconds kFocusTimeLimit(450);

// The browser's listen backlog is 10, and a connection that it drops is retried only after a
// second.
constexpr int kMostWaitingConnections = 8;

std::optional<DevToolsEndpoint> ParseEndpoint(const std::string& setting,
                                              std::chrono::milliseconds timeLimit) {
    // A name, an IPv4 address or a bracketed IPv6 address, then the port.
    const std::regex form(R"((?:([\w.-]+)|\[([0-9A-Fa-f:.]+)\]):([1-9][0-9]{0,4}))");
    std::smatch match;
    if (!std::regex_match(setting, match, form) || std::stoi(match[3]) > 65535) return std::nullopt;
    return DevToolsEndpoint{match[match[1].matched ? 1 : 2], match[3], timeLimit};
}

// The ids of the tabs, the one used last at the end. None when no browser answers.
std::vector<std::string> PageIds(const DevToolsEndpoint& endpoint) {
    try {
        std::vector<std::string> ids;
        for (const json& target : ParseJson(FetchFromEndpoint(endpoint, "/json/list"))) {
            if (target.at("type") == "page") ids.insert(ids.begin(), target.at("id"));
        }
        return ids;
    } catch (const std::exception&) {
        return {};
    }
}

// Releases `turns` as soon as the connection no longer waits, however long the page then takes.
bool HasFocus(const DevToolsEndpoint& endpoint, const std::string& id,
              std::counting_semaphore<>& turns) {
    DevToolsPage page(endpoint, id);
    const bool connected = page.TryConnect();
    turns.release();
    try {
        return connected && page.HasFocus();
    } catch (const std::exception&) {
        return false;
    }
}

// The browser's order follows tab switches but not the focus going from window to window, so the
// pages are asked, the one used last first. Side by side, because one with an open alert() does not
// answer.
void MoveFocusedPageLast(DevToolsEndpoint endpoint, std::vector<std::string>& ids) {
    if (ids.size() < 2) return;
    endpoint.deadline = std::chrono::steady_clock::now() + kFocusTimeLimit;
    std::counting_semaphore<> turns(kMostWaitingConnections);
    std::vector<std::future<bool>> answers;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        turns.acquire();
        if (std::chrono::steady_clock::now() >= endpoint.deadline) break;
        answers.push_back(std::async(std::launch::async, HasFocus, endpoint, *id, std::ref(turns)));
    }
    for (size_t i = 0; i < answers.size(); ++i) {
        if (!answers[i].get()) continue;
        std::rotate(ids.end() - i - 1, ids.end() - i, ids.end());
        return;
    }
}

class DevToolsPages final : public ShellWindows {
public:
    explicit DevToolsPages(DevToolsEndpoint endpoint) : endpoint_(std::move(endpoint)) {}

    int Count() override { return static_cast<int>(PageIds(endpoint_).size()); }

    std::unique_ptr<WebBrowser> Item(int index) override {
        std::vector<std::string> ids = PageIds(endpoint_);
        if (index < 0 || index >= std::ssize(ids)) return nullptr;
        MoveFocusedPageLast(endpoint_, ids);
        return std::make_unique<DevToolsPage>(endpoint_, ids[index]);
    }

private:
    DevToolsEndpoint endpoint_;
};

}  // namespace

std::string DevToolsBrowserWindows::ConfiguredEndpoint() {
    const char* setting = std::getenv("SONAVEL_DEVTOOLS");
    return setting && *setting ? setting : "127.0.0.1:9222";
}

DevToolsBrowserWindows::DevToolsBrowserWindows(std::string endpoint,
                                               std::chrono::milliseconds timeLimit)
    : endpoint_(std::move(endpoint)), timeLimit_(timeLimit) {}

bool DevToolsBrowserWindows::AnyWindowExists() {
    const auto endpoint = ParseEndpoint(endpoint_, timeLimit_);
    return endpoint && !PageIds(*endpoint).empty();
}

std::unique_ptr<ShellWindows> DevToolsBrowserWindows::CreateShellWindows() {
    const auto endpoint = ParseEndpoint(endpoint_, timeLimit_);
    if (!endpoint) {
        throw std::invalid_argument("SONAVEL_DEVTOOLS must be host:port, not " + endpoint_);
    }
    return std::make_unique<DevToolsPages>(*endpoint);
}

}  // namespace sonavel
