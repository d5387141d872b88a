#include "platform/devtools/devtools_browser_windows.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <stdexcept>
#include <vector>

#include "platform/devtools/devtools_connection.h"
#include "platform/devtools/lone_surrogates.h"
#include "text/text.h"

namespace sonavel {
namespace {

using nlohmann::json;

constexpr char kObjectGroup[] = "sonavel";

json ParseJson(std::string text) {
    return json::parse(ReplaceLoneSurrogates(std::move(text)));
}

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

class DevToolsPage final : public WebBrowser {
public:
    DevToolsPage(DevToolsEndpoint endpoint, const std::string& id)
        : endpoint_(std::move(endpoint)), path_("/devtools/page/" + id) {}

    int FrameCount() override { return Evaluate("window.frames.length"); }
    std::string Url() override { return Evaluate("document.URL"); }
    std::string BodyHtml() override { return Evaluate("document.body.innerHTML"); }
    std::string FrameBodyHtml(int index) override {
        return Evaluate(
            Concat({"window.frames[", std::to_string(index), "].document.body.innerHTML"}));
    }

private:
    json Evaluate(const std::string& expression) {
        json result = Call(
            "Runtime.evaluate",
            {{"expression", expression}, {"returnByValue", true}, {"objectGroup", kObjectGroup}});
        if (result.contains("exceptionDetails")) {
            // Values come as copies, but an exception stays in the page until it is released.
            Call("Runtime.releaseObjectGroup", {{"objectGroup", kObjectGroup}});
            throw std::runtime_error("The browser cannot read " + expression);
        }
        return std::move(result.at("result").at("value"));
    }

    // Connects on demand: a tab that has gone away is a failed read, and so is one that timed
    // out, without spoiling the reads after it.
    json Call(const char* method, const json& params) {
        std::unique_ptr<DevToolsSocket> socket = std::move(socket_);
        if (!socket) socket = std::make_unique<DevToolsSocket>(endpoint_, path_);

        const int id = ++lastId_;
        socket->Send(json{{"id", id}, {"method", method}, {"params", params}}.dump());
        json answer;
        do {
            answer = ParseJson(socket->Receive());
        } while (answer.value("id", 0) != id);  // events carry no id

        socket_ = std::move(socket);
        if (answer.contains("error")) {
            throw std::runtime_error("The browser refuses: " +
                                     answer["error"].value("message", ""));
        }
        return std::move(answer.at("result"));
    }

    DevToolsEndpoint endpoint_;
    std::string path_;
    std::unique_ptr<DevToolsSocket> socket_;
    int lastId_ = 0;
};

class DevToolsPages final : public ShellWindows {
public:
    explicit DevToolsPages(DevToolsEndpoint endpoint) : endpoint_(std::move(endpoint)) {}

    int Count() override { return static_cast<int>(PageIds(endpoint_).size()); }

    std::unique_ptr<WebBrowser> Item(int index) override {
        const std::vector<std::string> ids = PageIds(endpoint_);
        if (index < 0 || index >= std::ssize(ids)) return nullptr;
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
