#include <gmock/gmock.h>

#include <QTimer>

#include "support/log_lines.h"
#include "support/markup.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

const std::string kSearching = SearchingLine(FakeDocument{}.url);

class Capture : public WindowTest {
protected:
    void SetUp() override {
        fakes.playlistClient.replies["http://a/list.asp?x&y"] =
            R"(<title>T</title><ref href="mms://a/1.asf"/><ref href="mms://a/2.asf"/>)";
        Open();
    }

    void PressHotkeyOn(const FakeDocument& document) {
        fakes.browser.windows = {document};
        fakes.hotkeys.Press();
    }

    // `action` runs before the `nth` access called `name`.
    void BeforeRead(const std::string& name, int nth, const std::function<void()>& action) {
        fakes.browser.reads.clear();
        fakes.browser.beforeRead = [=, this](const std::string& read) {
            if (read == name && std::ranges::count(fakes.browser.reads, name) == nth) action();
        };
    }
};

TEST_F(Capture, FindsTheAddressInOneOrTwoPasses) {
    const std::string generator = UrlParam("makeasx.asp?mvidlist=5");
    const std::string embed = R"(<embed src="mms://e/1.asf?a&amp;b">)";
    const struct {
        FakeDocument document;
        std::string address;
        Texts logAfterUrl;
    } cases[] = {
        {{UrlParam("mms://a/b.asf") + embed}, "mms://a/b.asf", {kFoundLine}},
        {{UrlParam("relative.asf") + embed}, "mms://e/1.asf?a&b", {kFoundLine}},
        {{UrlParam("http://a/list.asp?x&amp;y")}, "mms://a/1.asf", {kFoundLine}},
        {{R"(<embed src="http://a/list.asp?x&amp;y">)"}, "mms://a/1.asf", {kFoundLine}},
        {{UrlParam("http://a/dead.asp") + embed},
         "mms://e/1.asf?a&b",
         {kFetchFailedLine, kFoundLine}},
        {{generator},
         "",
         {" ▶ 아이뮤페 뮤직비디오 - 프레임 예외 처리 * MV #5", kFetchFailedLine,
          kNothingFoundLine}},
        {{"<p>"}, "", {kNothingFoundLine}},
        {{UrlParam("mms:5")}, "", {kNothingFoundLine}},
        {{UrlParam("mms:/6")}, "mms:/6", {kFoundLine}},
        {{UrlParam("httx://a/b")}, "", {kNothingFoundLine}},
        {{UrlParam("httx://a/b"), {UrlParam("mms://f/1")}},
         "mms://f/1",
         {kFrameSearchLine, FrameCountLine(1), FrameLine(1), kFoundLine}},
        {{embed, {UrlParam("mms://f/1")}}, "mms://e/1.asf?a&b", {kFoundLine}},
        {{"<frame>", {"<p>", UrlParam("mms://f/1")}},
         "mms://f/1",
         {kFrameSearchLine, FrameCountLine(2), FrameLine(1), FrameLine(2), kFoundLine}},
        // No notice while the top document of a page with frames is scanned.
        {{generator, {"<p>"}},
         "",
         {kFetchFailedLine, kFrameSearchLine, FrameCountLine(1), FrameLine(1), kNothingFoundLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.document.body);
        w->edurl->SetText("mms://left/over");
        fakes.browser.reads.clear();
        PressHotkeyOn(c.document);
        Texts log = c.logAfterUrl;
        log.insert(log.begin(), kSearching);
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(w->edurl->Text(), c.address);
        EXPECT_TRUE(w->state.FirstPass);
        EXPECT_EQ(std::ranges::count(fakes.browser.reads, "any"), 1);
    }
}

TEST_F(Capture, KeepsAPageAddressWhenAskedTo) {
    Click(w->rbt);
    PressHotkeyOn({UrlParam("http://a/list.asp?x&y")});
    EXPECT_EQ(w->edurl->Text(), "http://a/list.asp?x&y");
    EXPECT_EQ(fakes.playlistClient.requests, Texts{});
}

TEST_F(Capture, WithoutABrowserClearsTheResultsButKeepsTheAddress) {
    PressHotkeyOn({UrlParam("http://a/list.asp?x&y")});
    ASSERT_EQ(Items(w->nl), Texts{"t"});
    fakes.browser.windows.clear();
    fakes.hotkeys.Press();
    EXPECT_EQ(Log(), Texts{kNoBrowserLine});
    EXPECT_EQ(w->capList->Count() + w->nl.Count(), 0);
    EXPECT_EQ(Viewer(), "");
    EXPECT_EQ(w->edurl->Text(), "mms://a/1.asf");
}

TEST_F(Capture, BringsTheWindowForwardOnlyAfterASuccess) {
    QWidget browser;
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    for (bool success : {false, true}) {
        PressHotkeyOn({UrlParam(success ? "mms://a/b.asf" : "")});
        QCoreApplication::processEvents();
        EXPECT_EQ(w->isActiveWindow(), success);
    }
}

TEST_F(Capture, NeverMakesAThirdPass) {
    BeforeRead("length", 2, [&] { fakes.browser.windows[0].frames.clear(); });
    PressHotkeyOn({"<frame>", {"<p>"}});
    EXPECT_EQ(Log(), (Texts{kSearching, kFrameSearchLine, FrameCountLine(0), kNothingFoundLine}));
    EXPECT_TRUE(w->state.FirstPass);
}

TEST_F(Capture, AnUncaughtErrorIsReportedAndTheNextCaptureBeginsWithTheTopDocument) {
    BeforeRead("body", 1, [] { throw std::runtime_error("No body"); });
    w->edurl->SetText("mms://left/over");
    PressHotkeyOn({UrlParam("mms://top/1"), {"<p>"}});
    EXPECT_EQ(fakes.dialogs.shown, Texts{"error: No body."});
    EXPECT_EQ(w->edurl->Text(), "mms://left/over");

    fakes.hotkeys.Press();
    EXPECT_EQ(Log(), (Texts{kSearching, kFoundLine}));
    EXPECT_EQ(w->edurl->Text(), "mms://top/1");
}

TEST_F(Capture, RunsInsideTheWarningBoxOfAnotherWhichThenGoesOn) {
    BeforeRead("length", 1, [] { throw std::runtime_error("Not ready"); });
    fakes.dialogs.whileNextIsOpen = [&] { fakes.hotkeys.Press(); };
    PressHotkeyOn({UrlParam("http://a/list.asp?x&y")});
    // The outer capture read nothing and falls back on the list that the inner one has filled.
    EXPECT_EQ(Log(), (Texts{kSearching, kFoundLine, kFoundLine}));
    EXPECT_EQ(w->edurl->Text(), "mms://a/1.asf");
}

TEST_F(Capture, ReplacesTheTextOfAnOpenSourceViewer) {
    PressHotkeyOn({"old"});
    std::string shown;
    QTimer::singleShot(0, [&] {
        PressHotkeyOn({"new"});
        shown = w->frmSrc->mmmsrc->toPlainText().toStdString();
        w->frmSrc->close();
    });
    w->Label11Click();
    EXPECT_EQ(shown, ViewerEntry("프레임 없는 문서 소스", "new"));
}

TEST_F(Capture, ChoosingAListEntryPutsItIntoTheAddressField) {
    w->edurl->SetText("typed");
    Click(w->capList);
    Fill(*w->capList, {"mms://a/1", "mms://a/2"});
    w->edurl->setFocus();
    w->capList->setFocus(Qt::TabFocusReason);
    w->capListClick();
    EXPECT_EQ(w->edurl->Text(), "typed");

    for (int click = 0; click < 2; ++click) {
        w->edurl->SetText("typed");
        Click(w->capList->viewport(), Qt::LeftButton, QPoint(20, 18));
        EXPECT_EQ(w->edurl->Text(), "mms://a/2");
    }
    QTest::keyClick(w->capList, Qt::Key_Up);
    EXPECT_EQ(w->edurl->Text(), "mms://a/1");
}

TEST_F(Capture, NewJobRestoresTheDefaultsAndKeepsTheRest) {
    PressHotkeyOn({UrlParam("http://a/list.asp?x&y")});
    for (QWidget* option : std::initializer_list<QWidget*>{
             w->rb_ob, w->cbhide, w->cb_autoplay, w->ckMPnew, w->rb_repet, w->rbt, w->Panel1}) {
        Click(option);
    }
    Choose(w->cbsize, "사용자 지정");
    w->TmpList = {MediaRef::Bare("queued")};
    w->dnUrl = MediaRef::Bare("fetching");
    w->state.DownloadFolder = "/music/";
    w->pnCount->SetCaption("1 / 2");

    Click(w->pnNew);
    EXPECT_EQ(w->capList->Count(), 0);
    EXPECT_EQ((Texts{w->edurl->Text(), w->msrc->Text(), w->edw->Text(), w->edh->Text(),
                     w->cbsize->Text()}),
              (Texts{"", "", "300", "45", "음악 재생용"}));
    Texts checked;
    for (auto* option : w->findChildren<QAbstractButton*>()) {
        if (option->isChecked()) checked.push_back(option->objectName().toStdString());
    }
    EXPECT_THAT(checked,
                testing::UnorderedElementsAre("rb_bg", "cb_autoplay", "rb_once", "rbr", "ckMPnew"));
    EXPECT_FALSE(w->cbsize->isEnabled());
    EXPECT_TRUE(w->edw->isEnabled());
    EXPECT_EQ((Texts{w->nl.Get(0), w->TmpList.at(0).address, w->dnUrl.address,
                     w->state.DownloadFolder, w->pnCount->Caption()}),
              (Texts{"t", "queued", "fetching", "/music/", "1 / 2"}));
    EXPECT_EQ(Log().back(), kFoundLine);
    EXPECT_NE(Viewer(), "");

    w->rb_bg->OnClick = [] { ADD_FAILURE() << "bgsound was chosen already"; };
    Click(w->pnNew);
}

}  // namespace

}  // namespace sonavel
