#include <gmock/gmock.h>

#include "settings.h"
#include "support/window_test.h"
#include "text/cp949.h"
#include "text/utf8.h"

namespace sonavel {

namespace {

class Preview : public WindowTest {
protected:
    void SetUp() override {
        fakes.tempFolder.path = temp.Path();
        Open();
    }

    std::string Show(const std::string& address) {
        w->edurl->SetText(address);
        Click(w->Panel2);
        return ReadFile(temp.Path("preview.htm"));
    }

    TestFolder temp;
};

TEST_F(Preview, WritesThePageInCp949AndOpensIt) {
    std::string expected(Trim(ReadFile(SONAVEL_TEST_DATA "/preview_page.html")));
    expected =
        ReplaceAll(ReplaceAll(expected, "{home}", HomePageAddress), "{credit}", MakerCreditLine);
    expected =
        ReplaceAll(expected, "{tag}", R"(<bgsound src="http://a/똠&#128512;.mid" loop="1">)");

    const std::string bytes = Show("http://a/똠😀.mid");
    EXPECT_FALSE(IsValidUtf8(bytes));
    EXPECT_EQ(DecodeUtf8OrCp949(bytes), expected + "\r\n");
    EXPECT_EQ(fakes.shell.files, Texts{temp.Path("preview.htm")});
}

TEST_F(Preview, ASecondPreviewOverwritesTheFirst) {
    const std::string shortPage = Show("a");
    Show(std::string(500, 'b'));
    fakes.tempFolder.path += '/';
    EXPECT_EQ(Show("a"), shortPage);
    EXPECT_EQ(fakes.shell.files, Texts(3, temp.Path("preview.htm")));
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
}

TEST_F(Preview, GoesOnWithTheMemoWhenTheTagIsRefused) {
    w->msrc->SetText("a\nb\rc\r\nd");
    EXPECT_THAT(Show("mms://a"), testing::HasSubstr("<p align=\"center\">a\r\nb\r\nc\r\nd</p>"));
    EXPECT_EQ(fakes.dialogs.shown,
              Texts{"message: mms 주소는 bgsound 태그에서 동작하지 않습니다."});
    EXPECT_EQ(fakes.shell.files.size(), 1u);
}

TEST_F(Preview, OpensNothingWithoutAnAddressOrAFile) {
    Show("");
    fakes.tempFolder.path = temp.Path("missing");
    Show("a");
    EXPECT_EQ(fakes.dialogs.shown,
              (Texts{"message: 사운드 주소가 입력되어 있지 않습니다.",
                     "error: Cannot create file " + temp.Path("missing/preview.htm.")}));
    EXPECT_EQ(temp.Content(), Files{});
    EXPECT_EQ(fakes.shell.files, Texts{});
}

using Playback = WindowTest;

TEST_F(Playback, StopsAndThenOpensTheUntrimmedAddress) {
    Open();
    Click(w->Panel5);
    w->edurl->SetText(" mms://a ");
    Click(w->Panel4);
    EXPECT_EQ(fakes.mediaPlayer.calls, (Texts{"stop", "stop", "open  mms://a "}));
}

TEST_F(Playback, OpensNothingForABlankAddressOrAfterAFailedStop) {
    Open();
    fakes.mediaPlayer.failsToStop = true;
    for (const char* address : {" \t", "mms://a"}) {
        w->edurl->SetText(address);
        Click(w->Panel4);
    }
    EXPECT_EQ(fakes.dialogs.shown,
              (Texts{"message: URL에 주소가 입력되거나 리스트에서 주소를 선택하시기 바랍니다.",
                     "error: The player is stuck."}));
    EXPECT_EQ(fakes.mediaPlayer.calls, Texts{});
}

}  // namespace

}  // namespace sonavel
