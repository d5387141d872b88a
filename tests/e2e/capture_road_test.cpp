/*
 * Drives the whole path from a real F12 press to the resolved playlist and the downloaded files,
 * with a Chromium instance, a loopback HTTP server and xdotool. The fixture serves three songs, a
 * playlist that names them and a player page that points to the playlist. A test calls Start,
 * directly or through CaptureFrom, before it presses the key, and then compares the address field
 * and the log, in some tests also the lists, the source viewer or the files.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "app/real_ports.h"
#include "e2e/rival_client.h"
#include "settings.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"
#include "support/markup.h"
#include "support/test_chromium.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

// From the key to the files, with nothing but the real backends.
class CaptureRoad : public WindowTest {
protected:
    CaptureRoad() {
        // The first service's domain in an address is what offers title naming.
        for (const std::string song : {"one", "two", "three"}) {
            const std::string target = Concat({"/", FirstServiceDomain, "/", song, ".wma"});
            site.Serve(target, HttpAnswer("sound of " + song));
            refs.push_back(site.Url(target));
            // The playlist spells its addresses in capitals while refs keeps the served spelling,
            // so a comparison with refs holds only if the program has lowered the case, as from
            // ONE.WMA to one.wma.
            const QString capitals = ToQString(site.Url(target)).toUpper();
            playlist += Concat({"<ENTRY><TITLE>가수＃", song, "</TITLE><REF HREF=\"",
                                capitals.toStdString(), "\"/></ENTRY>\n"});
        }
        // Served after the loop, when the playlist has its three entries.
        site.Serve("/makelist.asp?id=7&n=3", HttpAnswer(playlist));
        site.Serve("/player", HtmlAnswer(player));
    }

    // The endpoint goes into the environment first, so that it is there when the ports and the
    // window are made.
    void Start(const std::string& endpoint) {
        qputenv("SONAVEL_DEVTOOLS", endpoint.c_str());
        ports = MakeRealPorts();
        Open();
    }

    // The rival's window has the focus, so the key can reach the program only as a global hotkey.
    // A log that already has a line ends the wait at once; a second press needs the log cleared
    // first.
    void PressF12() {
        const RivalClient focusedProgram;
        RunCommand({"xdotool", "key", "F12"});
        ASSERT_TRUE(WaitFor([&] { return !Log().empty(); }));
    }

    // The browser object lives only for this call, so the later checks and the download work from
    // what the capture has stored.
    void CaptureFrom(const std::string& target) {
        const TestChromium chromium;
        Start(chromium.Endpoint());
        chromium.Open(site.Url(target));
        PressF12();
    }

    // Declared before player, whose initialiser asks it for an address.
    LoopbackServer site;
    // The address carries its ampersand as an entity, so a request reaches the served target only
    // after the entity has been decoded.
    const std::string player = Concat({"<h1>재생기</h1><object><param name=\"URL\" value=\"",
                                       site.Url("/makelist.asp?id=7&amp;n=3"), "\"></object>"});
    std::string playlist;
    Texts refs;
};

TEST_F(CaptureRoad, ResolvesThePlayersPlaylist) {
    CaptureFrom("/player");
    EXPECT_EQ(w->edurl->Text(), refs[0]);
    EXPECT_EQ(Items(*w->capList), refs);
    EXPECT_EQ(Items(w->nl), (Texts{"가수＃one", "가수＃two", "가수＃three"}));
    EXPECT_EQ(Log(), (Texts{SearchingLine(site.Url("/player")), kFoundLine}));
    // The viewer holds the texts in the order in which they were read: the page, then the playlist
    // it points to.
    EXPECT_EQ(Viewer(), ViewerEntry("프레임 없는 문서 소스", player) +
                            ViewerEntry(kPlaylistHeader, playlist));
    EXPECT_EQ(w->frmSrc->edFurl->Text(), site.Url("/player"));
}

TEST_F(CaptureRoad, FindsThePlayerInTheSecondFrame) {
    site.Serve("/menu", HtmlAnswer("메뉴"));
    site.Serve("/set",
               HtmlAnswer("<frameset rows=*,*><frame src=/menu><frame src=/player></frameset>"));
    CaptureFrom("/set");
    EXPECT_EQ(w->edurl->Text(), refs[0]);
    // The first frame has no player, so the search must go on to the second, and both leave a line
    // in the log.
    EXPECT_EQ(Log(), (Texts{SearchingLine(site.Url("/set")), kFrameSearchLine, FrameCountLine(2),
                            FrameLine(1), FrameLine(2), kFoundLine}));
}

TEST_F(CaptureRoad, SaysSoWhenThePageHasNoPlayer) {
    site.Serve("/news", HtmlAnswer("<p>소식</p>"));
    CaptureFrom("/news");
    EXPECT_EQ(w->edurl->Text(), "");
    EXPECT_EQ(Log(), (Texts{SearchingLine(site.Url("/news")), kNothingFoundLine}));
}

TEST_F(CaptureRoad, SaysSoWhenNoBrowserAnswers) {
    Start(UnusedAuthority());
    // A text set beforehand shows that a failed capture leaves the field alone.
    w->edurl->SetText("mms://kept");
    PressF12();
    EXPECT_EQ(Log(), Texts{kNoBrowserLine});
    EXPECT_EQ(w->edurl->Text(), "mms://kept");
}

TEST_F(CaptureRoad, ReadsTheBrowserWindowInWhichTheKeyIsPressed) {
    const TestChromium chromium(TestChromium::Display::X11);
    Start(chromium.Endpoint());
    for (const std::string name : {"site", "pop-up"}) {
        // Both documents claim to have the focus, so asking the page itself cannot tell the two
        // windows apart.
        site.Serve("/" + name, HtmlAnswer(Title("the " + name) + UrlParam("mms://" + name) +
                                          "<script>document.hasFocus = () => true</script>"));
    }
    // A tab that never answers, as with an open alert(), in a process of its own.
    site.ServeAndStall("/never", "");
    site.Serve("/blocked", HtmlAnswer("blocked"));
    chromium.Evaluate(chromium.Open(site.Url("/blocked")), kBlockingScript);
    // The request shows that the blocking script is under way before the other pages are opened.
    ASSERT_TRUE(site.WaitUntilRequested("/never"));
    chromium.Evaluate(chromium.Open(site.Url("/site")), "open('/pop-up', '', 'width=300')");

    // The third round goes back to the pop-up, so the focus changes in both directions.
    for (const std::string name : {"pop-up", "site", "pop-up"}) {
        const std::string window(Trim(RunCommand(
            {"xdotool", "search", "--sync", "--onlyvisible", "--name", "^the " + name})));
        // Again and again: a browser on a busy machine takes its time to notice the focus.
        ASSERT_TRUE(WaitFor([&] {
            // Cleared for each try, so that the inner wait ends with a line of this press and not
            // of an earlier one.
            w->Logbox->Clear();
            RunCommand({"xdotool", "windowfocus", "--sync", window, "sleep", "0.2", "key", "F12"});
            return WaitFor([&] { return !Log().empty(); }) && w->edurl->Text() == "mms://" + name;
        })) << name;
    }
}

TEST_F(CaptureRoad, DownloadsTheCapturedListUnderItsTitles) {
    CaptureFrom("/player");
    const TestFolder folder;
    Texts dialogs;
    QTimer user;
    // Plays the user while modal dialogs are open: each tick that finds one notes its title, fills
    // in the path if it is the folder dialog, and presses Return.
    user.callOnTimeout([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        dialogs.push_back(dialog->windowTitle().toStdString());
        if (qobject_cast<QFileDialog*>(dialog)) {
            // The object name of the line edit in Qt's own file dialog; a native dialog would have
            // no such child.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(ToQString(folder.Path()));
        }
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    user.start(20);

    // In screen coordinates, because xdotool moves the pointer of the whole display.
    const QPoint button = w->Panel7->mapToGlobal(w->Panel7->rect().center());
    RunCommand({"xdotool", "mousemove", std::to_string(button.x()), std::to_string(button.y()),
                "click", "1"});
    ASSERT_TRUE(WaitFor([&] { return Log().back() == kBatchDoneLine; }))
        << testing::PrintToString(Log());
    // Exactly two titles also show that each dialog was answered by a single Return.
    EXPECT_EQ(dialogs, (Texts{"파일이름 자동 입력기능", "다운로드 폴더를 지정하세요."}));
    // The title's part before the sign goes into brackets: 가수＃one becomes [가수]one, and the
    // extension comes from the address.
    EXPECT_EQ(folder.Content(), (Files{{"[가수]one.wma", "sound of one"},
                                       {"[가수]two.wma", "sound of two"},
                                       {"[가수]three.wma", "sound of three"}}));
    EXPECT_EQ(w->pnCount->Caption(), "3 / 3");
}

}  // namespace

}  // namespace sonavel
