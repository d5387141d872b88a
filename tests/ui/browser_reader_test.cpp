#include <gmock/gmock.h>

#include "support/log_lines.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

const std::string kUrl = FakeDocument{}.url;
const std::string kWarning =
    "warning: 작업표시줄에서 추출하고싶은 인터넷 익스플로러 창보다 오른쪽에\r\n\r\n"
    "파일을 탐색하는 창 ( 탐색기, 내컴퓨터, 내문서 등... )을 띄우시면 안됩니다.";

class BrowserReader : public WindowTest {
protected:
    std::string Read(const FakeDocument& document, bool firstPass) {
        Open();
        fakes.dialogs.shown.clear();
        fakes.browser.reads.clear();
        fakes.browser.windows = {{"an older window"}, document};
        w->state.FirstPass = firstPass;
        return w->ReadBrowserSource();
    }
};

TEST_F(BrowserReader, ReadsTheTopDocumentOrItsFramesByPass) {
    const FakeDocument plain{"top"}, framed{"top", {"one", std::nullopt, "three"}};
    const std::string noFrames = ViewerEntry("프레임 없는 문서 소스", "top");
    const struct {
        bool firstPass;
        FakeDocument document;
        std::string result;
        Texts log;
        std::string viewer;
        bool firstPassAfter;
        Texts reads;
    } cases[] = {
        {true,
         plain,
         "top",
         {SearchingLine(kUrl)},
         noFrames,
         true,
         {"url", "url", "url", "body", "body"}},
        {true,
         framed,
         "top",
         {SearchingLine(kUrl)},
         ViewerEntry("프레임셋 소스", "top"),
         false,
         {"url", "url", "url", "body", "body"}},
        {false, plain, "top", {FrameCountLine(0)}, noFrames, false, {"body", "body"}},
        {false,
         framed,
         "onethree",
         {FrameCountLine(3), FrameLine(1), FrameErrorLine(2), FrameLine(3)},
         ViewerEntry("1 번째 프레임 소스", "one") + ViewerEntry("3 번째 프레임 소스", "three"),
         true,
         {"frame0", "frame0", "frame1", "frame2", "frame2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.document, c.firstPass), c.result);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Viewer(), c.viewer);
        EXPECT_EQ(w->frmSrc->edFurl->Text(), c.firstPass ? kUrl : "");
        EXPECT_EQ(w->state.FirstPass, c.firstPassAfter);
        Texts reads{"count", "count", "item", "length"};
        reads.insert(reads.end(), c.reads.begin(), c.reads.end());
        EXPECT_EQ(fakes.browser.reads, reads);
    }
}

TEST_F(BrowserReader, AnUnreadableDocumentGivesTheWarningAndChangesNothing) {
    fakes.browser.beforeRead = [](const std::string& read) {
        if (read == "length") throw std::runtime_error("gone");
    };
    for (bool firstPass : {true, false}) {
        EXPECT_EQ(Read({"top", {"one"}}, firstPass), "");
        EXPECT_EQ(fakes.dialogs.shown, Texts{kWarning});
        EXPECT_EQ(Log(), Texts{});
        EXPECT_EQ(Viewer() + w->frmSrc->edFurl->Text(), "");
        EXPECT_EQ(w->state.FirstPass, firstPass);
    }
}

TEST_F(BrowserReader, NoWindowIsReadSilently) {
    Open();
    EXPECT_EQ(w->ReadBrowserSource(), "");
    EXPECT_EQ(w->ReadDocumentSource(nullptr), "");
    EXPECT_EQ(Log(), Texts{});
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
}

TEST_F(BrowserReader, AFrameWhoseSecondReadFailsStaysInTheResult) {
    fakes.browser.beforeRead = [&](const std::string&) {
        if (std::ranges::count(fakes.browser.reads, "frame0") == 2)
            throw std::runtime_error("gone");
    };
    EXPECT_EQ(Read({"top", {"one"}}, false), "one");
    EXPECT_EQ(Log(), (Texts{FrameCountLine(1), FrameErrorLine(1)}));
    EXPECT_EQ(Viewer(), "");
}

TEST_F(BrowserReader, CutsALongUrlInTheLogButNeverInsideACharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(90, 'u'), std::string(90, 'u')},
        {std::string(91, 'u'), std::string(80, 'u') + " ..."},
        {std::string(79, 'u') + "가나다라", std::string(79, 'u') + " ..."},
    };
    for (const auto& [url, logged] : cases) {
        Read({"top", {}, url}, true);
        EXPECT_EQ(Log(), Texts{SearchingLine(logged)});
        EXPECT_EQ(w->frmSrc->edFurl->Text(), url);
    }
}

}  // namespace

}  // namespace sonavel
