#include <gmock/gmock.h>

#include "capture/collectors.h"
#include "capture/embed_scanner.h"
#include "capture/param_scanner.h"
#include "settings.h"
#include "support/lists.h"

namespace sonavel {

namespace {

struct PageCase {
    std::string markup, address;
};

// The search works a vector register at a time, so every case is tried at every alignment, both
// at the very end of the page and with text after it.
void ExpectAddresses(std::initializer_list<PageCase> cases,
                     const std::function<std::string(const std::string&)>& scan) {
    for (const auto& [markup, address] : cases) {
        for (size_t indent = 0; indent <= 64; ++indent) {
            const std::string page = std::string(indent, ' ') + "노래" + markup;
            EXPECT_EQ(scan(page), address) << page;
            EXPECT_EQ(scan(page + "가사" + std::string(100, '.')), address) << page;
        }
    }
}

TEST(PageScanning, FindsTheParamAddress) {
    ExpectAddresses(
        {
            {"<PARAM NAME=URL VALUE=mms://A/b.asf>", "mms://a/b.asf"},
            {R"(<param name="url" value="mms://a/가요 Song.asf">)", "mms://a/가요song.asf"},
            {R"(<object><param name="URL" value="http://a/l.asp?x=1&amp;y=2"></object>)",
             "http://a/l.asp?x=1&y=2"},
            {"<param name='url' value='mms://a/1'><param name=filename value=mms://a/2>",
             "mms://a/2"},
            {"<param name=filename value=mms://a/2><param name=url value=mms://a/1>", "mms://a/1"},
            {"<param name=url value=mms://a/1><param name=url value=mms://a/2>", "mms://a/1"},
            {"<param name=url value=mms://a/b.asf />", "mms://a/b.asf/"},
            {"<param name=url value=mms://a/b.asf\r\n>", "mms://a/b.asf"},
            {"<param name=url value=mms://a/b.asf?value=3>", "mms://a/b.asf?3"},
            {"<param name=url value=player_asx.asp?id=5>",
             std::string(FirstServicePlayerBase) + "player_asx.asp?id=5"},
            {"<a href=me@mail.example><param name=url value=mms://a/1>", "mms://a/1"},
            {"<b>@\"Value=!mms://z/9><param name=url value=mms://a/1>", "mms://z/9"},
            {"<\"pa\"ram name=u\"rl value=mms://a/1>", "mms://a/1"},
            {"<param value=mms://a/b.asf name=url>", ""},
            {"<param name=url\nvalue=mms://a/b.asf>", ""},
            {"<param name=urlmode value=1><param name=url value=mms://a/b.asf>", ""},
            {"<param  name=url value=mms://a/b.asf>", ""},
            {"<param name=url value=mms://a/b.asf", ""},
        },
        [](const std::string& page) { return FindParamAddress(page, {}); });
}

TEST(PageScanning, ParamValueIsUntrimmedAndLogsItsNoticeOnce) {
    Texts log;
    const ScanContext context{true, [&](auto line) { log.emplace_back(line); }};
    EXPECT_EQ(
        ExtractParamValue("URL", "<param name=url value=./makeasx.asp?musicidlist=7\n>", context),
        std::string(SecondServiceBase) + "/player/music_Player/makeasx.asp?musicidList=7\n");
    EXPECT_EQ(log, Texts{" ▶ 아이뮤페 음악 - 프레임 예외 처리 * Song #7\n"});
}

TEST(PageScanning, FindsTheEmbedAddress) {
    ExpectAddresses(
        {
            {"<embed src=mms://a/b.asf autostart=true>", "mms://a/b.asf"},
            {"<EMBED SRC = mms://A/노래.asf>", "mms://a/노래.asf"},
            {R"(<embed title="제목" src="mms://a/my song.asf?x=1&amp;y=2">)",
             "mms://a/my song.asf?x=1&amp;y=2"},
            {R"(<embed src="mms://a/it's.asf">)", "mms://a/it"},
            {"<embed datasrc=mms://x/y src=mms://a/b.asf>", "mms://x/y"},
            {"<table width=1><bgsound src='mms://a/b.mid'>", "mms://a/b.mid"},
            {"<embed width=300><bgsound src=mms://a/b.mid>", "mms://a/b.mid"},
            {"<embed src=  mms://a/b.asf><bgsound src=mms://a/b.mid>", "mms://a/b.mid"},
            {"<embed src=./makeasx.asp?musicidlist=1><bgsound src=mms://a/b.mid>", ""},
            {"<embed src  =  mms://a/b.asf>", ""},
            {"<embed src=mms://a/b.asf", ""},
        },
        FindEmbedAddress);
}

TEST(PageScanning, CollectsEmbedAddresses) {
    const struct {
        Texts before;
        std::string page, address;
        Texts after;
    } cases[] = {
        {{}, "<p>", "", {}},
        {{}, "<embed src=mms://a/b.asf>", "mms://a/b.asf", {}},
        {{"mms://z/1"}, "<p>", "mms://z/1", {"mms://z/1"}},
        {{"mms://z/1"}, "<embed src=mms://a/b.asf>", "mms://a/b.asf", {"mms://z/1"}},
        {{"other", "mms://z/1"}, "<p>", "", {"other", "mms://z/1"}},
        {{}, "<BGSOUNDhttp://a/2> <EMBEDMMS://a/1>", "mms://a/1", {"mms://a/1", "http://a/2"}},
        {{}, "<bgsoundHTTP://a/2>", "http://a/2", {"http://a/2"}},
    };
    for (const auto& c : cases) {
        TStringList capList;
        Fill(capList, c.before);
        EXPECT_EQ(CollectEmbedAddresses(c.page, capList), c.address) << c.page;
        EXPECT_EQ(Items(capList), c.after) << c.page;
    }
}

TEST(PageScanning, CollectsBetweenMarkers) {
    const struct {
        const char *text, *start, *end;
        Texts pieces;
    } cases[] = {
        {"<t>a</t><t> </t><t></t><t> B</t>", "<t>", "</t>", {"a", " B"}},
        {"가<t>나</t>다<t>라</t>마", "<t>", "</t>", {"나", "라"}},
        {"</t><t>a</t>", "<t>", "</t>", {"a"}},
        {"[a][b]", "[", "]", {"a"}},
        {"[a] [b]", "[", "]", {"a", "b"}},
        {"]][a]", "[", "]", {"a"}},
        {"<t>a<t>b</t>", "<t>", "</t>", {"a<t>b"}},
        {"<t>a", "<t>", "</t>", {}},
        {"", "<t>", "</t>", {}},
    };
    for (const auto& c : cases) {
        TStringList list;
        CollectBetween(c.text, c.start, c.end, list);
        EXPECT_EQ(Items(list), c.pieces) << c.text;
    }
}

TEST(PageScanning, CollectsOnlyMediaAddressesAndNormalisesThem) {
    TStringList list;
    CollectMediaBetween("<e>mms://a/1</e><e>x.asf</e><e> mms://a/2</e><e>mms://a/3?p&amp;q</e>",
                        "<e>", "</e>", list);
    EXPECT_EQ(Items(list), (Texts{"mms://a/1", "mms://a/3?p&q"}));
}

}  // namespace

}  // namespace sonavel
