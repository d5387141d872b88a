#include "platform/devtools/devtools_page.h"

#include <stdexcept>

#include "platform/devtools/devtools_json.h"
#include "text/text.h"

namespace sonavel {
namespace {

using nlohmann::json;

// Of our isolated world and of our group of objects in the page.
constexpr char kOwnName[] = "sonavel";

struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace

DevToolsPage::DevToolsPage(DevToolsEndpoint endpoint, std::string id)
    : endpoint_(std::move(endpoint)), id_(std::move(id)) {}

int DevToolsPage::FrameCount() {
    return Evaluate("window.frames.length");
}

std::string DevToolsPage::Url() {
    return Evaluate("document.URL");
}

std::string DevToolsPage::BodyHtml() {
    return Evaluate("document.body.innerHTML");
}

std::string DevToolsPage::FrameBodyHtml(int index) {
    return Evaluate(Concat({"window.frames[", std::to_string(index), "].document.body.innerHTML"}));
}

bool DevToolsPage::TryConnect() {
    try {
        socket_ = NewSocket();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DevToolsPage::HasFocus() {
    return Evaluate("document.hasFocus()");
}

std::unique_ptr<DevToolsSocket> DevToolsPage::NewSocket() const {
    return std::make_unique<DevToolsSocket>(endpoint_, "/devtools/page/" + id_);
}

json DevToolsPage::Evaluate(const std::string& expression) {
    json result;
    try {
        result = EvaluateInIsolatedWorld(expression);
    } catch (const Refusal&) {
        // The page has navigated between our two calls and taken the world with it.
        result = EvaluateInIsolatedWorld(expression);
    }
    if (result.contains("exceptionDetails")) {
        // Values come as copies, but an exception stays in the page until it is released.
        Call("Runtime.releaseObjectGroup", {{"objectGroup", kOwnName}});
        throw std::runtime_error("The browser cannot read " + expression);
    }
    return std::move(result.at("result").at("value"));
}

// In the page's own world, `var length` or <form name="body"> would hide the real members. Ours
// ends with its document, so every read asks for it; the browser reuses the one of that name.
json DevToolsPage::EvaluateInIsolatedWorld(const std::string& expression) {
    const json world =
        Call("Page.createIsolatedWorld", {{"frameId", id_}, {"worldName", kOwnName}});
    return Call("Runtime.evaluate", {{"expression", expression},
                                     {"contextId", world.at("executionContextId")},
                                     {"returnByValue", true},
                                     {"objectGroup", kOwnName}});
}

// Connects on demand: a tab that has gone away is a failed read, and so is one that timed out,
// without spoiling the reads after it.
json DevToolsPage::Call(const char* method, const json& params) {
    std::unique_ptr<DevToolsSocket> socket = std::move(socket_);
    if (!socket) socket = NewSocket();

    const int call = ++lastCall_;
    socket->Send(json{{"id", call}, {"method", method}, {"params", params}}.dump());
    json answer;
    do {
        answer = ParseJson(socket->Receive());
    } while (answer.value("id", 0) != call);  // events carry no id

    socket_ = std::move(socket);
    if (answer.contains("error")) {
        throw Refusal("The browser refuses: " + answer["error"].value("message", ""));
    }
    return std::move(answer.at("result"));
}

}  // namespace sonavel
