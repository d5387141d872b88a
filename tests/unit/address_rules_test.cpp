#include <gmock/gmock.h>

#include "capture/address_rules.h"
#include "settings.h"
#include "support/lists.h"

namespace sonavel {

namespace {

TEST(AddressRules, ClassifyByPrefixAndPageMark) {
    const struct {
        const char* text;
        bool media, page;
    } cases[] = {
        {"mms://a/b.asf", true, false},
        {"https://a/b.mp3", true, false},
        {"htt", true, false},
        {"mm", false, false},
        {"", false, false},
        {"MMS://a/b.asf", false, false},
        {" mms://a/b.asf", false, false},
        {"rtsp://a/b.rm", false, false},
        {"mms://a.htm/b.asf", true, true},
        {"mms://a/play.aspx?id=1", true, true},
        {"mms://a/b.HTM", true, false},
        {"a.php3", false, true},
        {"x?y=.cgi", false, true},
        {"노래.jsp", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsMediaAddress(c.text), c.media) << c.text;
        EXPECT_EQ(IsPageAddress(c.text), c.page) << c.text;
    }
}

TEST(AddressRules, NormaliseAndLogNoticesOnlyOnAFirstPass) {
    const std::string base(SecondServiceBase);
    const std::string music = base + "/player/music_Player/makeasx.asp?musicidList=";
    const std::string video = base + "/player/muvi_Player/makeasx.asp?mvidlist=";
    const std::string song = " ▶ 아이뮤페 음악 - 프레임 예외 처리 * Song #";
    const std::string mv = " ▶ 아이뮤페 뮤직비디오 - 프레임 예외 처리 * MV #";
    const struct {
        std::string text, normalised;
        Texts notices{};
    } cases[] = {
        {"", ""},
        {"mms://a/노래.asf?x=1&amp;y=2", "mms://a/노래.asf?x=1&y=2"},
        {"&amp;amp;", "&amp;"},
        {"player_asx.asp?id=7&amp;a",
         std::string(FirstServicePlayerBase) + "player_asx.asp?id=7&a"},
        {"./makeasx.asp?a=1&amp;musicidlist=11,22", music + "11,22", {song + "11,22"}},
        {"./makeasx.asp?musicidlist=11&amp;x=2", music + "11&x=2", {song + "11&x=2"}},
        {"./makeasx.asp?musicidlist=", music, {song}},
        {"makeasx.asp?mvidlist=11,22", video + "11,22", {mv + "11,22"}},
        {"makeasx.asp?mvidlist=5&musicidlist=6", music + "6", {song + "6"}},
        {"./makeasx.asp?x=1", "./makeasx.asp?x=1"},
        {"../makeasx.asp?musicidlist=1", "../makeasx.asp?musicidlist=1"},
        {"Makeasx.asp?musicidlist=1", "Makeasx.asp?musicidlist=1"},
        {"makeasx.asp?musicidList=1", "makeasx.asp?musicidList=1"},
        {"/player_asx.asp", "/player_asx.asp"},
    };
    for (const auto& c : cases) {
        for (bool firstPass : {true, false}) {
            Texts log;
            const ScanContext context{firstPass, [&](auto line) { log.emplace_back(line); }};
            EXPECT_EQ(NormalizeMediaAddress(c.text, context), c.normalised);
            EXPECT_EQ(log, firstPass ? c.notices : Texts{}) << c.text;
        }
    }
}

}  // namespace

}  // namespace sonavel
