#include "support/test_chromium.h"

#include <unistd.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "platform/devtools/devtools_connection.h"
#include "text/text.h"

namespace sonavel {

namespace {

std::vector<std::string> CommandLine(const TestFolder& profile, TestChromium::Display display) {
    std::vector<std::string> command{
        "env",
        "TMPDIR=" + profile.Path(),
        "chromium",
        display == TestChromium::Display::None ? "--headless" : "--ozone-platform=x11",
        "--password-store=basic",
        "--disable-popup-blocking",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
        "--user-data-dir=" + profile.Path(),
        "--remote-debugging-address=127.0.0.1",
        "--remote-debugging-port=0",
        "about:blank"};
    if (geteuid() == 0) command.emplace_back("--no-sandbox");
    return command;
}

}  // namespace

TestChromium::TestChromium(Display display)
    : process_(CommandLine(profile_, display), profile_.Path("log")) {
    std::string portFile;
    const bool listening = WaitFor(
        [&] { return Contains(portFile = ReadFile(profile_.Path("DevToolsActivePort")), "\n"); });
    port_ = portFile.substr(0, portFile.find('\n'));
    if (!listening || !WaitFor([&] { return Contains(Command("list"), "about:blank"); })) {
        throw std::runtime_error("Chromium did not start: " + ReadFile(profile_.Path("log")));
    }
}

std::string TestChromium::Open(const std::string& url) const {
    const auto tab = QJsonDocument::fromJson(QByteArray::fromStdString(Command("new?" + url)));
    const std::string id = tab["id"].toString().toStdString();
    const bool loaded = WaitFor([&] {
        return Contains(Evaluate(id, "document.readyState + ' ' + location.href"), "complete http");
    });
    if (!loaded) throw std::runtime_error("Chromium did not load " + url);
    Activate(id);
    return id;
}

void TestChromium::Activate(const std::string& id) const {
    Command("activate/" + id);
}

std::string TestChromium::Evaluate(const std::string& id, const std::string& script) const {
    DevToolsSocket socket({"127.0.0.1", port_, std::chrono::seconds(30)}, "/devtools/page/" + id);
    const QJsonObject call{{"id", 1},
                           {"method", "Runtime.evaluate"},
                           {"params", QJsonObject{{"expression", script.c_str()}}}};
    socket.Send(QJsonDocument(call).toJson().toStdString());
    return socket.Receive();
}

std::string TestChromium::Command(const std::string& path) const {
    return RunCommand({"curl", "--silent", "--fail", "--noproxy", "*", "--request", "PUT",
                       Concat({"http://", Endpoint(), "/json/", path})});
}

}  // namespace sonavel
