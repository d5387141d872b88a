/*
 * Starts the program as a separate process and checks from outside, through xdotool and a second X
 * client, that its window has the expected title and size, that it holds F12 while it runs, and
 * that a close request ends it with exit code 0 and frees the key.
 */
#include <X11/keysym.h>
#include <gmock/gmock.h>

#include <QUrl>

#include "e2e/rival_client.h"
#include "platform/qt/qt_text.h"
#include "settings.h"
#include "support/child_process.h"
#include "support/test_folder.h"
#include "text/text.h"

namespace sonavel {

namespace {

TEST(Program, OpensItsWindowHoldsF12AndExitsWhenClosed) {
    const TestFolder folder;
    RivalClient rival;
    ChildProcess program({SONAVEL_PROGRAM}, folder.Path("log"));
    const std::string window(
        Trim(RunCommand({"xdotool", "search", "--sync", "--onlyvisible", "--class", "^Sonavel$"})));

    // The title shows only the host of the home page address.
    const std::string host = QUrl(ToQString(HomePageAddress)).host().toStdString();
    EXPECT_EQ(
        RunCommand({"xdotool", "getwindowname", window}),
        "[ " + host +
            " ]  Sonavel Build 5 Final [ 음악,뮤비,영화 주소 긁어오기 / 파일 다운 / 태그보기]\n");
    EXPECT_THAT(RunCommand({"xdotool", "getwindowgeometry", window}),
                testing::HasSubstr("Geometry: 650x456"));
    EXPECT_FALSE(rival.Grab(XK_F12));

    rival.AskToClose(std::stoul(window));
    EXPECT_EQ(program.WaitForExitCode(), 0) << ReadFile(folder.Path("log"));
    EXPECT_TRUE(rival.Grab(XK_F12));
}

}  // namespace

}  // namespace sonavel
