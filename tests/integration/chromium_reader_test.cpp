#include <gmock/gmock.h>

#include <QCryptographicHash>

#include "platform/devtools/devtools_browser_windows.h"
#include "platform/devtools/devtools_page.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"
#include "support/test_chromium.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

using namespace std::chrono_literals;

class ChromiumReader : public WindowTest {
protected:
    // Generous, because the machine is busy with other tests.
    void SetUp() override { OpenWithTimeLimit(40s); }

    void OpenWithTimeLimit(std::chrono::milliseconds limit) {
        ports.browser = std::make_shared<DevToolsBrowserWindows>(chromium.Endpoint(), limit);
        Open();
    }

    std::string Show(const std::string& target, const std::string& html) {
        site.Serve(target, HtmlAnswer(html));
        return chromium.Open(site.Url(target));
    }

    LoopbackServer site;
    TestChromium chromium;
};

TEST_F(ChromiumReader, ReadsTheLiveBodyOfTheTabUsedLast) {
    const std::string first = Show("/first", "<P ID=x>노래 &amp; 😀</P>");
    Show("/second", "second");
    EXPECT_TRUE(ports.browser->AnyWindowExists());
    EXPECT_EQ(w->ReadBrowserSource(), "second");

    chromium.Activate(first);
    // A script that cuts a text in the middle of an emoji leaves half a surrogate pair.
    chromium.Evaluate(first, "document.body.append('😀'[0])");
    EXPECT_EQ(w->ReadBrowserSource(), "<p id=\"x\">노래 &amp; 😀</p>\uFFFD");
    EXPECT_EQ(Log(),
              (Texts{SearchingLine(site.Url("/second")), SearchingLine(site.Url("/first"))}));
    EXPECT_TRUE(w->state.FirstPass);
}

TEST_F(ChromiumReader, ReadsAFramesetAndThenItsFrames) {
    site.Serve("/a", HtmlAnswer("<b>a</b>"));
    site.Serve("/b", HtmlAnswer("<i>b</i>"));
    Show("/set", "<frameset cols=*,*><frame src=/a><frame src=/b></frameset>");
    EXPECT_EQ(w->ReadBrowserSource(), R"(<frame src="/a"><frame src="/b">)");
    EXPECT_FALSE(w->state.FirstPass);
    EXPECT_EQ(w->ReadBrowserSource(), "<b>a</b><i>b</i>");
    EXPECT_EQ(Log(), (Texts{SearchingLine(site.Url("/set")), FrameCountLine(2), FrameLine(1),
                            FrameLine(2)}));
}

TEST_F(ChromiumReader, OnlyACrossOriginFrameRefusesAccess) {
    LoopbackServer otherSite;
    otherSite.Serve("/ad", HtmlAnswer("foreign"));
    site.Serve("/own", HtmlAnswer("own"));
    Show("/page", "<iframe src=" + otherSite.Url("/ad") + "></iframe><iframe src=/own></iframe>");
    w->ReadBrowserSource();
    EXPECT_EQ(w->ReadBrowserSource(), "own");
    EXPECT_EQ(Log(), (Texts{SearchingLine(site.Url("/page")), FrameCountLine(2), FrameErrorLine(1),
                            FrameLine(2)}));
}

TEST_F(ChromiumReader, IsNotMisledByThePagesOwnNames) {
    const std::string tricks[] = {
        "<script>var frames = 24</script>",
        "<script>var length = 0</script>",
        "<script>var length = 3000</script>",
        R"(<form name="body"></form><img name="URL">)",
        "<script>Object.defineProperty(Element.prototype, 'innerHTML', {get: () => ''})</script>",
    };
    for (const std::string& trick : tricks) {
        SCOPED_TRACE(trick);
        const std::string body = "<p>text</p>" + trick;
        const std::string top = body + R"(<iframe name="length" src="/frame"></iframe>)";
        site.Serve("/frame", HtmlAnswer(body));
        Show("/page", top);
        w->Logbox->Clear();
        ASSERT_EQ(w->ReadBrowserSource(), top);
        ASSERT_EQ(w->ReadBrowserSource(), body);
        EXPECT_EQ(Log(),
                  (Texts{SearchingLine(site.Url("/page")), FrameCountLine(1), FrameLine(1)}));
    }
}

TEST_F(ChromiumReader, ReadsAPageAfreshAfterItHasNavigated) {
    const std::string tab = Show("/before", "before");
    const auto windows = ports.browser->CreateShellWindows();
    const auto page = windows->Item(windows->Count() - 1);
    EXPECT_EQ(page->BodyHtml(), "before");

    LoopbackServer otherSite;
    otherSite.Serve("/after", HtmlAnswer("after"));
    chromium.Evaluate(tab, "location = '" + otherSite.Url("/after") + "'");
    ASSERT_TRUE(WaitFor(
        [&] { return Contains(chromium.Evaluate(tab, "document.body.innerHTML"), "after"); }));
    EXPECT_EQ(page->BodyHtml(), "after");
}

TEST_F(ChromiumReader, ReadsABodyBeyondTheUsualMessageLimitAndRaisesForAMissingOne) {
    const std::string tab = Show("/page", "<body></body>");
    const auto windows = ports.browser->CreateShellWindows();
    const auto page = windows->Item(windows->Count() - 1);
    chromium.Evaluate(tab, "document.body.append(new Comment('x'.repeat(20e6)))");
    EXPECT_EQ(page->BodyHtml().size(), 20'000'007u);
    chromium.Evaluate(tab, "document.body.remove()");
    EXPECT_THROW(page->BodyHtml(), std::runtime_error);
}

TEST_F(ChromiumReader, ABlockedPageRunsIntoTheTimeLimit) {
    site.ServeAndStall("/never", "");
    chromium.Evaluate(Show("/page", "page"), kBlockingScript);
    ASSERT_TRUE(site.WaitUntilRequested("/never"));
    OpenWithTimeLimit(3s);
    EXPECT_EQ(w->ReadBrowserSource(), "");
    EXPECT_THAT(fakes.dialogs.shown, testing::ElementsAre(testing::StartsWith("warning: ")));
}

TEST(DevToolsEndpoint, HasAWindowOnlyWhenItListsAPage) {
    const std::pair<std::string, bool> cases[] = {
        {HttpAnswer(R"([{"type": "iframe", "id": "1"}, {"type": "page", "id": "2"}])"), true},
        {HttpAnswer(R"([{"type": "browser_ui", "id": "1"}])"), false},
        {HttpAnswer("<html>another program</html>"), false},
        {"", false},
    };
    LoopbackServer endpoint;
    for (const auto& [answer, exists] : cases) {
        endpoint.Serve("/json/list", answer);
        EXPECT_EQ(DevToolsBrowserWindows(endpoint.Authority()).AnyWindowExists(), exists) << answer;
    }
    endpoint.ServeAndStall("/json/list", "");
    EXPECT_FALSE(DevToolsBrowserWindows(endpoint.Authority(), 100ms).AnyWindowExists());
    EXPECT_FALSE(DevToolsBrowserWindows(UnusedAuthority()).AnyWindowExists());
}

// An endpoint with forty tabs; "/devtools/page/0" is the one used last.
class ManyTabs : public testing::Test {
protected:
    static constexpr int kTabs = 40;

    static std::string Tab(int id) { return "/devtools/page/" + std::to_string(id); }

    void ServeTabs(const LoopbackServer::Responder& responder) {
        std::string list;
        for (int id = 0; id < kTabs; ++id) {
            list +=
                Concat({id ? "," : "[", R"({"type": "page", "id": ")", std::to_string(id), "\"}"});
            endpoint.Serve(Tab(id), responder);
        }
        endpoint.Serve("/json/list", HttpAnswer(list + "]"));
    }

    // Completes the WebSocket handshake, sends the short `messages` and then stays silent.
    static LoopbackServer::Responder Answering(const Texts& messages) {
        return [messages](const LoopbackServer::Connection& client) {
            constexpr std::string_view kKey = "Sec-WebSocket-Key: ";
            const std::string key =
                Concat({client.request.substr(client.request.find(kKey) + kKey.size(), 24),
                        "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"});
            const auto hash = QCryptographicHash::hash(key.c_str(), QCryptographicHash::Sha1);
            client.Send(
                "HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Accept: " +
                hash.toBase64().toStdString() + "\r\n\r\n");
            for (const std::string& message : messages) {
                client.Send(std::string{'\x81', static_cast<char>(message.size())} + message);
            }
            client.Stall();
        };
    }

    std::unique_ptr<WebBrowser> LastItem() {
        return DevToolsBrowserWindows(endpoint.Authority()).CreateShellWindows()->Item(kTabs - 1);
    }

    LoopbackServer endpoint;
};

TEST_F(ManyTabs, NoMoreConnectionsWaitThanTheBrowsersBacklogHolds) {
    // No handshake ends, so all connections that are made wait at once.
    ServeTabs([](const auto& client) { client.Stall(); });
    ASSERT_TRUE(LastItem());
    EXPECT_THAT(endpoint.Targets(),
                testing::Contains(testing::StartsWith("/devtools/")).Times(testing::Le(10)));
}

TEST_F(ManyTabs, SilentTabsDoNotKeepTheFocusedOneFromBeingAsked) {
    ServeTabs(Answering({}));
    endpoint.Serve(Tab(kTabs - 1),
                   Answering({R"({"id": 1, "result": {"executionContextId": 1}})",
                              R"({"id": 2, "result": {"result": {"value": true}}})"}));
    // Again and again, because a busy machine can miss the time limit. A silent tab throws.
    EXPECT_TRUE(WaitFor([&] {
        try {
            return dynamic_cast<DevToolsPage&>(*LastItem()).HasFocus();
        } catch (const std::runtime_error&) {
            return false;
        }
    }));
}

TEST(DevToolsEndpoint, OnlyAMalformedSettingFailsAtStartUp) {
    for (const char* setting : {"127.0.0.1:9222", "localhost:1", "[::1]:65535"}) {
        EXPECT_NO_THROW(DevToolsBrowserWindows(setting).CreateShellWindows()) << setting;
    }
    for (const char* setting : {"9222", "host:", ":1", "host:0", "host:65536", "http://host:1"}) {
        EXPECT_THROW(DevToolsBrowserWindows(setting).CreateShellWindows(), std::invalid_argument)
            << setting;
    }
}

}  // namespace

}  // namespace sonavel
