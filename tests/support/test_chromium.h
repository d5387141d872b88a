#pragma once

#include <string>

#include "support/child_process.h"
#include "support/test_folder.h"

namespace sonavel {

// While "/never" is not answered, this blocks its page as an open alert() does.
inline constexpr char kBlockingScript[] =
    "setTimeout(() => { const r = new XMLHttpRequest; r.open('GET', '/never', false); r.send(); })";

// A real browser with a profile of its own and remote debugging on a free loopback port.
class TestChromium {
public:
    enum class Display { None, X11 };

    explicit TestChromium(Display display = Display::None);

    // "127.0.0.1:<port>"
    std::string Endpoint() const { return "127.0.0.1:" + port_; }

    // Opens a tab in front and waits until its page, frames included, has loaded. Returns its id.
    std::string Open(const std::string& url) const;

    // The user switches to that tab.
    void Activate(const std::string& id) const;

    // Runs a script in that tab and returns the browser's JSON answer.
    std::string Evaluate(const std::string& id, const std::string& script) const;

private:
    std::string Command(const std::string& path) const;

    TestFolder profile_;
    ChildProcess process_;
    std::string port_;
};

}  // namespace sonavel
